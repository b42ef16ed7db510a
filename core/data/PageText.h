#pragma once
// A spreadsheet page as comma-separated text split into lines of cells: cells
// may be enclosed in double quotes (commas and line breaks inside belong to the
// cell, a doubled quote is one quote, the enclosing quotes are dropped); lines
// end in CR LF, CR or LF. Malformed quoting never fails: an unclosed quote runs
// to the end of the text, characters after a closing quote stay in the cell.
//
// A page the game reads holds a header line and rows. What is wrong with one
// (bytes that are not text, no header, no rows, an unclosed quote, a last line
// shorter than the header, as a page cut short leaves it) is described in
// `damage` ("" when nothing is); the lines are split all the same.
#include <string>
#include <string_view>
#include <vector>

class PageText {
 public:
  static std::vector<std::vector<std::string>> Split(std::string_view text);
  static std::vector<std::vector<std::string>> Split(std::string_view text, std::string& damage);
};
