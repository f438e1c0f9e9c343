#include "expr/expression.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>

#include "core/number.h"
#include "core/text.h"

namespace expr {

namespace {

using core::IsDigit;

constexpr std::string_view kInputError = "表达式输入错误";
constexpr std::string_view kUnbalanced = "括号不匹配";
constexpr std::string_view kDivisionByZero = "除数不能为零";
constexpr std::string_view kIntegerDivisionByZero = "整除除数不能为零";
constexpr std::string_view kRemainderByZero = "取余除数不能为零";

// Stands for a character that GBK cannot encode or a byte that is not UTF-8; it is not one of
// the kept bytes, so it vanishes in the last step, but it still separates words until then.
constexpr char kDroppedByte = '?';

// Degrees to radians: x × pi / 180, with pi to ten decimals as the calculator always had it.
constexpr double kDegreesPerHalfTurn = 180.0;

// A failed stage carries its message; an empty optional means the stage went through, and an
// empty message that an inner evaluation has already written the message.
using Failure = std::optional<std::string_view>;

bool IsDigitOrPoint(char c) {
  return IsDigit(c) || c == '.';
}
bool IsFunctionLetter(char c) {
  return c == 's' || c == 'c' || c == 't';
}

// The 23 bytes that the working text consists of.
constexpr std::string_view kKeptBytes = "()^*/\\%+-.0123456789sct";

constexpr std::array<bool, 256> kIsKept = [] {
  std::array<bool, 256> table{};
  for (const char c : kKeptBytes)
    table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool IsKeptByte(char c) {
  return kIsKept[static_cast<unsigned char>(c)];
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

// Replaces every occurrence of `from` by `to` in one left-to-right pass; the replacement
// text is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (;;) {
    const std::size_t found = text.find(from, start);
    if (found == std::string_view::npos) break;
    out.append(text, start, found - start);
    out.append(to);
    start = found + from.size();
  }
  out.append(text, start, std::string_view::npos);
  return out;
}

// The bytes of a UTF-8 text in GBK. Characters that GBK lacks, and bytes that are not UTF-8,
// become kDroppedByte each.
std::string ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);  // GBK agrees with ASCII below 0x80

  std::string out;
  iconv_t converter = iconv_open("GBK", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    // Without the converter every character beyond ASCII is dropped, which is what GBK does
    // to all of them but the few whose second byte is ASCII.
    std::size_t i = 0;
    while (i < utf8.size()) {
      const std::size_t length = core::CharacterLength(utf8.substr(i));
      out.push_back(length == 1 && IsAscii(utf8.substr(i, 1)) ? utf8[i] : kDroppedByte);
      i += length;
    }
    return out;
  }

  std::string in(utf8);
  char* inPointer = in.data();
  std::size_t inLeft = in.size();
  // A GBK character never takes more bytes than its UTF-8 form, nor does kDroppedByte.
  out.resize(in.size());
  char* outPointer = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<size_t>(-1)) {
      break;
    }
    if (errno == E2BIG) {
      const std::size_t used = out.size() - outLeft;
      out.resize(out.size() + inLeft + 16);
      outPointer = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // EILSEQ or EINVAL: an unencodable character, a malformed or a truncated sequence.
    const std::size_t skipped = core::CharacterLength(std::string_view(inPointer, inLeft));
    if (outLeft == 0) {
      const std::size_t used = out.size();
      out.resize(out.size() + inLeft + 16);
      outPointer = out.data() + used;
      outLeft = out.size() - used;
    }
    *outPointer++ = kDroppedByte;
    --outLeft;
    inPointer += skipped;
    inLeft -= skipped;
  }
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

Failure Validate(std::string_view w) {
  if (w.empty()) return kInputError;
  const char first = w.front();
  if (!(first == '(' || first == '-' || IsDigit(first) || IsFunctionLetter(first))) {
    return kInputError;
  }
  const char last = w.back();
  if (!(last == ')' || IsDigit(last))) return kInputError;
  if (w.find("()") != std::string_view::npos) return kInputError;
  const auto opening = std::count(w.begin(), w.end(), '(');
  const auto closing = std::count(w.begin(), w.end(), ')');
  if (closing == opening + 1) return kUnbalanced;
  return std::nullopt;
}

