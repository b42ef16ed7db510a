#pragma once
// Conversion of one spreadsheet cell into a row field, by the field's type:
// text unchanged; integers and bools by ordinary parsing (surrounding blanks
// and a leading sign allowed); floats and doubles after every comma became a
// point, read with the point as decimal separator. A cell that cannot be
// converted gives false and the field its zero value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/NetString.h"

class CellConverter {
 public:
  static bool Convert(std::string_view cell, std::string& out);
  static bool Convert(std::string_view cell, std::optional<std::string>& out);
  static bool Convert(std::string_view cell, eng::NetString& out);
  static bool Convert(std::string_view cell, bool& out);
  static bool Convert(std::string_view cell, std::uint8_t& out);
  static bool Convert(std::string_view cell, std::int16_t& out);
  static bool Convert(std::string_view cell, int& out);
  static bool Convert(std::string_view cell, long& out);
  static bool Convert(std::string_view cell, long long& out);
  static bool Convert(std::string_view cell, float& out);
  static bool Convert(std::string_view cell, double& out);

  static std::string_view Trim(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};
