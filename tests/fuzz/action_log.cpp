#include "tests/fuzz/action_log.h"

#include <unistd.h>

#include "core/text.h"
#include "model/desktop.h"

namespace fuzz {

namespace {

// Beyond this many bytes a text is shown as its start and end only.
constexpr std::size_t kShownWhole = 80;
constexpr std::size_t kShownStart = 48;
constexpr std::size_t kShownEnd = 16;

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = core::Utf8SequenceLength(text.substr(i));
    const auto byte = static_cast<unsigned char>(text[i]);
    if (length > 1) {
      out += text.substr(i, length);
      i += length;
      continue;
    }
    ++i;
    switch (byte) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (length == 1 && byte >= 0x20 && byte != 0x7f) {
          out.push_back(static_cast<char>(byte));
        } else {
          out += "\\x";
          out.push_back(kHex[byte >> 4]);
          out.push_back(kHex[byte & 0xf]);
        }
    }
  }
}

// The byte offset of the character boundary at or after `at`.
std::size_t BoundaryFrom(std::string_view text, std::size_t at) {
  std::size_t i = 0;
  while (i < at)
    i += core::CharacterLength(text.substr(i));
  return i;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string out = "\"";
  if (text.size() <= kShownWhole) {
    AppendEscaped(out, text);
    return out + "\"";
  }
  AppendEscaped(out, text.substr(0, BoundaryFrom(text, kShownStart)));
  out += "…";
  AppendEscaped(out, text.substr(BoundaryFrom(text, text.size() - kShownEnd)));
  return out + "\" (" + std::to_string(text.size()) + " bytes)";
}

void TextHash::Add(std::string_view text) {
  const std::string length = std::to_string(text.size()) + ":";
  AddBytes(length);
  AddBytes(text);
}

void TextHash::AddBytes(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  for (const char byte : bytes)
    m_value = (m_value ^ static_cast<unsigned char>(byte)) * kPrime;
}

std::uint64_t RunFingerprint(std::uint64_t logFingerprint, const model::Desktop& desktop) {
  TextHash hash;
  hash.Add(std::to_string(logFingerprint));
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  for (const auto& window : desktop.Windows()) {
    hash.Add(window->Name());
    hash.Add(flag(window->Topmost()));
    for (const auto& control : window->Controls()) {
      const model::Control& c = *control;
      for (const std::string& text : {c.Name(), c.Text(), c.ToolTip()})
        hash.Add(text);
      for (const bool on : {c.Enabled(), c.ReadOnly(), c.Visible(), c.Checked(), c.AllSelected()})
        hash.Add(flag(on));
      hash.Add(std::to_string(c.Items().size()) + " " + std::to_string(c.CurrentItem()) + " " +
               std::to_string(c.CurrentPage()));
      for (const std::string& item : c.Items())
        hash.Add(item);
      const auto& rgb = c.Background();
      hash.Add(rgb ? std::to_string(rgb->r) + " " + std::to_string(rgb->g) + " " +
                         std::to_string(rgb->b)
                   : "platform colours");
    }
  }
  hash.Add(desktop.Focus() != nullptr ? desktop.Focus()->Name() : "no focus");
  return hash.Value();
}

void ActionLog::Add(long long action, std::string_view line) {
  std::string& kept = m_lines[m_next];
  kept = "  #" + std::to_string(action) + "  " + std::string(line) + "\n";
  m_all.Add(kept);
  m_program.Add("  #" + std::to_string(action - m_programStart) + "  " + std::string(line) + "\n");
  m_next = (m_next + 1) % kKept;
}

void ActionLog::BeginProgram(long long start) {
  m_program = TextHash();
  m_programStart = start;
}

void ActionLog::WriteTo(int fd) const {
  for (std::size_t i = 0; i < kKept; ++i)
    WriteText(fd, m_lines[(m_next + i) % kKept]);
}

void WriteText(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void WriteNumber(int fd, unsigned long long number) {
  char digits[24];
  std::size_t start = sizeof digits;
  do {
    digits[--start] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  WriteText(fd, std::string_view(digits + start, sizeof digits - start));
}

}  // namespace fuzz
