#pragma once
// The noble titles of men and women (the saved TitleID is their number) and
// the badge kinds shown above a member.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/util/EnumValues.h"

enum class ManCharacterTitle : std::int32_t { NONE = 0, KNIGHT, LORD, HIGH_LORD, BARON, DUKE, KING };
enum class WomanCharacterTitle : std::int32_t { NONE = 0, DAME, LADY, HIGH_LADY, BARONESS, DUCHESS, QUEEN };

// The crown's title number (KING, QUEEN).
inline constexpr int kRulerTitle = 6;

enum class TitleType : std::uint8_t {
  King = 0,
  Economy = 1,
  Military = 2,
  Interior = 3,
  Diplomacy = 4,
  Religion = 5
};

// The member's name, e.g. "HIGH_LORD"; empty outside the enumeration.
std::string_view TitleName(ManCharacterTitle title);
std::string_view TitleName(WomanCharacterTitle title);
std::string_view TitleTypeName(TitleType type);

// A random title of the sex's list other than the crown's (KING or QUEEN).
int RandomNonRulerTitle(bool isMale);

template <>
struct EnumValues<ManCharacterTitle> {
  static const std::vector<ManCharacterTitle>& All();
};
template <>
struct EnumValues<WomanCharacterTitle> {
  static const std::vector<WomanCharacterTitle>& All();
};
template <>
struct EnumValues<TitleType> {
  static const std::vector<TitleType>& All();
};
