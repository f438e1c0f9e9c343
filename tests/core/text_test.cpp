#include "core/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::CharacterLength;
using core::EditLength;
using core::FirstEditUnits;

TEST(CharacterLength, SplitsWellFormedCharactersAndStrayBytes) {
  EXPECT_EQ(CharacterLength("7"), 1u);
  EXPECT_EQ(CharacterLength("钢"), 3u);
  EXPECT_EQ(CharacterLength("\xF0\x9F\x98\x80"), 4u);  // U+1F600
  EXPECT_EQ(CharacterLength("\xE9\x92"), 1u);          // a character cut short
  EXPECT_EQ(CharacterLength("\xC0\xAF"), 1u);          // an overlong form
  EXPECT_EQ(CharacterLength("\xED\xA0\x80"), 1u);      // a surrogate
  EXPECT_EQ(CharacterLength(""), 0u);
}

// An edit box counts UTF-16 units: a character beyond U+FFFF takes two of its maximum length.
TEST(EditLength, CountsAsTheWindowCounts) {
  EXPECT_EQ(EditLength(""), 0u);
  EXPECT_EQ(EditLength("12.5"), 4u);
  EXPECT_EQ(EditLength("钢板"), 2u);
  EXPECT_EQ(EditLength("a\xF0\x9F\x98\x80"), 3u);
  EXPECT_EQ(EditLength("\xFF\xFE"), 2u);
}

TEST(FirstEditUnits, CutsBetweenCharactersOnly) {
  EXPECT_EQ(FirstEditUnits("123456", 4), "1234");
  EXPECT_EQ(FirstEditUnits("钢板重量", 3), "钢板重");
  EXPECT_EQ(FirstEditUnits("a\xF0\x9F\x98\x80"
                           "b",
                           2),
            "a");  // the pair does not fit
  EXPECT_EQ(FirstEditUnits("a\xF0\x9F\x98\x80"
                           "b",
                           3),
            "a\xF0\x9F\x98\x80");
  EXPECT_EQ(FirstEditUnits("12", 10), "12");
}

}  // namespace
