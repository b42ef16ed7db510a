#include "core/data/PageText.h"

#include "engine/core/Utf8.h"
#include "engine/serial/Csv.h"

namespace {

// A leading UTF-8 byte order mark is not part of the first header.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

void Add(std::string& damage, const std::string& what) {
  damage += (damage.empty() ? "" : "; ") + what;
}

}  // namespace

std::vector<std::vector<std::string>> PageText::Split(std::string_view text) {
  return eng::Csv::ParseRows(WithoutByteOrderMark(text));
}

std::vector<std::vector<std::string>> PageText::Split(std::string_view text, std::string& damage) {
  text = WithoutByteOrderMark(text);
  damage.clear();
  if (const std::size_t at = eng::Utf8::FirstNonText(text); at != eng::Utf8::npos)
    Add(damage, "byte " + std::to_string(at) + " is not text");
  bool unclosed = false;
  auto lines = eng::Csv::ParseRows(text, &unclosed);
  if (lines.empty()) {
    Add(damage, "it holds no header and no rows");
  } else if (lines.size() == 1) {
    Add(damage, "it holds a header and no rows");
  }
  if (unclosed) Add(damage, "a quoted cell is not closed and runs to the end of the page");
  if (lines.size() > 1 && lines.back().size() < lines.front().size())
    Add(damage, "its last line has " + std::to_string(lines.back().size()) + " of the header's " +
                    std::to_string(lines.front().size()) + " cells, as a page cut short has");
  return lines;
}
