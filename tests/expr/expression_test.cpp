#include "expr/expression.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/number.h"

namespace {

using expr::EvaluateExpression;
using expr::NormalizeExpression;

constexpr double kUntouchedResult = 12345.678;
constexpr const char* kUntouchedMessage = "untouched";

struct ExpressionCase {
  const char* name;
  std::string expression;  // as typed, UTF-8
  std::string working;     // the normalised text handed back
  const char* message;     // nullptr: the evaluation succeeds
  const char* value;       // NumberToText of the value, or its first `digits` significant digits
  int digits = 0;          // 0: the value is exact
};

std::string Significant(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return buffer;
}

void PrintTo(const ExpressionCase& row, std::ostream* os) {
  *os << row.name;
}

class ExpressionTest : public testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionTest, NormalisesAndEvaluates) {
  const ExpressionCase& row = GetParam();
  std::string expression = row.expression;
  double result = kUntouchedResult;
  std::string message = kUntouchedMessage;

  const bool ok = EvaluateExpression(expression, result, message);

  EXPECT_EQ(expression, row.working);
  EXPECT_EQ(NormalizeExpression(row.expression), row.working);
  if (row.message == nullptr) {
    ASSERT_TRUE(ok) << message;
    EXPECT_EQ(message, kUntouchedMessage);
    if (row.digits == 0) {
      EXPECT_EQ(core::NumberToText(result), row.value);
    } else {
      EXPECT_EQ(Significant(result, row.digits), row.value);
    }
  } else {
    EXPECT_FALSE(ok) << "value " << result;
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(result, kUntouchedResult);
  }
}

constexpr const char* kInput = "表达式输入错误";
constexpr const char* kUnbalanced = "括号不匹配";
constexpr const char* kDivision = "除数不能为零";
constexpr const char* kIntegerDivision = "整除除数不能为零";
constexpr const char* kRemainder = "取余除数不能为零";

ExpressionCase Ok(const char* name, std::string text, std::string working, const char* value) {
  return {name, std::move(text), std::move(working), nullptr, value, 0};
}

// A value known to `digits` significant digits.
ExpressionCase About(const char* name, std::string text, std::string working, const char* value,
                     int digits = 12) {
  return {name, std::move(text), std::move(working), nullptr, value, digits};
}

ExpressionCase Fails(const char* name, std::string text, std::string working, const char* message) {
  return {name, std::move(text), std::move(working), message, nullptr};
}

// A text equal to its own normalised form.
ExpressionCase Fails(const char* name, const std::string& text, const char* message) {
  return Fails(name, text, text, message);
}

