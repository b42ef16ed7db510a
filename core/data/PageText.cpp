#include "core/data/PageText.h"

std::vector<std::vector<std::string>> PageText::Split(std::string_view text) {
  // A leading UTF-8 byte order mark is not part of the first header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> line;
  std::string cell;
  bool inQuotes = false;
  bool lineHasContent = false;
  const auto endCell = [&] {
    line.push_back(std::move(cell));
    cell.clear();
  };
  const auto endLine = [&] {
    endCell();
    lines.push_back(std::move(line));
    line.clear();
    lineHasContent = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell.push_back('"');
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        cell.push_back(c);
      }
      continue;
    }
    if (c == '"') {
      inQuotes = true;
      lineHasContent = true;
    } else if (c == ',') {
      endCell();
      lineHasContent = true;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endLine();
    } else {
      cell.push_back(c);
      lineHasContent = true;
    }
  }
  if (lineHasContent || !cell.empty() || !line.empty()) endLine();
  return lines;
}
