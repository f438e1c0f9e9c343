#include "data/about_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 2;
  }
}

std::size_t Indent(std::string_view line) {
  return line.find_first_not_of(' ');
}

TEST(AboutHandbookText, TenLinesJoinedByCrLf) {
  const std::vector<std::string_view> lines = Lines(data::AboutHandbookText);
  ASSERT_EQ(lines.size(), 10u);
  for (const std::string_view line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << line;
  }
}

TEST(AboutHandbookText, LinesAreIndentedAsTheBoxShowsThem) {
  const std::vector<std::string_view> lines = Lines(data::AboutHandbookText);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "                关于本手册");
  for (int paragraph = 1; paragraph <= 5; ++paragraph) {
    EXPECT_EQ(Indent(lines[paragraph]), 4u) << paragraph;
  }
  EXPECT_EQ(Indent(lines[6]), 14u);
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(Indent(lines[8]), 22u);
  EXPECT_EQ(lines[9], "                         于2009年7月15日");
}

TEST(AboutHandbookText, ContactAndSignature) {
  const std::vector<std::string_view> lines = Lines(data::AboutHandbookText);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_NE(lines[5].find("zorvek.handbook@example.com"), std::string_view::npos);
  // Eight hyphens, then the signature.
  const std::string_view signature = lines[8].substr(22);
  EXPECT_EQ(signature.substr(0, 8), "--------");
  EXPECT_GT(signature.size(), 8u);
  EXPECT_NE(signature[8], '-');
}

}  // namespace
