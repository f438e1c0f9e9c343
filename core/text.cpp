#include "core/text.h"

namespace core {

namespace {

// A four-byte sequence is a character beyond U+FFFF: a surrogate pair in UTF-16.
std::size_t Utf16Units(std::size_t sequenceLength) {
  return sequenceLength == 4 ? 2 : 1;
}

}  // namespace

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t Utf8SequenceLength(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

std::size_t CharacterLength(std::string_view bytes) {
  const std::size_t length = Utf8SequenceLength(bytes);
  return length == 0 && !bytes.empty() ? 1 : length;
}

std::size_t EditLength(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharacterLength(text.substr(i));
    units += Utf16Units(length);
    i += length;
  }
  return units;
}

std::string_view FirstEditUnits(std::string_view text, std::size_t units) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = CharacterLength(text.substr(i));
    const std::size_t needed = Utf16Units(length);
    if (needed > units) break;
    units -= needed;
    i += length;
  }
  return text.substr(0, i);
}

}  // namespace core
