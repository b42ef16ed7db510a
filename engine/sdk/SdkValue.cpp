/*
 * Turns an analytics value into text and names its type, both by the alternative the variant
 * currently holds.
 */
#include "engine/sdk/SdkValue.h"

#include <fmt/format.h>

namespace eng {

std::string SdkValueText(const SdkValue& value) {
  struct Visitor {
    std::string operator()(std::int32_t v) const { return fmt::format("{}", v); }
    std::string operator()(std::int64_t v) const { return fmt::format("{}", v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

const char* SdkValueType(const SdkValue& value) {
  // Indexed by the variant's alternative number, so the order must match SdkValue: a bool is
  // alternative 3, giving "bool".
  static constexpr const char* names[] = {"int", "long", "float", "bool", "string"};
  return names[value.index()];
}

}  // namespace eng
