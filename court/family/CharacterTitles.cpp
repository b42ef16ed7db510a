#include "court/family/CharacterTitles.h"

#include <array>

#include "core/util/Utility.h"

namespace {

constexpr std::array<std::string_view, 7> kManNames = {"NONE",  "KNIGHT", "LORD", "HIGH_LORD",
                                                       "BARON", "DUKE",   "KING"};
constexpr std::array<std::string_view, 7> kWomanNames = {"NONE",     "DAME",    "LADY", "HIGH_LADY",
                                                         "BARONESS", "DUCHESS", "QUEEN"};
constexpr std::array<std::string_view, 6> kTypeNames = {"King",     "Economy",   "Military",
                                                        "Interior", "Diplomacy", "Religion"};

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, long index) {
  return index >= 0 && index < static_cast<long>(N) ? names[static_cast<std::size_t>(index)]
                                                    : std::string_view{};
}

template <class E, std::size_t N>
std::vector<E> Values() {
  std::vector<E> v;
  for (std::size_t i = 0; i < N; ++i) v.push_back(static_cast<E>(i));
  return v;
}

}  // namespace

std::string_view TitleName(ManCharacterTitle title) {
  return NameAt(kManNames, static_cast<long>(title));
}

std::string_view TitleName(WomanCharacterTitle title) {
  return NameAt(kWomanNames, static_cast<long>(title));
}

std::string_view TitleTypeName(TitleType type) {
  return NameAt(kTypeNames, static_cast<long>(type));
}

const std::vector<ManCharacterTitle>& EnumValues<ManCharacterTitle>::All() {
  static const std::vector<ManCharacterTitle> values = Values<ManCharacterTitle, kManNames.size()>();
  return values;
}

const std::vector<WomanCharacterTitle>& EnumValues<WomanCharacterTitle>::All() {
  static const std::vector<WomanCharacterTitle> values = Values<WomanCharacterTitle, kWomanNames.size()>();
  return values;
}

const std::vector<TitleType>& EnumValues<TitleType>::All() {
  static const std::vector<TitleType> values = Values<TitleType, kTypeNames.size()>();
  return values;
}

int RandomNonRulerTitle(bool isMale) {
  int title = kRulerTitle;
  while (title == kRulerTitle)
    title = isMale ? static_cast<int>(Utility::GetRandomEnum<ManCharacterTitle>())
                   : static_cast<int>(Utility::GetRandomEnum<WomanCharacterTitle>());
  return title;
}
