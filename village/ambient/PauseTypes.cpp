/*
 * Turns the two incident enums into names and back, with one constexpr table for each enum so that
 * both directions share a spelling. The public functions only choose the table; the templates
 * NameOf and Parse search it from the front.
 */
#include "village/ambient/PauseTypes.h"

#include <array>
#include <utility>

namespace {

// The count is part of the type, so a new kind needs a larger count as well as a row. Without a
// row it is named "?" and cannot be parsed.
constexpr std::array<std::pair<PauseUnitTypes, std::string_view>, 4> kUnitNames{{
    {PauseUnitTypes::CarriageCart, "CarriageCart"},
    {PauseUnitTypes::Farmer, "Farmer"},
    {PauseUnitTypes::Woodcutter, "Woodcutter"},
    {PauseUnitTypes::Miner, "Miner"},
}};

constexpr std::array<std::pair<PauseTypes, std::string_view>, 3> kPauseNames{{
    {PauseTypes::Sleep, "Sleep"},
    {PauseTypes::Food, "Food"},
    {PauseTypes::Crash, "Crash"},
}};

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
  for (const auto& [e, name] : names)
    if (e == value) return name;
  return "?";
}

template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::pair<E, std::string_view>, N>& names, std::string_view text) {
  // The match is exact, case included: "Sleep" is found, "sleep" gives nullopt.
  for (const auto& [e, name] : names)
    if (name == text) return e;
  return std::nullopt;
}

}  // namespace

std::string_view PauseUnitTypeName(PauseUnitTypes type) {
  return NameOf(kUnitNames, type);
}

std::optional<PauseUnitTypes> ParsePauseUnitType(std::string_view name) {
  return Parse(kUnitNames, name);
}

std::string_view PauseTypeName(PauseTypes type) {
  return NameOf(kPauseNames, type);
}

std::optional<PauseTypes> ParsePauseType(std::string_view name) {
  return Parse(kPauseNames, name);
}
