#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Walks a custom date/time format string. A backslash copies the next character as it stands, text in
// single or double quotes is copied without the quotes, and every other run of one repeated character
// is handed to `field(out, c, n)` (the character and the run's length), which appends what it stands for.
template <class Field>
std::string ExpandCustomFormat(std::string_view format, Field&& field) {
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '\\') {
      if (i + 1 < format.size()) out += format[i + 1];
      i += 2;
      continue;
    }
    if (c == '\'' || c == '"') {
      std::size_t end = format.find(c, i + 1);
      if (end == std::string_view::npos) end = format.size();
      out.append(format.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == c) ++n;
    field(out, c, n);
    i += n;
  }
  return out;
}

}  // namespace eng
