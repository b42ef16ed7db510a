/*
 * Reads the technology cards into the tabs named by kTabs and keeps those whose prerequisite, if
 * any, is the id of a kept card. Parse first reads every listed tab and gathers the ids, then
 * removes cards with an unknown prerequisite. The two passes cannot be merged, because a card may
 * require one that stands later in its tab or in a later tab. Load hands the file's text to Parse.
 */
#include "village/scene/TechnologyTemplate.h"

#include <fmt/format.h>

#include <set>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace {

using json = nlohmann::json;

// An exact match on the name; `out` is untouched when none fits. A new effect needs its own pair
// here, or its cards are left out.
bool ReadEffect(const std::string& name, TechnologyCard::Effect& out) {
  using E = TechnologyCard::Effect;
  for (const auto& [text, effect] :
       {std::pair{"IncomePerSec", E::IncomePerSec}, std::pair{"PopulationPerSec", E::PopulationPerSec},
        std::pair{"AttackChance", E::AttackChance}})
    if (name == text) {
      out = effect;
      return true;
    }
  return false;
}

// The card, or a reason it cannot be read.
std::string ReadCard(const json& in, TechnologyCard& card) {
  // An empty return means success; any other text goes into Parse's message. Reading stops at the
  // first fault, so the card may be half filled and must then be discarded.
  if (!in.is_object()) return "not a card";
  // An optional field may be absent or empty but not of another type: "requires": "" passes and
  // means no prerequisite, while "requires": 5 fails.
  const auto text = [&](const char* key, std::string& out, bool required) {
    if (!in.contains(key)) return !required;
    if (!in[key].is_string()) return false;
    out = in[key].get<std::string>();
    return !required || !out.empty();
  };
  const auto number = [&](const char* key, auto& out) {
    if (!in.contains(key) || !in[key].is_number()) return false;
    // decltype gives a reference type here, and get needs the plain type of the target.
    out = in[key].get<std::remove_reference_t<decltype(out)>>();
    return true;
  };
  if (!text("id", card.id, true)) return "no id";
  if (!text("description", card.description, true)) return "no description";
  if (!text("requires", card.prerequisite, false)) return "a bad prerequisite";
  if (!number("level", card.level)) return "no level";
  if (!number("price", card.price) || card.price < 0) return "no price of 0 or more";
  if (!number("amount", card.amount)) return "no amount";
  std::string effect;
  if (!text("effect", effect, true) || !ReadEffect(effect, card.effect)) return "an unknown effect";
  return {};
}

}  // namespace

TechnologyTemplate TechnologyTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the technology cards are missing; the panel is empty", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}

std::filesystem::path TechnologyTemplate::ShippedFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / "Technology.json";
}

TechnologyTemplate TechnologyTemplate::Parse(std::string_view text, std::string_view source) {
  TechnologyTemplate out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object() || !root->contains("tabs") || !(*root)["tabs"].is_object()) {
    eng::Log::Error(fmt::format("{}: no \"tabs\"; the panel is empty", source));
    return out;
  }
  const json& tabs = (*root)["tabs"];
  std::set<std::string> ids;
  // The place in kTabs is also the index into out.tabs. A tab the file lacks stays empty without a
  // message, and a tab name outside kTabs is not read.
  for (std::size_t t = 0; t < kTabs.size(); ++t) {
    if (!tabs.contains(kTabs[t])) continue;
    const json& cards = tabs[kTabs[t]];
    if (!cards.is_array()) {
      eng::Log::Error(fmt::format("{}: the tab \"{}\" is not a list; it is left empty", source, kTabs[t]));
      continue;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      TechnologyCard card;
      std::string fault = ReadCard(cards[i], card);
      // The ids are shared by all tabs, so the first card with an id keeps it wherever the second
      // stands. A faulty card never reaches the insert and so does not take up its id.
      if (fault.empty() && !ids.insert(card.id).second) fault = "an id used before";
      if (!fault.empty()) {
        eng::Log::Error(fmt::format("{}: card {} of the tab \"{}\" has {}; it is left out", source, i + 1,
                                    kTabs[t], fault));
        continue;
      }
      out.tabs[t].push_back(std::move(card));
    }
  }
  // Removing a card can strand one that already passed, so the sweep repeats. Say C requires B and
  // B requires an unknown X, with C listed first: the first sweep drops B, the second drops C, the
  // third changes nothing and ends the loop. Each repeat follows at least one removal, so it must
  // end.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto& tab : out.tabs)
      for (auto it = tab.begin(); it != tab.end();) {
        if (!it->prerequisite.empty() && !ids.contains(it->prerequisite)) {
          eng::Log::Error(fmt::format("{}: the card \"{}\" requires \"{}\", which is no card; it is left out",
                                      source, it->id, it->prerequisite));
          // The id has to go before the card does, since `it` refers to the next card after the
          // erase.
          ids.erase(it->id);
          it = tab.erase(it);
          changed = true;
        } else {
          ++it;
        }
      }
  }
  return out;
}
