#pragma once
// Culture-invariant number text as the game's platform writes it: default
// (shortest round-trip) float text, standard formats "F2", "N0", "D2", "G",
// custom patterns "0.0", "00", "#.##", and composite "{0:F1} / {1}" formatting.
// Midpoints round away from zero, as the platform's formatting does.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace eng {

class CompatFormat {
 public:
  // Shortest text that reads back to the same value: 0.1f → "0.1", 1e7f →
  // "1E+07", 0.00001 → "1E-05", NaN → "NaN", infinities → "Infinity"/"-Infinity".
  static std::string Float(float v);
  static std::string Double(double v);
  // "F<decimals>": fixed point, rounded half away from zero on the exact value.
  static std::string Fixed(double v, int decimals);
  // A numeric format string: "" / "G" (default text), "F" / "Fn", "N" / "Nn"
  // (thousands separated by ','), "D" / "Dn" (integers, at least n digits),
  // or a custom pattern of '0', '#', '.', ',' and literal characters.
  static std::string Number(double v, std::string_view format, bool isFloat = false);
  static std::string Integer(std::int64_t v, std::string_view format = {});

  // One argument of a composite format. Text arguments refer to the caller's
  // text, which must outlive the formatting call (as it does in Format(...)).
  struct Arg {
    std::variant<std::int64_t, std::uint64_t, float, double, std::string_view, bool> value;
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Arg(T v) {
      if constexpr (std::is_signed_v<T>)
        value = static_cast<std::int64_t>(v);
      else
        value = static_cast<std::uint64_t>(v);
    }
    Arg(bool v) : value(v) {}
    Arg(float v) : value(v) {}
    Arg(double v) : value(v) {}
    Arg(const std::string& v) : value(std::string_view(v)) {}
    Arg(std::string_view v) : value(v) {}
    Arg(const char* v) : value(std::string_view(v)) {}
  };
  // "{index[,alignment][:format]}" items, "{{" and "}}" for braces. An index
  // without an argument or a malformed item is logged and written as it stands.
  static std::string FormatList(std::string_view composite, const std::vector<Arg>& args);
  template <class... A>
  static std::string Format(std::string_view composite, const A&... args) {
    return FormatList(composite, std::vector<Arg>{Arg(args)...});
  }
  // Text of one argument with a format ("" = default text).
  static std::string ArgText(const Arg& arg, std::string_view format);
};

}  // namespace eng
