#pragma once
// The fuzzer's record of what it did: one readable line per action, the last few kept for the
// failure report.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

// The text in double quotes, readable on a terminal: CR, LF, tab, NUL, quote and backslash as
// \r \n \t \0 \" \\, the other control characters and bytes that are no UTF-8 as \xNN (two hex
// digits); a long text shows its start, its end and its length in bytes.
std::string Escaped(std::string_view text);

class ActionLog {
 public:
  static constexpr std::size_t kKept = 30;

  void Add(long long action, std::string_view line);
  // The kept lines, oldest first, each as "  #ACTION  LINE" and a line break, written with
  // plain writes to the file descriptor, so that a crash handler may call it too.
  void WriteTo(int fd) const;

 private:
  std::array<std::string, kKept> m_lines;
  std::size_t m_next = 0;  // the slot the next line goes to; the oldest once all are used
};

// Plain writes, safe in a signal handler.
void WriteText(int fd, std::string_view text);
void WriteNumber(int fd, unsigned long long number);

}  // namespace fuzz
