/*
 * Turns numbers and composite strings into text without using the C++ locale. Default text takes
 * the shortest digits that read back to the same value, while fixed, grouped and custom formats
 * share one exact decimal rounding step. A composite string is scanned once from left to right,
 * and each item's argument goes by its stored type to the integer or the floating path. No state
 * is kept between calls, and a reported format problem still yields text.
 */
#include "engine/core/CompatFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace eng {
namespace {

// The exact decimal expansion of |v| rounded half away from zero to
// `decimals` fraction digits: integer digits and fraction digits.
struct Digits {
  std::string whole;
  std::string frac;
  bool IsZero() const {
    return whole.find_first_not_of('0') == std::string::npos &&
           frac.find_first_not_of('0') == std::string::npos;
  }
};

// Looks at the full decimal expansion, so the first dropped digit alone decides: 2.5 to 0 decimals
// gives 3, while 1.005 to 2 gives 1.00 because the stored double lies just below 1.005. The sign
// is dropped and callers put it back. Needs a finite v and decimals of at least 0.
Digits RoundAway(double v, int decimals) {
  v = std::fabs(v);
  // 1100 fraction digits hold every double exactly (the smallest needs 1074).
  std::string buf(1500, '\0');
  // The largest double has 309 integer digits, which with the point and 1100 fraction digits makes
  // 1410 characters, so the buffer is large enough.
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 1100);
  buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
  auto dot = buf.find('.');
  Digits d{buf.substr(0, dot), dot == std::string::npos ? std::string() : buf.substr(dot + 1)};
  auto n = static_cast<std::size_t>(decimals);
  // Must be read before the resize cuts this digit off.
  bool up = d.frac.size() > n && d.frac[n] >= '5';
  d.frac.resize(n, '0');
  if (up) {
    // Joined so that a carry can cross the point: 9.96 to 1 decimal gives "99", then "00", then
    // "100", split again into 10 and 0.
    std::string all = d.whole + d.frac;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[static_cast<std::size_t>(i)] == '9') {
        all[static_cast<std::size_t>(i)] = '0';
      } else {
        ++all[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) all.insert(all.begin(), '1');
    d.whole = all.substr(0, all.size() - n);
    d.frac = all.substr(all.size() - n);
  }
  return d;
}

std::string Group(const std::string& whole) {
  std::string out;
  int count = 0;
  for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
    if (count && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  return out;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v > 0 ? "Infinity" : "-Infinity";
}

// Shortest round-trip digits laid out the platform's way: scientific when the
// decimal exponent reaches past max(digit count, precision) or below -5.
template <class F>
std::string Shortest(F v, int precision) {
  if (!std::isfinite(v)) return NonFinite(static_cast<double>(v));
  // Negative zero keeps its sign here, unlike in the fixed and custom formats.
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, res.ptr);
  bool negative = s.front() == '-';
  if (negative) s.erase(s.begin());
  auto e = s.find('e');
  int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits = s.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // drop the point
  int count = static_cast<int>(digits.size());
  int scale = exponent + 1;  // digits before the point
  std::string out = negative ? "-" : "";
  int maxDigits = count > precision ? count : precision;
  // As floats, 1e7 has scale 8, above 7, and prints 1E+07. 0.0001 has scale -3 and stays plain,
  // while 0.00001 has scale -4 and turns scientific.
  if (scale > maxDigits || scale < -3) {
    out += digits.substr(0, 1);
    if (count > 1) out += "." + digits.substr(1);
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
  } else if (scale <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
  } else if (scale >= count) {
    out += digits + std::string(static_cast<std::size_t>(scale - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(scale)) + "." +
           digits.substr(static_cast<std::size_t>(scale));
  }
  return out;
}

// Reads the precision digits of a standard format ("F2" → 2); -1 when absent,
// -2 when they are not digits.
int PrecisionOf(std::string_view format) {
  if (format.size() <= 1) return -1;
  int p = 0;
  for (char c : format.substr(1)) {
    if (c < '0' || c > '9') return -2;
    p = p * 10 + (c - '0');
    // Caps the result and keeps p from overflowing on a long digit run.
    if (p > 99) return 99;
  }
  return p;
}

// Text before the first placeholder and after the last is copied as it stands; the part between
// sets the digit counts and grouping. With "#,##0.0#", 1234.5 gives 1,234.5.
std::string Custom(double v, std::string_view pattern) {
  std::size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(pattern);
  std::size_t last = pattern.find_last_of("0#.,");
  std::string prefix(pattern.substr(0, first));
  std::string suffix(pattern.substr(last + 1));
  std::string_view body = pattern.substr(first, last - first + 1);
  // Scaled before rounding, so 0.256 with "0%" gives 26%.
  if (prefix.find('%') != std::string::npos || suffix.find('%') != std::string::npos) v *= 100.0;
  std::size_t point = body.find('.');
  std::string_view intPart = body.substr(0, point);
  std::string_view fracPart = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  int minInt = 0;
  bool grouping = false;
  bool seenZero = false;
  for (char c : intPart) {
    if (c == '0') seenZero = true;
    if (c == '0' || (c == '#' && seenZero)) ++minInt;
    if (c == ',') grouping = true;
  }
  // A trailing ',' in the integer part scales by 1000 on the platform; not used here.
  int maxFrac = 0, minFrac = 0;
  for (char c : fracPart) {
    if (c == '0' || c == '#') ++maxFrac;
    if (c == '0') minFrac = maxFrac;
  }
  Digits d = RoundAway(v, maxFrac);
  // Judged after rounding, so -0.04 with "0.0" gives 0.0 without a minus.
  bool negative = v < 0 && !d.IsZero();
  std::string whole = d.whole;
  // An all-zero whole part becomes empty here, and only minInt brings zeros back: 0.5 with "#.##"
  // gives .5.
  whole.erase(0, whole.find_first_not_of('0'));
  while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
  // Comes after the padding so that added zeros are grouped too: 5 with "0,000" gives 0,005.
  if (grouping) whole = Group(whole);
  std::string frac = d.frac;
  while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
  std::string out = negative ? "-" : "";
  out += prefix + whole;
  if (!frac.empty()) out += "." + frac;
  out += suffix;
  return out;
}

}  // namespace

