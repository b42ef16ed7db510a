/*
 * Holds the parts of page reading that do not depend on the row type. Read calls MatchHeaders once
 * for the header line, then IsSkipped for each further line before it creates a row.
 */
#include "core/data/PageReader.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsIdHeader(const std::string& header) {
  return header.size() == 2 && std::tolower(static_cast<unsigned char>(header[0])) == 'i' &&
         std::tolower(static_cast<unsigned char>(header[1])) == 'd';
}

bool IsBlankLine(const std::vector<std::string>& line) {
  return std::all_of(line.begin(), line.end(), [](const std::string& cell) { return cell.empty(); });
}

}  // namespace

PageReader::Layout PageReader::MatchHeaders(const std::vector<std::string>& headers,
                                            const std::vector<std::string>& fieldNames,
                                            const std::string& typeName) {
  Layout layout;
  layout.fieldOfColumn.assign(headers.size(), -1);
  for (std::size_t c = 0; c < headers.size(); ++c) {
    const std::string& header = headers[c];
    // Noted before the field lookup, so an id column counts even without a matching field: "ID"
    // against a field "Id" is ignored as data, yet its empty cells still skip lines.
    if (IsIdHeader(header)) layout.idColumns.push_back(static_cast<int>(c));
    if (header.empty()) continue;
    const auto it = std::find(fieldNames.begin(), fieldNames.end(), header);
    if (it == fieldNames.end()) {
      eng::Log::Warning("Header '" + header + "' match no field in " + typeName + " type");
      continue;
    }
    layout.fieldOfColumn[c] = static_cast<int>(it - fieldNames.begin());
  }
  return layout;
}

bool PageReader::IsSkipped(const std::vector<std::string>& line, const Layout& layout) {
  // A line with no cells at all is blank too, since all_of is true for an empty range.
  if (IsBlankLine(line)) return true;
  for (int c : layout.idColumns) {
    const auto column = static_cast<std::size_t>(c);
    // A line too short to reach the id column counts as having an empty id.
    if (column >= line.size() || line[column].empty()) return true;
  }
  return false;
}

void PageReader::ReportDamage(std::string_view pageName, const std::string& damage) {
  eng::Log::Error("Content page '" + std::string(pageName) + "' is damaged: " + damage +
                  "; the game goes on with the rows it could read");
}

void PageReader::ReportBadCell(std::string_view pageName, std::size_t lineNumber, const std::string& header,
                               const std::string& cell, const std::string& typeName) {
  eng::Log::Warning("Page '" + std::string(pageName) + "' line " + std::to_string(lineNumber) + ": cell '" +
                    cell + "' of column '" + header + "' is not a valid value for " + typeName +
                    "; the field stays 0");
}