// Evaluates the innermost parentheses, the last "(" first, until no "(" is left. Everything
// before the last "(" is untouched by a reduction, so the text is kept as that prefix plus the
// reduced rest, the rest stored back to front (its first byte at the end): each byte is moved
// and searched a bounded number of times, and deep nesting costs no recursion.
Failure ResolveParentheses(std::string& w, std::string& message) {
  std::size_t prefixLength = w.size();
  std::string restReversed;
  for (;;) {
    const std::size_t open = prefixLength == 0 ? std::string::npos : w.rfind('(', prefixLength - 1);
    if (open == std::string::npos) break;
    for (std::size_t i = prefixLength; i-- > open + 1;)
      restReversed.push_back(w[i]);
    prefixLength = open;

    // The first ")" after the "(" is the one nearest the end of the reversed rest.
    const std::size_t close = restReversed.rfind(')');
    if (close == std::string::npos) return kUnbalanced;
    std::string inner(restReversed.rbegin(), restReversed.rend() - (close + 1));
    restReversed.resize(close);

    // The inner text holds no parenthesis, so this call goes no deeper.
    double innerValue = 0;
    if (!EvaluateExpression(inner, innerValue, message)) return std::string_view();

    std::string replacement = core::NumberToText(innerValue);
    if (open > 0 && IsDigit(w[open - 1])) replacement.insert(0, 1, '*');  // 2(3+4) is 2*7
    restReversed.append(replacement.rbegin(), replacement.rend());
  }
  w.resize(prefixLength);
  w.append(restReversed.rbegin(), restReversed.rend());
  return std::nullopt;
}

// Bytes from `from` on that form a number as the scans see it: the first byte ("-" or a
// digit, checked by the caller) and every digit or point after it. Returns the last index.
std::size_t NumberEnd(std::string_view w, std::size_t from) {
  std::size_t last = from;
  while (last + 1 < w.size() && IsDigitOrPoint(w[last + 1]))
    ++last;
  return last;
}

// Replaces every function letter and its argument by the function's value; the argument is in
// degrees. The text left of the scan is final, so it is built up in `out`.
Failure ApplyFunctions(std::string& w) {
  if (w.find_first_of("sct") == std::string::npos) return std::nullopt;
  std::string out;
  out.reserve(w.size());
  std::size_t i = 0;
  while (i < w.size()) {
    const char letter = w[i];
    if (!IsFunctionLetter(letter)) {
      out.push_back(letter);
      ++i;
      continue;
    }
    if (i + 1 == w.size()) return kInputError;
    if (!out.empty() && IsDigit(out.back())) out.push_back('*');  // 2s30 is 2*s30
    if (w[i + 1] != '-' && !IsDigit(w[i + 1])) return kInputError;
    const std::size_t end = NumberEnd(w, i + 1);
    const double x = core::TextToNumber(std::string_view(w).substr(i + 1, end - i));
    if (!std::isfinite(x)) return kInputError;
    const double radians = x * core::Pi / kDegreesPerHalfTurn;
    const double value = letter == 's'   ? std::sin(radians)
                         : letter == 'c' ? std::cos(radians)
                                         : std::tan(radians);
    if (!std::isfinite(value)) return kInputError;
    out += core::NumberToText(value);
    i = end + 1;
  }
  w = std::move(out);
  return std::nullopt;
}

struct OperatorLevel {
  char first;
  char second;              // the same as `first` on a level of one operator
  bool signsMayStandAlone;  // the "+" and "-" level passes over a sign without a left operand

  bool Has(char c) const { return c == first || c == second; }
};

constexpr OperatorLevel kLevels[] = {
    {'^', '^', false}, {'*', '/', false}, {'\\', '\\', false}, {'%', '%', false}, {'+', '-', true},
};

