#pragma once
// Comma-separated text as the spreadsheet service delivers a page: cells in
// double quotes (a doubled quote inside stands for one quote; commas and line
// breaks inside quotes belong to the cell), lines ending in CR LF, CR or LF,
// the first line holding the headers. Unquoted cells are read as they stand.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using CsvRow = std::vector<std::string>;

struct CsvTable {
  CsvRow headers;
  std::vector<CsvRow> rows;

  // Index of the header with exactly this name, -1 when none.
  int Column(std::string_view header) const;
  // Index of the header matching in any ASCII letter case, -1 when none.
  int ColumnIgnoreCase(std::string_view header) const;
  // The cell, or an empty text when the row is shorter.
  const std::string& Cell(std::size_t row, std::size_t column) const;
};

class Csv {
 public:
  // Every line as a list of cells. Lines with no characters are skipped. An
  // unterminated quote runs to the end of the text: it is logged as a
  // warning, or, when `unclosedQuote` is given, told there (true) instead.
  static std::vector<CsvRow> ParseRows(std::string_view text, bool* unclosedQuote = nullptr);
  // First line = headers, the rest = rows.
  static CsvTable Parse(std::string_view text);

  // Every cell in quotes (inner quotes doubled), cells joined with commas.
  static std::string FormatRow(const CsvRow& cells);
  static std::string Format(const std::vector<CsvRow>& rows, std::string_view lineEnd = "\r\n");
};

}  // namespace eng