// The 7 only sets where scientific form may start. Digits are not cut to it, so a float that needs
// nine of them prints all nine.
std::string CompatFormat::Float(float v) {
  return Shortest(v, 7);
}
std::string CompatFormat::Double(double v) {
  return Shortest(v, 15);
}

std::string CompatFormat::Fixed(double v, int decimals) {
  if (!std::isfinite(v)) return NonFinite(v);
  if (decimals < 0) decimals = 0;
  Digits d = RoundAway(v, decimals);
  std::string out = (v < 0 && !d.IsZero()) ? "-" : "";
  out += d.whole;
  if (decimals > 0) out += "." + d.frac;
  return out;
}

// A known letter followed by nothing or by digits alone is a standard format; other text, such as
// "0.0", falls through to Custom. Values that are not finite ignore the format.
std::string CompatFormat::Number(double v, std::string_view format, bool isFloat) {
  if (!std::isfinite(v)) return NonFinite(v);
  // Narrowing back to float prints 0.1f as 0.1 instead of the longer digits of its double value.
  auto defaultText = [&] { return isFloat ? Float(static_cast<float>(v)) : Double(v); };
  if (format.empty()) return defaultText();
  char kind = format.front();
  int precision = PrecisionOf(format);
  if (precision != -2 && std::string_view("FfNnGgRrDd").find(kind) != std::string_view::npos) {
    switch (kind) {
      case 'F':
      case 'f':
        return Fixed(v, precision < 0 ? 2 : precision);
      case 'N':
      case 'n': {
        int decimals = precision < 0 ? 2 : precision;
        Digits d = RoundAway(v, decimals);
        std::string out = (v < 0 && !d.IsZero()) ? "-" : "";
        out += Group(d.whole);
        if (decimals > 0) out += "." + d.frac;
        return out;
      }
      case 'D':
      case 'd':
        Log::Error(fmt::format("CompatFormat: format \"{}\" needs an integer.", format));
        return defaultText();
      default:
        return defaultText();
    }
  }
  return Custom(v, format);
}

std::string CompatFormat::Integer(std::int64_t v, std::string_view format) {
  if (format.empty()) return std::to_string(v);
  char kind = format.front();
  int precision = PrecisionOf(format);
  if ((kind == 'D' || kind == 'd') && precision != -2) {
    // Negating as unsigned gives the smallest int64 its magnitude, which a signed negation cannot
    // hold. The sign is not counted in the padding: -5 with "D3" gives -005.
    std::string digits =
        std::to_string(v < 0 ? 0ull - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
    while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
    return (v < 0 ? "-" : "") + digits;
  }
  if ((kind == 'G' || kind == 'g' || kind == 'R' || kind == 'r') && precision != -2) return std::to_string(v);
  return Number(static_cast<double>(v), format);
}

std::string CompatFormat::ArgText(const Arg& arg, std::string_view format) {
  struct Visitor {
    std::string_view format;
    std::string operator()(std::int64_t v) const { return Integer(v, format); }
    std::string operator()(std::uint64_t v) const {
      return format.empty() ? std::to_string(v) : Number(static_cast<double>(v), format);
    }
    std::string operator()(float v) const { return Number(v, format, true); }
    std::string operator()(double v) const { return Number(v, format); }
    std::string operator()(std::string_view v) const { return std::string(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
  };
  return std::visit(Visitor{format}, arg.value);
}

std::string CompatFormat::FormatList(std::string_view composite, const std::vector<Arg>& args) {
  std::string out;
  std::size_t i = 0;
  while (i < composite.size()) {
    char c = composite[i];
    if (c == '}') {
      out += '}';
      i += (i + 1 < composite.size() && composite[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < composite.size() && composite[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    std::size_t close = composite.find('}', i);
    if (close == std::string_view::npos) {
      Log::Error(fmt::format("CompatFormat: unclosed item in \"{}\".", composite));
      out.append(composite.substr(i));
      break;
    }
    std::string_view item = composite.substr(i + 1, close - i - 1);
    std::string_view format;
    // The colon is cut first so that a comma inside the format, as in "{0:#,##0}", is not taken
    // for an alignment.
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      format = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int alignment = 0;
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      std::string_view a = item.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      std::from_chars(a.data(), a.data() + a.size(), alignment);
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    std::size_t index = 0;
    auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
    // The index must fill the whole item, so "{0x}" is copied unchanged like an index past the
    // arguments.
    if (ec != std::errc() || ptr != item.data() + item.size() || index >= args.size()) {
      Log::Error(fmt::format("CompatFormat: item {{{}}} of \"{}\" has no argument.", item, composite));
      out.append(composite.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    std::string text = ArgText(args[index], format);
    // A width in bytes; longer text is not cut. A positive alignment pads on the left, a negative
    // one on the right.
    std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    if (text.size() < width) {
      if (alignment > 0)
        text.insert(0, width - text.size(), ' ');
      else
        text.append(width - text.size(), ' ');
    }
    out += text;
    i = close + 1;
  }
  return out;
}

}  // namespace eng
