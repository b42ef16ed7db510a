#pragma once
// The five cabinet posts.
#include <cstdint>
#include <string_view>

enum class MinisterType : std::int32_t {
  Economy = 0,
  Military = 1,
  Interior = 2,
  Diplomacy = 3,
  Religion = 4
};

// The member's name ("Economy" ... "Religion"); empty outside the enumeration.
constexpr std::string_view MinisterTypeName(MinisterType type) {
  switch (type) {
    case MinisterType::Economy:
      return "Economy";
    case MinisterType::Military:
      return "Military";
    case MinisterType::Interior:
      return "Interior";
    case MinisterType::Diplomacy:
      return "Diplomacy";
    case MinisterType::Religion:
      return "Religion";
  }
  return {};
}