const ExpressionCase kCases[] = {
    // Precedence, associativity and the sign of a left operand.
    Ok("PowerIsLeftAssociative", "2^3^2", "2^3^2", "64"),
    Ok("DivisionIsLeftAssociative", "8/2/2", "8/2/2", "2"),
    Ok("ProductBeforeSum", "1+2*3", "1+2*3", "7"),
    Ok("LeadingMinusBelongsToBase", "-2^2", "-2^2", "4"),
    Ok("MinusAfterOperatorBelongsToBase", "2*-3^2", "2*-3^2", "18"),
    Ok("MinusAfterDigitSubtracts", "3-2^2", "3-2^2", "-1"),
    Ok("IntegerDivisionBeforeRemainder", "7%4\\2", "7%4\\2", "1"),
    Ok("ProductBeforeRemainder", "2*7%4", "2*7%4", "2"),
    Ok("RemainderBeforeSubtraction", "10-7%4", "10-7%4", "7"),
    Ok("NegativeRightOperand", "2*-3", "2*-3", "-6"),
    Ok("SubtractNegative", "2--3", "2--3", "5"),
    Ok("NegativeExponent", "2^-1", "2^-1", "0.5"),
    Ok("LeadingMinus", "-3", "-3", "-3"),
    Ok("WordMod", "27 mod 6", "27%6", "3"),
    Ok("IntegerDivision", "10\\3", "10\\3", "3"),
    Ok("HelpCubeRoot", "27^(1/3)", "27^(1/3)", "3"),
    Ok("HelpSquare", "3^2", "3^2", "9"),
    Ok("HelpIntegerDivision", "27\\6", "27\\6", "4"),
    Ok("HelpRemainder", "27mod6", "27%6", "3"),
    About("HelpTwoThirds", "2/3", "2/3", "0.666666666667"),
    // A lone "-" as right operand reads as 0.
    Ok("LoneMinusRightOfPlus", "1+--2", "1+--2", "-1"),
    Ok("LoneMinusRightOfTimes", "5*--3", "5*--3", "-3"),
    // Parentheses and implicit multiplication.
    Ok("DigitBeforeParenthesisMultiplies", "2(3+4)", "2(3+4)", "14"),
    Ok("DigitAfterParenthesisJoins", "(2)3", "(2)3", "23"),
    Ok("AdjacentParenthesesMultiply", "(1)(2)", "(1)*(2)", "2"),
    Ok("BlankBetweenParentheses", "(2) (3)", "(2)*(3)", "6"),
    Ok("LetterBetweenParenthesesJoins", "(1)x(2)", "(1)(2)", "12"),
    Ok("MinusBeforeParenthesis", "-(2)", "-(2)", "-2"),
    Ok("NegativeInnerAfterDigit", "3(0-1)", "3(0-1)", "-3"),
    Ok("TwoSurplusClosingReachFinalRead", "1+2))", "1+2))", "3"),
    // Functions, in degrees, with pi as 3.1415926535.
    About("Sine30", "s30", "s30", "0.499999999987"),
    About("SineOneDigitArgument", "s5", "s5", "0.0871557427452"),
    About("SineOneDigitArgumentPlusOne", "s5+1", "s5+1", "1.08715574275"),
    About("DigitBeforeFunctionMultiplies", "2s30", "2s30", "0.999999999974"),
    About("SineAndCosineWords", "sin(30)+cos(60)", "s(30)+c(60)", "1.00000000001"),
    About("TangentWord", "tan(45)", "t(45)", "0.999999999955"),
    About("Tangent90StaysFinite", "t90", "t90", "22273405433.95", 13),
    About("Cosine90IsTiny", "c90", "c90", "4.48966e-11", 6),
    About("NegativeArgument", "sin(0-30)", "s(0-30)", "-0.499999999987"),
    About("SplitWordJoinsAgain", "co s 30", "c30", "0.866025403792"),
    About("WordSplitByCrLfJoinsAgain", "co\r\ns30", "c30", "0.866025403792"),
    // What normalisation drops.
    Ok("UpperCaseFunctionDropped", "SIN30", "30", "30"),
    Ok("UpperCaseModDropped", "27MOD6", "276", "276"),
    Ok("MultiplicationSignDropped", "2×3", "23", "23"),
    Ok("FullWidthParenthesesDropped", "（1+2）*3", "1+2*3", "7"),
    Ok("DigitGroupingDropped", "1,000+1", "1000+1", "1001"),
    Ok("UpperCaseWordInsideParentheses", "2 * SIN(30)", "2*(30)", "60"),
    // 乗 is 0x81 0x5C in GBK: its second byte is the "\" of integer division.
    Ok("GbkSecondByteSurvives", "8乗2", "8\\2", "4"),
    // 乼 is 0x81 0x74: its second byte and the "an" after it make "tan".
    About("GbkSecondByteStartsWord", "乼an45", "t45", "0.999999999955"),
    // Signs passed over by the last level stay in the text for the final read.
    Ok("SignAfterPointPassedOver", "5.+3", "5.+3", "5"),
    Ok("SignAfterPointJoinsLeftOperand", "5.-3+1", "5.-3+1", "6"),
    About("DivisorJustAboveTolerance", "1/0.00000011", "1/0.00000011", "9090909.09091"),

    // Validation.
    Fails("Empty", "", "", kInput),
    Fails("BlanksOnly", "   ", "", kInput),
    Fails("BlanksAndLineBreaksOnly", "  \r\n \n\r ", "", kInput),
    Fails("LettersOnly", "xyz", "", kInput),
    Fails("FunctionLetterLast", "abc", "c", kInput),
    Fails("EmptyParentheses", "()", "()", kInput),
    Fails("LeadingPoint", ".5", ".5", kInput),
    Fails("TrailingPoint", "5.", "5.", kInput),
    Fails("LeadingPlus", "+3", "+3", kInput),
    Fails("OneSurplusClosing", "1+2)", "1+2)", kUnbalanced),
    // Parenthesis pass.
    Fails("UnclosedParenthesis", "(1+2", "(1+2", kUnbalanced),
    Fails("UnclosedOuterParenthesis", "((1+2)", "((1+2)", kUnbalanced),
    Fails("ClosingOnlyBeforeLastOpening", "1)+(2", "1)+(2", kUnbalanced),
    Fails("UnclosedAfterOperator", "2*(3", "2*(3", kUnbalanced),
    Fails("InnerMessageIsTheMessage", "((1/0))", "((1/0))", kDivision),
    Fails("RightParenthesisReportsFirst", "(1/0)+(5\\0)", "(1/0)+(5\\0)", kIntegerDivision),
    Fails("InnerTextValidatedItself", "2*(+3)", "2*(+3)", kInput),
    // Function pass.
    Fails("FunctionFollowedByFunction", "ss30", "ss30", kInput),
    Fails("WordSplitByCommaStaysSplit", "co,s30", "cs30", kInput),
    Fails("WordSplitByLoneCarriageReturn", "co\rs30", "cs30", kInput),
    // A character GBK cannot encode separates words like any dropped byte.
    Fails("UnencodableCharacterSplitsWord", "co😀s30", "cs30", kInput),
    // Operator passes.
    Fails("PlusAfterTimes", "2*+3", "2*+3", kInput),
    Fails("DoubleMinusLeading", "--3", "--3", kInput),
    Fails("MinusPlusLeading", "-+3", "-+3", kInput),
    Fails("TimesAfterPoint", "5.*3", "5.*3", kInput),
    Fails("PowerAfterMinus", "2+-^2", "2+-^2", kInput),
    Fails("DivisionByZero", "1/0", "1/0", kDivision),
    Fails("DivisionByZeroWithBlanks", "1 / 0", "1/0", kDivision),
    Fails("IntegerDivisionByZero", "5\\0", "5\\0", kIntegerDivision),
    Fails("RemainderByZero", "5%0", "5%0", kRemainder),
    Fails("DivisorAtTolerance", "1/0.0000001", "1/0.0000001", kDivision),
    Fails("DivisionLevelReportsBeforeIntegerDivision", "5\\0+1/0", "5\\0+1/0", kDivision),
    // Values that are not finite are never handed back.
    Fails("PowerOverflows", "2^99999", "2^99999", kInput),
    Fails("NegativeBaseFractionalExponent", "(0-8)^(1/3)", "(0-8)^(1/3)", kInput),
    Fails("NumberTooLongForADouble", std::string(400, '9'), kInput),
    Fails("ProductOverflows", "1" + std::string(200, '0') + "*1" + std::string(200, '0'), kInput),
    // The divisor test comes before the test of the operands.
    Fails("DivisorTestBeforeInfiniteOperand", std::string(400, '9') + "/0", kDivision),
};

