/*
 * Parsing is one pass over the text that builds a cell, a row and then the list of rows, and the
 * table form peels the first row off as headers. Rows keep their own lengths, so look-ups go
 * through a bounds check instead of padding. Formatting quotes each cell, which lets commas,
 * quotes and line breaks survive being parsed again.
 */
#include "engine/serial/Csv.h"

#include "engine/log/Log.h"

namespace eng {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only A to Z are folded, so bytes of non-ASCII letters must match exactly.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

int CsvTable::Column(std::string_view header) const {
  for (std::size_t i = 0; i < headers.size(); ++i)
    if (headers[i] == header) return static_cast<int>(i);
  return -1;
}

int CsvTable::ColumnIgnoreCase(std::string_view header) const {
  for (std::size_t i = 0; i < headers.size(); ++i)
    if (EqualsIgnoreCase(headers[i], header)) return static_cast<int>(i);
  return -1;
}

const std::string& CsvTable::Cell(std::size_t row, std::size_t column) const {
  static const std::string kEmpty;
  // A column of -1 from a failed header look-up converts to a huge index and also ends here. The
  // static string keeps the returned reference valid after the call.
  if (row >= rows.size() || column >= rows[row].size()) return kEmpty;
  return rows[row][column];
}

std::vector<CsvRow> Csv::ParseRows(std::string_view text, bool* unclosedQuote) {
  if (unclosedQuote) *unclosedQuote = false;
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string cell;
  bool lineHasContent = false;
  std::size_t i = 0;
  const std::size_t n = text.size();
  // Moved-from strings and vectors have unspecified contents, so both are cleared before reuse.
  // The flag, not the cell's length, decides whether a row is kept: a line holding only "" gives
  // one empty cell, and a lone comma gives two.
  auto endLine = [&] {
    if (lineHasContent) {
      row.push_back(std::move(cell));
      rows.push_back(std::move(row));
    }
    row.clear();
    cell.clear();
    lineHasContent = false;
  };
  while (i < n) {
    char c = text[i];
    // Quotes may open in mid-cell, since the text is appended to what the cell already has:
    // a"b,c"d becomes the single cell ab,cd.
    if (c == '"') {
      // Quoted part of a cell.
      lineHasContent = true;
      ++i;
      bool closed = false;
      while (i < n) {
        if (text[i] == '"') {
          // The bounds test makes a quote at the very end of the text a closing one.
          if (i + 1 < n && text[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        cell += text[i++];
      }
      if (!closed && unclosedQuote)
        *unclosedQuote = true;
      else if (!closed)
        Log::Warning("CSV: a quoted cell is not closed; it runs to the end of the text.");
    } else if (c == ',') {
      lineHasContent = true;
      row.push_back(std::move(cell));
      cell.clear();
      ++i;
    } else if (c == '\r' || c == '\n') {
      ++i;
      if (c == '\r' && i < n && text[i] == '\n') ++i;
      endLine();
    } else {
      lineHasContent = true;
      cell += c;
      ++i;
    }
  }
  // Stores a last line that has no line break; after a final break the flag is false and nothing
  // is added.
  endLine();
  return rows;
}

CsvTable Csv::Parse(std::string_view text) {
  CsvTable table;
  auto rows = ParseRows(text);
  if (rows.empty()) return table;
  table.headers = std::move(rows.front());
  table.rows.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
  return table;
}

std::string Csv::FormatRow(const CsvRow& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) out += ',';
    out += '"';
    for (char c : cells[i]) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

std::string Csv::Format(const std::vector<CsvRow>& rows, std::string_view lineEnd) {
  std::string out;
  for (const auto& r : rows) {
    // A row without cells becomes a blank line, which ParseRows skips.
    out += FormatRow(r);
    out += lineEnd;
  }
  return out;
}

}  // namespace eng
