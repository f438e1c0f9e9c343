// Fuzz target of the expression calculator: any bytes as the text of the expression field, and
// the same bytes split in two as the fields of the right-triangle solver. Besides surviving
// every input, the evaluator must keep its contract, which is checked here.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "expr/expression.h"
#include "expr/right_triangle.h"

namespace {

constexpr double kUntouchedResult = -0.125;
constexpr std::string_view kUntouchedMessage = "untouched";

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "expression fuzz target: %s\n", what);
  std::abort();
}

bool IsWorkingText(std::string_view text) {
  return text.find_first_not_of("()^*/\\%+-.0123456789sct") == std::string_view::npos;
}

bool IsMessage(std::string_view message) {
  return message == "表达式输入错误" || message == "括号不匹配" || message == "除数不能为零" ||
         message == "整除除数不能为零" || message == "取余除数不能为零";
}

struct Outcome {
  bool ok;
  std::string handedBack;
  double result;
  std::string message;
};

Outcome Evaluate(const std::string& text) {
  Outcome outcome{false, text, kUntouchedResult, std::string(kUntouchedMessage)};
  outcome.ok = expr::EvaluateExpression(outcome.handedBack, outcome.result, outcome.message);
  return outcome;
}

// A solver result is empty or a plain decimal with at most three decimals.
bool IsSolverText(std::string_view text) {
  if (text.empty()) return true;
  if (text.find_first_not_of("0123456789.") != std::string_view::npos) return false;
  const std::size_t point = text.find('.');
  return point == std::string_view::npos || text.size() - point - 1 <= 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const std::string normalised = expr::NormalizeExpression(text);
  Require(IsWorkingText(normalised), "the normalised text holds a byte outside the set");

  const Outcome first = Evaluate(text);
  Require(first.handedBack == normalised, "the handed-back text is not the normalised text");
  if (first.ok) {
    Require(first.message == kUntouchedMessage, "a success changed the message");
    Require(std::isfinite(first.result), "a success handed back a value that is not finite");
  } else {
    Require(first.result == kUntouchedResult, "a failure changed the result");
    Require(IsMessage(first.message), "a failure set no known message");
  }

  // The normalised text evaluates alike, unless it holds ")(", which gains a "*" the second
  // time (a dropped byte between ")" and "(" kept them apart the first time).
  if (normalised.find(")(") == std::string::npos) {
    const Outcome second = Evaluate(normalised);
    Require(second.handedBack == normalised, "normalising the working text changed it");
    Require(second.ok == first.ok, "the working text evaluates differently");
    if (first.ok) {
      Require(second.result == first.result, "the working text gives another value");
    } else {
      Require(second.message == first.message, "the working text gives another message");
    }
  }

  const std::size_t half = size / 2;
  const std::string_view one(text.data(), half);
  const std::string_view other(text.data() + half, size - half);
  Require(IsSolverText(expr::HypotenuseText(one, other)), "hypotenuse text malformed");
  Require(IsSolverText(expr::MissingLegText(one, other)), "missing-leg text malformed");
  return 0;
}
