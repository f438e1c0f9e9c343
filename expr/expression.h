#pragma once
// The expression calculator's evaluator. It builds no syntax tree: it rewrites the expression
// as text, one reduction at a time, until a single number is left.
//
// Texts are UTF-8 in the program, but the evaluator works on the bytes of the expression in
// the GBK code page, the encoding the calculator has always used: that is what decides which
// bytes survive (every byte of 0x80 or above is dropped, while a GBK character whose second
// byte is ASCII leaves that byte behind, "乗" is 0x81 0x5C and so leaves "\"). Every byte
// that survives is ASCII, so the normalised text is the same in UTF-8 and in GBK, and its
// byte positions are the positions of the working text.
//
// Operators, loosest last: ( ); the functions s, c, t (sine, cosine, tangent in degrees,
// from "sin", "cos", "tan"); ^; * and /; \ (integer division); % ("mod", remainder);
// + and -. Every level is left-associative, and a "-" directly in front of a left operand
// belongs to it unless a digit stands before it: -2^2 is 4, 2*-3^2 is 18, 3-2^2 is -1.

#include <string>
#include <string_view>

namespace expr {

// Reduces a text to the working text of the evaluator:
//   1. every CR LF pair is removed (one left-to-right pass; a lone CR or LF goes in step 5);
//   2. every blank (0x20) is removed; the full-width blank is left to step 5;
//   3. the text becomes GBK bytes (glibc iconv "GBK"); a character that GBK cannot encode,
//      and a byte that is not valid UTF-8, become one "?" each, a byte dropped in step 5;
//   4. "tan" -> "t", then "cos" -> "c", "sin" -> "s", "mod" -> "%" and ")(" -> ")*(", each
//      one left-to-right pass over the whole byte string, exact bytes (upper case stays);
//   5. only the 23 bytes ( ) ^ * / \ % + - . 0-9 s c t are kept, each byte judged by itself;
//   6. the kept bytes are returned.
// So "co s 30" gives "c30" and ") (" gives ")*(", but "co,s30" gives "cs30", ")x(" gives
// ")(", "SIN30" gives "30" and "2×3" gives "23".
std::string NormalizeExpression(std::string_view text);

// Evaluates an expression typed by the user.
//
// expression: in, the user's text (UTF-8); out, always replaced by NormalizeExpression of
//   it, before anything else and whatever the outcome.
// result: written with the value on success only; a failed evaluation leaves it as it was,
//   so a caller that passes its last value keeps it.
// message: left untouched on success; on failure set to one of "表达式输入错误",
//   "括号不匹配", "除数不能为零", "整除除数不能为零" or "取余除数不能为零", naming the first
//   test that failed (passes run in precedence order, so 5\0+1/0 reports the "/").
// Returns true on success.
//
// Each intermediate value is written with core::NumberToText and read back with
// core::TextToNumber. A value or an operand that is not finite (an overflow, a negative base
// with a fractional exponent, a 400-digit number) fails with "表达式输入错误": no wrong
// number is ever handed back. Any text is safe: the work grows linearly with its length, and
// parentheses are resolved innermost first with one level of recursion at most, however deep
// they nest.
bool EvaluateExpression(std::string& expression, double& result, std::string& message);

}  // namespace expr
