/*
 * Checks how CSV content pages become typed rows. PageText splits the text into lines of cells and
 * words the damage it finds, PageReader matches the header to a RowSchema and fills an object per
 * row, and CellConverter turns single cells into numbers. Bad input is expected to give zeros,
 * defaults or log messages while reading goes on. Tests that look at messages create their
 * LogCapture before the read, since it has to be in place when the reader logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/CellConverter.h"
#include "core/data/ContainerFloatData.h"
#include "core/data/ContainerIntData.h"
#include "core/data/PageReader.h"
#include "core/data/PageText.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "engine/log/Log.h"

namespace {

struct SampleRow {
  std::string ID;
  int Count = 0;
  float Rate = 0.0f;
  double Amount = 0.0;
  bool Flag = false;
  std::string Note;
};

// Built on the first call and then shared. The first argument of Add is the header text a column
// must carry, and the member's type decides how its cells are converted.
const RowSchema<SampleRow>& Schema() {
  static const RowSchema<SampleRow> s = RowSchema<SampleRow>("SampleRow")
                                            .Add("ID", &SampleRow::ID)
                                            .Add("Count", &SampleRow::Count)
                                            .Add("Rate", &SampleRow::Rate)
                                            .Add("Amount", &SampleRow::Amount)
                                            .Add("Flag", &SampleRow::Flag)
                                            .Add("Note", &SampleRow::Note);
  return s;
}

TEST(PageText, QuotedCellsAndEveryLineEnding) {
  // The four lines end in CRLF, a lone CR, a lone LF and the end of the text. Inside quotes a
  // comma is content and a doubled quote stands for one.
  const auto lines = PageText::Split("\"a\",\"b,c\"\r\n\"1\",\"say \"\"hi\"\"\"\r\"x\"\ny");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"a", "b,c"}));
  EXPECT_EQ(lines[1], (std::vector<std::string>{"1", "say \"hi\""}));
  EXPECT_EQ(lines[2], (std::vector<std::string>{"x"}));
  EXPECT_EQ(lines[3], (std::vector<std::string>{"y"}));
}

TEST(PageText, MalformedQuotingNeverFails) {
  // An unclosed quote runs to the end; text after a closing quote stays in the cell.
  const auto open = PageText::Split("\"a\",\"never closed,\nstill\n");
  // The open quote takes in the comma and both line breaks, so a single line with two cells comes
  // back.
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0], (std::vector<std::string>{"a", "never closed,\nstill\n"}));
  const auto trailing = PageText::Split("\"ab\"cd,e");
  ASSERT_EQ(trailing.size(), 1u);
  EXPECT_EQ(trailing[0], (std::vector<std::string>{"abcd", "e"}));
  EXPECT_TRUE(PageText::Split("").empty());
  // The three bytes of the UTF-8 byte order mark have to go, or the first header would not compare
  // equal to its field name.
  EXPECT_EQ(PageText::Split("\xEF\xBB\xBF\"Id\"")[0][0], "Id");
}

TEST(PageText, WhatIsWrongWithADamagedPageIsDescribedAndItsLinesAreSplitAllTheSame) {
  struct Case {
    std::string text;
    const char* damage;  // "" when the page is sound
    std::size_t lines;
  };
  // Byte positions count from 0: the header line takes bytes 0 to 8, the first cell and its comma
  // 9 to 12 and the opening quote 13, so the bad byte is 14. Several findings are joined in the
  // order bytes, rows, quotes. The last text is given its length of 3 because the literal holds a
  // zero byte that would otherwise end it.
  const Case cases[] = {
      {"\"Id\",\"N\"\n\"a\",\"1\"\n", "", 2},
      {"\"Id\",\"N\"\n\"a\",\"1\"", "", 2},  // no line break after the last line
      {"\xEF\xBB\xBF\"Id\",\"N\"\r\n\"a\",\"\xC3\xA9\"\r\n", "", 2},
      {"", "it holds no header and no rows", 0},
      {"\n\r\n", "it holds no header and no rows", 0},
      {"\"Id\",\"N\"\n", "it holds a header and no rows", 1},
      {"\"Id\",\"N\"\n\"a\",\"1\"\n\"b\",\"2", "a quoted cell is not closed and runs to the end of the page",
       3},
      {"\"Id\",\"N\",\"M\"\n\"a\",\"1\",\"2\"\n\"b\",\"2\"",
       "its last line has 2 of the header's 3 cells, as a page cut short has", 3},
      {"\"Id\",\"N\"\n\"a\",\"\x01\"\n", "byte 14 is not text", 2},
      {"\"Id\",\"N\"\n\"a\",\"\xFF\"\n", "byte 14 is not text", 2},
      {std::string("\"I\0", 3),
       "byte 2 is not text; it holds a header and no rows; a quoted cell is not closed and runs to the "
       "end of the page",
       1},
  };
  for (const Case& c : cases) {
    // A stale value goes in so that the sound pages prove Split overwrites it with an empty
    // string.
    std::string damage = "left over";
    EXPECT_EQ(PageText::Split(c.text, damage).size(), c.lines) << c.text;
    EXPECT_EQ(damage, c.damage) << c.text;
  }
}

TEST(PageReader, ADamagedPageIsAnErrorNamingItAndItsRowsAreRead) {
  eng::LogCapture log;
  const auto rows =
      PageReader::Read("\"ID\",\"Count\"\n\"a\",\"1\"\n\"b\",\"2", Schema(), "tables/0/Sample.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->ID, "b");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log.Has(eng::LogLevel::Error,
                      "Content page 'tables/0/Sample.csv' is damaged: a quoted cell is not closed"));
  // The reader tells of the quote itself: the CSV layer's warning stays out.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST(PageReader, CapitalIdHeaderSkipsRowsWithoutAnId) {
  eng::LogCapture log;
  const auto rows =
      PageReader::Read("\"ID\",\"Count\"\n\"a\",\"1\"\n\"\",\"2\"\n\"c\",\"3\"\n", Schema(), "Sample");
  // The middle row is dropped for its empty ID, so index 1 holds the third data line.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->ID, "a");
  EXPECT_EQ(rows[1]->Count, 3);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST(PageReader, UnknownHeaderIsReportedOnceAndItsColumnIgnored) {
  eng::LogCapture log;
  // The third header is empty and its column is skipped silently, so Colour gives the one warning.
  // Counts 4 and 5 show that cells after the ignored columns still line up with their headers.
  const auto rows = PageReader::Read(
      "\"ID\",\"Colour\",\"\",\"Count\"\n\"a\",\"red\",\"x\",\"4\"\n\"b\",\"blue\",\"y\",\"5\"\n", Schema(),
      "Sample");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Count, 4);
  EXPECT_EQ(rows[1]->Count, 5);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "Header 'Colour' match no field in SampleRow type"));
}

TEST(PageReader, ConvertsByFieldTypeAndKeepsQuotedCommas) {
  eng::LogCapture log;
  // Blanks around a number are trimmed. The float cell "1,5" uses a comma as its decimal mark and
  // the double cell "2.25" a dot, and both are read.
  const auto rows = PageReader::Read(
      "\"ID\",\"Count\",\"Rate\",\"Amount\",\"Flag\",\"Note\"\r\n"
      "\"a\",\" 7 \",\"1,5\",\"2.25\",\"True\",\"one, two\"\r\n",
      Schema(), "Sample");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Count, 7);
  EXPECT_FLOAT_EQ(rows[0]->Rate, 1.5f);
  EXPECT_DOUBLE_EQ(rows[0]->Amount, 2.25);
  EXPECT_TRUE(rows[0]->Flag);
  EXPECT_EQ(rows[0]->Note, "one, two");
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST(PageReader, UnconvertibleAndMissingCellsGiveZero) {
  eng::LogCapture log;
  // "4.5" is no int, "fast" no float and "yes" no bool. Row b stops after Count, so its other
  // fields are zero without a warning, and the blank line at the end adds no row.
  const auto rows = PageReader::Read(
      "\"ID\",\"Count\",\"Rate\",\"Amount\",\"Flag\"\n\"a\",\"4.5\",\"fast\",\"\",\"yes\"\n\"b\",\"3\"\n\n",
      Schema(), "Sample");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Count, 0);
  EXPECT_FLOAT_EQ(rows[0]->Rate, 0.0f);
  EXPECT_DOUBLE_EQ(rows[0]->Amount, 0.0);
  EXPECT_FALSE(rows[0]->Flag);
  EXPECT_EQ(rows[1]->Count, 3);
  EXPECT_FLOAT_EQ(rows[1]->Rate, 0.0f);
  // The three unreadable cells are reported; the empty one is not.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
  EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "cell 'fast' of column 'Rate'"));
}

TEST(PageReader, HeaderOnlyOrEmptyPageGivesNoRows) {
  EXPECT_TRUE(PageReader::Read("\"ID\",\"Count\"\n", Schema()).empty());
  EXPECT_TRUE(PageReader::Read("", Schema()).empty());
}

struct OwnerRow {
  std::string Id;
  KingdomFamily Family = KingdomFamily::DERADUR;
};

TEST(PageReader, EnumerationsByMemberNameIgnoringCase) {
  eng::LogCapture log;
  const RowSchema<OwnerRow> schema = RowSchema<OwnerRow>("OwnerRow")
                                         .Add("Id", &OwnerRow::Id)
                                         .AddEnum("Family", &OwnerRow::Family, &KingdomFamilyName);
  const auto rows =
      PageReader::Read("\"Id\",\"Family\"\n\"a\",\"free_land\"\n\"b\",\"Nowhere\"\n", schema, "Owners");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Family, KingdomFamily::FREE_LAND);
  // An unknown name does not cost the row: the field ends up as DERADUR, which is also its initial
  // value.
  EXPECT_EQ(rows[1]->Family, KingdomFamily::DERADUR);
  EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "cell 'Nowhere' of column 'Family'"));
}

TEST(CellConverter, IntegersRejectFractionsAndOverflow) {
  // Starts at 9 so that the 0 below proves a failed conversion clears the target instead of
  // leaving it alone.
  int i = 9;
  EXPECT_FALSE(CellConverter::Convert("1.0", i));
  EXPECT_EQ(i, 0);
  EXPECT_TRUE(CellConverter::Convert("-12", i));
  EXPECT_EQ(i, -12);
  // Above the 32-bit maximum of 2147483647, so it is refused rather than wrapped, while long long
  // holds it.
  EXPECT_FALSE(CellConverter::Convert("3000000000", i));
  long long big = 0;
  EXPECT_TRUE(CellConverter::Convert("3000000000", big));
  EXPECT_EQ(big, 3000000000LL);
  double d = 1;
  EXPECT_TRUE(CellConverter::Convert("1e3", d));
  EXPECT_DOUBLE_EQ(d, 1000.0);
  // A comma is not taken as a thousands separator. The 1000 left in d by the conversion before is
  // replaced by 0.
  EXPECT_FALSE(CellConverter::Convert("1,000.5", d));
  EXPECT_DOUBLE_EQ(d, 0.0);
}

}  // namespace
