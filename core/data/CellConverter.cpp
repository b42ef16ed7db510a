/*
 * Turns cell text into typed values through overloads picked by the field's type. The numeric
 * overloads share two templates, one for integers and one for reals, which trim the cell, parse it
 * with std::from_chars and accept it only if the whole text was used. Text overloads cannot fail
 * and keep blanks. No state is kept between calls.
 */
#include "core/data/CellConverter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// Returns a view into the caller's text, so it must not outlive that text. A cell of blanks only
// becomes empty.
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
bool ParseInteger(std::string_view cell, T& out) {
  std::string_view text = TrimBlanks(cell);
  // std::from_chars does not accept a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters, as in "12a". A value outside the type's range sets
  // ec, so "300" fails for a std::uint8_t and leaves 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    out = T{};
    return false;
  }
  out = value;
  return true;
}

template <class T>
bool ParseReal(std::string_view cell, T& out) {
  std::string text(TrimBlanks(cell));
  // Works on a copy because the cell is read-only. "1,5" reads as 1.5, while "1,234.5" becomes
  // "1.234.5" and is rejected at the second point.
  std::replace(text.begin(), text.end(), ',', '.');
  std::string_view view = text;
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
  // std::from_chars also reads "inf" and "nan"; the finite check turns them down.
  if (view.empty() || ec != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) {
    out = T{};
    return false;
  }
  out = value;
  return true;
}

// The size test must come first, since std::equal reads b for the full length of a. The casts
// matter because std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool CellConverter::Convert(std::string_view cell, std::string& out) {
  out.assign(cell);
  return true;
}

bool CellConverter::Convert(std::string_view cell, std::optional<std::string>& out) {
  // An empty cell gives a present but empty string, not an empty optional.
  out = std::string(cell);
  return true;
}

bool CellConverter::Convert(std::string_view cell, eng::NetString& out) {
  out = std::string(cell);
  return true;
}

bool CellConverter::Convert(std::string_view cell, bool& out) {
  const std::string_view text = TrimBlanks(cell);
  // "false" and unreadable text such as "1" both leave false here; only the return value tells
  // them apart.
  out = false;
  if (SameLetters(text, "true")) {
    out = true;
    return true;
  }
  return SameLetters(text, "false");
}

bool CellConverter::Convert(std::string_view cell, std::uint8_t& out) {
  return ParseInteger(cell, out);
}
bool CellConverter::Convert(std::string_view cell, std::int16_t& out) {
  return ParseInteger(cell, out);
}
bool CellConverter::Convert(std::string_view cell, int& out) {
  return ParseInteger(cell, out);
}
bool CellConverter::Convert(std::string_view cell, long& out) {
  return ParseInteger(cell, out);
}
bool CellConverter::Convert(std::string_view cell, long long& out) {
  return ParseInteger(cell, out);
}
bool CellConverter::Convert(std::string_view cell, float& out) {
  return ParseReal(cell, out);
}
bool CellConverter::Convert(std::string_view cell, double& out) {
  return ParseReal(cell, out);
}

std::string_view CellConverter::Trim(std::string_view text) {
  return TrimBlanks(text);
}
bool CellConverter::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return SameLetters(a, b);
}
