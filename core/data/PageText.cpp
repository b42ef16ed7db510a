#include "core/data/PageText.h"

#include "engine/serial/Csv.h"

std::vector<std::vector<std::string>> PageText::Split(std::string_view text) {
  // A leading UTF-8 byte order mark is not part of the first header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return eng::Csv::ParseRows(text);
}
