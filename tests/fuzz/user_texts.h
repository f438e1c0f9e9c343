#pragma once
// Texts a user types or pastes into an edit box: mostly short numbers, so that the pages get to
// compute, and now and then a hostile text.

#include <string>
#include <string_view>

#include "tests/fuzz/random_source.h"

namespace fuzz {

// A text short enough to type character by character: a number, a lone sign or point, an
// expression, or a short hostile text (an exponent, a minus zero, a character GBK lacks, a
// control character, CR LF, a NUL byte, bytes that are no UTF-8).
std::string TypedText(Random& random);

// Anything TypedText gives, and also 400-digit numbers, long runs of zeros, 100 kB texts and
// random bytes.
std::string PastedText(Random& random);

// The character one keystroke adds.
std::string_view KeystrokeCharacter(Random& random);

}  // namespace fuzz
