#pragma once
// The fuzzer's record of what it did: one readable line per action, the last few kept for the
// failure report, a fingerprint of them all that tells two runs apart, and one of the current
// program's own lines, numbered from its start, that tells a program apart from its replay alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {
class Desktop;
}

namespace fuzz {

// A 64-bit FNV-1a hash of a sequence of texts, the same on every machine and with every
// compiler. Each text counts with its length, so that "ab" then "c" differs from "a" then "bc".
class TextHash {
 public:
  void Add(std::string_view text);
  std::uint64_t Value() const { return m_value; }

 private:
  void AddBytes(std::string_view bytes);

  std::uint64_t m_value = 0xcbf29ce484222325;
};

// The text in double quotes, readable on a terminal: CR, LF, tab, NUL, quote and backslash as
// \r \n \t \0 \" \\, the other control characters and bytes that are no UTF-8 as \xNN (two hex
// digits); a long text shows its start, its end and its length in bytes.
std::string Escaped(std::string_view text);

class ActionLog {
 public:
  static constexpr std::size_t kKept = 30;

  void Add(long long action, std::string_view line);
  // Of every line added, with its action number.
  std::uint64_t Fingerprint() const { return m_all.Value(); }
  // A new program: the lines from now on count from `start`, the actions performed before it.
  void BeginProgram(long long start);
  // Of every line added since the program began, with its action number counted from its start,
  // as a replay of the program alone numbers it.
  std::uint64_t ProgramFingerprint() const { return m_program.Value(); }
  // The kept lines, oldest first, each as "  #ACTION  LINE" and a line break, written with
  // plain writes to the file descriptor, so that a crash handler may call it too.
  void WriteTo(int fd) const;

 private:
  std::array<std::string, kKept> m_lines;
  std::size_t m_next = 0;  // the slot the next line goes to; the oldest once all are used
  TextHash m_all;
  TextHash m_program;
  long long m_programStart = 0;
};

// A log's fingerprint together with what the desktop holds now: every open window in its
// order, every control's state that a user can see, and the focus.
std::uint64_t RunFingerprint(std::uint64_t logFingerprint, const model::Desktop& desktop);
inline std::uint64_t RunFingerprint(const ActionLog& log, const model::Desktop& desktop) {
  return RunFingerprint(log.Fingerprint(), desktop);
}

// Plain writes, safe in a signal handler.
void WriteText(int fd, std::string_view text);
void WriteNumber(int fd, unsigned long long number);

}  // namespace fuzz
