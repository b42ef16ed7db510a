#pragma once
// A spreadsheet page as comma-separated text split into lines of cells: cells
// may be enclosed in double quotes (commas and line breaks inside belong to the
// cell, a doubled quote is one quote, the enclosing quotes are dropped); lines
// end in CR LF, CR or LF. Malformed quoting never fails: an unclosed quote (logged) runs
// to the end of the text, characters after a closing quote stay in the cell.
#include <string>
#include <string_view>
#include <vector>

class PageText {
 public:
  static std::vector<std::vector<std::string>> Split(std::string_view text);
};
