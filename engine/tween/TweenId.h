#pragma once
// Identifier a tween is tagged with so it can be killed by id: a number (often
// an object's instance id) or a text. Ids of different kinds never match.
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace eng {

class TweenId {
 public:
  TweenId() = default;
  template <std::integral I>
  TweenId(I number) : value_(static_cast<std::int64_t>(number)) {}
  TweenId(const char* text) : value_(std::string(text ? text : "")) {}
  TweenId(std::string text) : value_(std::move(text)) {}

  bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenId& other) const = default;

 private:
  std::variant<std::monostate, std::int64_t, std::string> value_;
};

}  // namespace eng
