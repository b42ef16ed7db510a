/*
 * Pins down how CSV text becomes rows of string cells and back. Parse takes the first row as
 * headers, ParseRows returns the rows as they stand, and Format writes text that ParseRows turns
 * into the same rows again.
 */
#include "engine/serial/Csv.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

using eng::Csv;
using eng::CsvRow;

TEST(Csv, ReadsQuotedCellsAsTheSpreadsheetDeliversThem) {
  auto table = Csv::Parse(
      "\"Id\",\"Value\",\"\"\r\n"
      "\"ConquerMultiplier_1\",\"1,5\",\"\"\r\n"
      "\"Say \"\"hi\"\"\",\"two\nlines\",\"x\"\r\n");
  EXPECT_EQ(table.headers, (CsvRow{"Id", "Value", ""}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0], (CsvRow{"ConquerMultiplier_1", "1,5", ""}));
  EXPECT_EQ(table.rows[1], (CsvRow{"Say \"hi\"", "two\nlines", "x"}));
  EXPECT_EQ(table.Column("Value"), 1);
  EXPECT_EQ(table.Column("value"), -1);
  EXPECT_EQ(table.ColumnIgnoreCase("ID"), 0);
  EXPECT_EQ(table.Cell(0, 1), "1,5");
  // A column or row past the end reads as an empty cell and does not fail.
  EXPECT_EQ(table.Cell(0, 9), "");
  EXPECT_EQ(table.Cell(5, 0), "");
}

TEST(Csv, AcceptsEveryLineEnding) {
  const std::vector<CsvRow> expected = {{"a", "b"}, {"1", "2"}, {"3", "4"}};
  for (const char* text :
       {"\"a\",\"b\"\r\n\"1\",\"2\"\r\n\"3\",\"4\"", "\"a\",\"b\"\r\"1\",\"2\"\r\"3\",\"4\"\r",
        "\"a\",\"b\"\n\"1\",\"2\"\n\"3\",\"4\"\n", "a,b\r\n1,2\n3,4\r"})
    EXPECT_EQ(Csv::ParseRows(text), expected) << text;
}

TEST(Csv, EmptyCellsAndBlankLines) {
  // The blank line gives no row at all, while the line with a lone comma gives two empty cells.
  EXPECT_EQ(Csv::ParseRows("a,,c\n\n,\n"), (std::vector<CsvRow>{{"a", "", "c"}, {"", ""}}));
  EXPECT_TRUE(Csv::ParseRows("").empty());
  EXPECT_TRUE(Csv::Parse("").headers.empty());
  EXPECT_EQ(Csv::Parse("\"Id\"").rows.size(), 0u);
}

TEST(Csv, UnclosedQuoteRunsToTheEndWithAWarning) {
  eng::LogCapture logs;
  // Inside the open quote the comma and the line break are plain text, so the rest of the input
  // becomes one cell.
  EXPECT_EQ(Csv::ParseRows("\"a\",\"b,\nc"), (std::vector<CsvRow>{{"a", "b,\nc"}}));
  EXPECT_TRUE(logs.Has(eng::LogLevel::Warning, "not closed"));
}

TEST(Csv, FormatQuotesEveryCellAndReadsBack) {
  const std::vector<CsvRow> rows = {{"Key", "English"}, {"HELLO", "Hello, \"friend\""}, {"", "a\r\nb"}};
  std::string text = Csv::Format(rows);
  // 17 characters are the whole header line: 5 for the quoted Key, 1 comma, 9 for the quoted
  // English and 2 for the line end.
  EXPECT_EQ(text.substr(0, 17), "\"Key\",\"English\"\r\n");
  EXPECT_EQ(Csv::ParseRows(text), rows);
}

}  // namespace