INSTANTIATE_TEST_SUITE_P(WorkedExpressions, ExpressionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ExpressionCase>& test) {
                           return std::string(test.param.name);
                         });

TEST(EvaluateExpression, FailureKeepsTheCallersLastValue) {
  std::string expression = "2/3";
  double last = 0;
  std::string message;
  ASSERT_TRUE(EvaluateExpression(expression, last, message));
  EXPECT_EQ(core::NumberToText(core::RoundToPlaces(last, 7)), "0.6666667");
  expression = "5/0";
  EXPECT_FALSE(EvaluateExpression(expression, last, message));
  EXPECT_EQ(message, kDivision);
  EXPECT_EQ(core::NumberToText(core::RoundToPlaces(last, 7)), "0.6666667");
}

TEST(EvaluateExpression, TinyValueTravelsAsAPlainDecimalBetweenPasses) {
  // cos 90° is about 4.5e-11 here; written with an exponent it would fall apart in the
  // passes after the function pass.
  double alone = 0;
  double plusZero = 0;
  double timesOne = 0;
  std::string message;
  std::string expression = "c90";
  ASSERT_TRUE(EvaluateExpression(expression, alone, message));
  expression = "c90+0";
  ASSERT_TRUE(EvaluateExpression(expression, plusZero, message));
  expression = "c90*1";
  ASSERT_TRUE(EvaluateExpression(expression, timesOne, message));
  EXPECT_GT(alone, 4e-11);
  EXPECT_LT(alone, 5e-11);
  EXPECT_EQ(plusZero, alone);
  EXPECT_EQ(timesOne, alone);
}

