#pragma once
// The fifteen languages of the game: index (dropdown position and stored
// index), code (names the language file and is stored), shown name (sent to
// analytics) and the device language that selects it on first launch.
#include <array>
#include <optional>
#include <string_view>

struct LanguageInfo {
  int index;
  std::string_view code;
  std::string_view shownName;
  std::string_view deviceLanguage;
};

inline constexpr std::array<LanguageInfo, 15> kLanguages = {{
    {0, "en", "English", "English"},
    {1, "es", "Spanish", "Spanish"},
    {2, "pt-BR", "Portuguese - Brazilian", "Portuguese"},
    {3, "fr", "French", "French"},
    {4, "de", "German", "German"},
    {5, "ja", "Japanese", "Japanese"},
    {6, "ko", "Korean", "Korean"},
    {7, "zh-CN", "Simplified Chinese", "ChineseSimplified"},
    {8, "tr", "Turkish", "Turkish"},
    {9, "ru", "Russian", "Russian"},
    {10, "it", "Italian", "Italian"},
    {11, "th", "Thai", "Thai"},
    {12, "vi", "Vietnamese", "Vietnamese"},
    {13, "hi", "Hindi", "Hindi"},
    {14, "id", "Bahasa Indonesia", "Indonesian"},
}};

// The row of a stored index; none outside 0..14.
inline const LanguageInfo* LanguageByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kLanguages.size())) return nullptr;
  return &kLanguages[static_cast<std::size_t>(index)];
}

inline const LanguageInfo* LanguageByCode(std::string_view code) {
  for (const LanguageInfo& l : kLanguages)
    if (l.code == code) return &l;
  return nullptr;
}
