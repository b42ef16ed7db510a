#pragma once
// Turns the text of one spreadsheet page into rows of a row type. The first
// line holds the headers; each further line becomes one new row. A header is
// matched to the field of exactly that name; empty headers are ignored and a
// header without a field is reported once and its column ignored. When a
// header reads "id" in any letter case, lines with an empty cell there are
// skipped. Blank lines are skipped; missing cells leave their fields at zero.
// A damaged page (PageText) is an error naming it; its rows are read all the same.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/PageText.h"
#include "core/data/RowSchema.h"
#include "engine/log/Log.h"

class PageReader {
 public:
  template <class T>
  static std::vector<std::shared_ptr<T>> Read(std::string_view text, const RowSchema<T>& schema,
                                              std::string_view pageName = {});

  // Column layout shared by every row type (non-template part of Read).
  struct Layout {
    std::vector<int> fieldOfColumn;  // index into the schema's fields, -1 = ignored
    std::vector<int> idColumns;      // columns whose header reads "id" in any case
  };
  static Layout MatchHeaders(const std::vector<std::string>& headers,
                             const std::vector<std::string>& fieldNames, const std::string& typeName);
  static bool IsSkipped(const std::vector<std::string>& line, const Layout& layout);
  static void ReportDamage(std::string_view pageName, const std::string& damage);
  static void ReportBadCell(std::string_view pageName, std::size_t lineNumber, const std::string& header,
                            const std::string& cell, const std::string& typeName);
};

template <class T>
std::vector<std::shared_ptr<T>> PageReader::Read(std::string_view text, const RowSchema<T>& schema,
                                                 std::string_view pageName) {
  std::vector<std::shared_ptr<T>> rows;
  std::string damage;
  const auto lines = PageText::Split(text, damage);
  if (!damage.empty()) ReportDamage(pageName, damage);
  if (lines.empty()) return rows;
  std::vector<std::string> fieldNames;
  for (const auto& f : schema.Fields()) fieldNames.push_back(f.name);
  const Layout layout = MatchHeaders(lines.front(), fieldNames, schema.TypeName());
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const auto& line = lines[n];
    if (IsSkipped(line, layout)) continue;
    auto row = std::make_shared<T>();
    const std::size_t columns = std::min(line.size(), layout.fieldOfColumn.size());
    for (std::size_t c = 0; c < columns; ++c) {
      const int f = layout.fieldOfColumn[c];
      if (f < 0) continue;
      const auto& field = schema.Fields()[static_cast<std::size_t>(f)];
      if (!field.set(*row, line[c]) && !line[c].empty()) {
        ReportBadCell(pageName, n + 1, field.name, line[c], schema.TypeName());
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}