TEST(EvaluateExpression, DeepNestingNeedsNoDeepRecursion) {
  constexpr int kDepth = 100000;
  std::string expression = std::string(kDepth, '(') + "1+1" + std::string(kDepth, ')');
  double result = 0;
  std::string message;
  ASSERT_TRUE(EvaluateExpression(expression, result, message)) << message;
  EXPECT_EQ(result, 2);

  expression = std::string(kDepth, '(') + "1";
  EXPECT_FALSE(EvaluateExpression(expression, result, message));
  EXPECT_EQ(message, kUnbalanced);

  expression = std::string(kDepth, '(');
  EXPECT_FALSE(EvaluateExpression(expression, result, message));
  EXPECT_EQ(message, kInput);

  // Every level multiplies its inside by 1: 1(1(1(...(2)...))).
  expression.clear();
  for (int i = 0; i < kDepth; ++i)
    expression += "1(";
  expression += "2" + std::string(kDepth, ')');
  ASSERT_TRUE(EvaluateExpression(expression, result, message)) << message;
  EXPECT_EQ(result, 2);
}

TEST(EvaluateExpression, LongRunsOfOneLevel) {
  std::string sum = "1";
  std::string product = "1";
  for (int i = 0; i < 100000; ++i) {
    sum += "+1";
    product += "*1";
  }
  double result = 0;
  std::string message;
  ASSERT_TRUE(EvaluateExpression(sum, result, message)) << message;
  EXPECT_EQ(result, 100001);
  ASSERT_TRUE(EvaluateExpression(product, result, message)) << message;
  EXPECT_EQ(result, 1);
}

TEST(NormalizeExpression, ReplacesEachWordInOnePass) {
  // "ttanan": the "tan" found is replaced once, the "t" + "an" it leaves is not searched again.
  EXPECT_EQ(NormalizeExpression("ttanan"), "tt");
  EXPECT_EQ(NormalizeExpression("tan cos sin mod"), "tcs%");
  // The CR LF pair goes before blanks; other line breaks and the full-width blank are dropped
  // later, after the words have been looked for.
  EXPECT_EQ(NormalizeExpression("co\r\r\n\ns30"), "cs30");
  EXPECT_EQ(NormalizeExpression("c\xe3\x80\x80os30"), "cs30");
  // ")(" becomes ")*(" before the dropped bytes go, so a letter between them leaves ")(".
  EXPECT_EQ(NormalizeExpression(")()("), ")*()*(");
}

TEST(NormalizeExpression, BytesThatAreNotUtf8AreDropped) {
  EXPECT_EQ(NormalizeExpression("1\xff+\xc3"), "1+");
  EXPECT_EQ(NormalizeExpression("co\x80s1"), "cs1");
  EXPECT_EQ(NormalizeExpression(std::string("2\0003", 3)), "23");
  EXPECT_EQ(NormalizeExpression("\xe4\xb9"), "");  // truncated 乗
}

}  // namespace
