#pragma once
// The technology panel's cards as the designer writes them, read from
// content/village/Technology.json:
//   {"tabs": {"income": [{"id": "Income1", "level": 1, "description": "UI_TECH_INCOME_1",
//                         "price": 5000, "requires": "", "effect": "IncomePerSec", "amount": 5}, ...],
//             "population": [...], "military": [...]}}
// "description" is the language key of the card's text and the save key of
// its purchase; "requires" names the id of the prerequisite card (any tab);
// "effect" is "IncomePerSec", "PopulationPerSec" or "AttackChance", raised by
// "amount" percent. A card that cannot be read (no id or description, an id
// used twice, a negative price, an unknown effect or prerequisite) is
// reported and left out; a missing or broken file leaves the panel empty.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TechnologyCard {
  enum class Effect { IncomePerSec, PopulationPerSec, AttackChance };
  std::string id;
  int level = 0;
  std::string description;
  float price = 0;
  std::string prerequisite;  // "requires"
  Effect effect = Effect::IncomePerSec;
  float amount = 0;
};

struct TechnologyTemplate {
  static constexpr std::array<const char*, 3> kTabs = {"income", "population", "military"};
  // The cards of each tab, in kTabs order.
  std::array<std::vector<TechnologyCard>, 3> tabs;

  static TechnologyTemplate Load(const std::filesystem::path& file);
  static TechnologyTemplate Parse(std::string_view text, std::string_view source);
  static std::filesystem::path ShippedFile();
};