Failure Combine(char op, double left, double right, double& value) {
  switch (op) {
    case '^':
      value = std::pow(left, right);
      break;
    case '*':
      value = left * right;
      break;
    case '/':
      if (core::IsEqual(right, 0.0)) return kDivisionByZero;
      value = left / right;
      break;
    case '\\':
      if (core::IsEqual(right, 0.0)) return kIntegerDivisionByZero;
      value = std::trunc(left / right);
      break;
    case '%':
      if (core::IsEqual(right, 0.0)) return kRemainderByZero;
      value = std::fmod(left, right);
      break;
    case '+':
      value = left + right;
      break;
    default:
      value = left - right;
      break;
  }
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(value)) return kInputError;
  return std::nullopt;
}

// One precedence level: a left-to-right scan that replaces each left operand, operator and
// right operand by the text of the result, which then becomes the left operand of the next
// operator of the level. Nothing left of a replaced span is touched again, so the text left
// of the scan is built up in `out`.
Failure ApplyOperators(std::string& w, const OperatorLevel& level) {
  if (std::none_of(w.begin(), w.end(), [&](char c) { return level.Has(c); })) {
    return std::nullopt;
  }
  std::string out;
  out.reserve(w.size());
  std::size_t i = 0;
  while (i < w.size()) {
    const char op = w[i];
    if (!level.Has(op)) {
      out.push_back(op);
      ++i;
      continue;
    }
    if (i + 1 == w.size()) return kInputError;
    if (out.empty() || !IsDigit(out.back())) {
      if (!level.signsMayStandAlone) return kInputError;               // *3, 5.*3, -^2
      if (!out.empty() && (out.back() == '+' || out.back() == '-')) {  // --3, -+3
        return kInputError;
      }
      out.push_back(op);  // a sign: first, after a point or after a surplus ")"
      ++i;
      continue;
    }

    // Left operand: back over digits and points; a "-" joins it unless a digit stands before
    // the "-", which makes it a subtraction that stays outside.
    std::size_t left = out.size() - 1;
    for (std::size_t k = left; k-- > 0;) {
      const char c = out[k];
      if (IsDigitOrPoint(c)) {
        left = k;
      } else if (c == '-' && !(k > 0 && IsDigit(out[k - 1]))) {
        left = k;
      } else {
        break;
      }
    }
    const double leftValue = core::TextToNumber(std::string_view(out).substr(left));

    if (w[i + 1] != '-' && !IsDigit(w[i + 1])) return kInputError;  // 2*+3
    const std::size_t end = NumberEnd(w, i + 1);
    const double rightValue = core::TextToNumber(std::string_view(w).substr(i + 1, end - i));

    double value = 0;
    if (const Failure failure = Combine(op, leftValue, rightValue, value)) return failure;
    out.resize(left);
    out += core::NumberToText(value);
    i = end + 1;
  }
  w = std::move(out);
  return std::nullopt;
}

}  // namespace

std::string NormalizeExpression(std::string_view text) {
  const std::string withoutLineBreaks = ReplaceAll(text, "\r\n", "");
  const std::string withoutBlanks = ReplaceAll(withoutLineBreaks, " ", "");
  std::string bytes = ToGbk(withoutBlanks);
  bytes = ReplaceAll(bytes, "tan", "t");
  bytes = ReplaceAll(bytes, "cos", "c");
  bytes = ReplaceAll(bytes, "sin", "s");
  bytes = ReplaceAll(bytes, "mod", "%");
  bytes = ReplaceAll(bytes, ")(", ")*(");
  std::string kept;
  kept.reserve(bytes.size());
  std::copy_if(bytes.begin(), bytes.end(), std::back_inserter(kept), IsKeptByte);
  return kept;
}

bool EvaluateExpression(std::string& expression, double& result, std::string& message) {
  expression = NormalizeExpression(expression);
  std::string w = expression;

  Failure failure = Validate(w);
  if (!failure && w.find('(') != std::string::npos) failure = ResolveParentheses(w, message);
  if (!failure) failure = ApplyFunctions(w);
  for (const OperatorLevel& level : kLevels) {
    if (failure) break;
    failure = ApplyOperators(w, level);
  }
  double value = 0;
  if (!failure) {
    // Surplus ")" and signs passed over stay in the text; the leading number is the value.
    value = core::TextToNumber(w);
    if (!std::isfinite(value)) failure = kInputError;
  }
  if (failure) {
    if (!failure->empty()) message = std::string(*failure);
    return false;
  }
  result = value;
  return true;
}

}  // namespace expr
