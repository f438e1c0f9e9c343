#pragma once
// Bytes of the program's UTF-8 texts: where a character ends, how long a text is as the
// window's edit boxes count it, and the ASCII digits the number readers look for.

#include <cstddef>
#include <string_view>

namespace core {

bool IsDigit(char c);

// Length of the well-formed UTF-8 sequence at the start of `bytes` (no overlong form, no
// surrogate, nothing above U+10FFFF), or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view bytes);

// Bytes of the character at the start of `bytes`: a byte that starts no well-formed sequence
// counts as one character of its own.
std::size_t CharacterLength(std::string_view bytes);

// Length as an edit box counts it against its maximum: in UTF-16 code units, so a character
// beyond U+FFFF counts two; a byte that is no UTF-8 counts one.
std::size_t EditLength(std::string_view text);

// The longest start of the text whose EditLength is at most `units`, never cutting a character.
std::string_view FirstEditUnits(std::string_view text, std::size_t units);

}  // namespace core
