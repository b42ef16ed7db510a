/*
 * Checks the Utf8 helpers on plain byte strings: counting, cutting, comparing, splitting, trimming
 * and finding bytes that aren't text. Positions given to Substring count characters, while
 * FirstNonText returns a byte offset. The non-ASCII samples are written as escapes, so the bytes
 * under test are plain to see.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

using eng::Utf8;

TEST(Utf8, CountsAndCutsInCharacters) {
  const std::string name = "Kr\xC3\xB3lestwo\xE2\x82\xAC\xF0\x9F\x91\x91";  // Królestwo€ + crown
  // Bytes: 8 ASCII + 2 + 3 + 4 = 17. Characters: 8 + 3 = 11. UTF-16 needs 12 units because the
  // crown takes a surrogate pair.
  EXPECT_EQ(name.size(), 17u);
  EXPECT_EQ(Utf8::Length(name), 11u);
  EXPECT_EQ(Utf8::Utf16Length(name), 12u);
  EXPECT_EQ(Utf8::Substring(name, 0, 3), "Kr\xC3\xB3");
  EXPECT_EQ(Utf8::Substring(name, 9), "\xE2\x82\xAC\xF0\x9F\x91\x91");
  // The count is clamped: only one character is left from index 10.
  EXPECT_EQ(Utf8::Substring(name, 10, 5), "\xF0\x9F\x91\x91");
  EXPECT_EQ(Utf8::Substring(name, 20), "");
  EXPECT_EQ(Utf8::Length("\xFF\xC3"), 2u);  // invalid bytes count one each
  EXPECT_EQ(Utf8::Length(""), 0u);
}

TEST(Utf8, OrdinalCompareAndAsciiCase) {
  EXPECT_LT(Utf8::CompareOrdinal("B", "a"), 0);  // by code point, upper case first
  // Bytes must compare as unsigned: 0xC3 is above 'z', but as a signed char it would be negative.
  EXPECT_GT(Utf8::CompareOrdinal("\xC3\xB3", "z"), 0);
  EXPECT_LT(Utf8::CompareOrdinal("ab", "abc"), 0);
  EXPECT_EQ(Utf8::CompareOrdinal("abc", "abc"), 0);
  EXPECT_EQ(Utf8::ToUpperAscii("gold_\xC3\xB3"), "GOLD_\xC3\xB3");
  EXPECT_EQ(Utf8::ToLowerAscii("MAP_VIEW"), "map_view");
  EXPECT_TRUE(Utf8::EqualsIgnoreCaseAscii("Id", "ID"));
  EXPECT_FALSE(Utf8::EqualsIgnoreCaseAscii("Id", "Ids"));
}

TEST(Utf8, SplitKeepsEmptyParts) {
  EXPECT_EQ(Utf8::Split("1;;3;", ';'), (std::vector<std::string>{"1", "", "3", ""}));
  // Empty input still yields one part, so the result isn't an empty list.
  EXPECT_EQ(Utf8::Split("", ';'), (std::vector<std::string>{""}));
  EXPECT_EQ(Utf8::Split("a--b", "--"), (std::vector<std::string>{"a", "b"}));
}

TEST(Utf8, TrimRemovesWhiteSpaceAtBothEnds) {
  // The trailing C2 A0 is a no-break space, so trimming covers more than ASCII blanks.
  EXPECT_EQ(Utf8::Trim(" \t\r\n x y \xC2\xA0"), "x y");
  EXPECT_EQ(Utf8::TrimStart("  x "), "x ");
  EXPECT_EQ(Utf8::TrimEnd("  x \xE3\x80\x80"), "  x");
  EXPECT_EQ(Utf8::Trim("   "), "");
}

TEST(Utf8, FirstNonTextFindsTheFirstByteOutsideUtf8OrAControlCharacter) {
  EXPECT_EQ(
      Utf8::FirstNonText("plain \t\r\n text, \xC3\xA9t\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x91\x91 \xEF\xBF\xBD"),
      Utf8::npos);
  EXPECT_EQ(Utf8::FirstNonText(""), Utf8::npos);
  // The explicit length keeps the zero byte and what follows; a plain literal would end at it.
  EXPECT_EQ(Utf8::FirstNonText(std::string("ab\0c", 4)), 2u);
  EXPECT_EQ(Utf8::FirstNonText("ab\x7F"), 2u);
  EXPECT_EQ(Utf8::FirstNonText("\x1B[0m"), 0u);
  EXPECT_EQ(Utf8::FirstNonText("ok\xFF"), 2u);         // never a UTF-8 byte
  // The offset is where the broken character starts, not where the input ends.
  EXPECT_EQ(Utf8::FirstNonText("ok\xC3"), 2u);         // cut inside a character
  EXPECT_EQ(Utf8::FirstNonText("\xC0\xAF"), 0u);       // an overlong form
  EXPECT_EQ(Utf8::FirstNonText("a\xED\xA0\x80"), 1u);  // a surrogate
}

}  // namespace
