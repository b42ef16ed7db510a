/*
 * Turns the designer's JSON into option lists, a tutorial option and relation icons. Load reads
 * the whole file and hands its text to Parse, which makes one Reader for the run and feeds it the
 * lists in turn. The Reader starts each option from its defaults, overwrites the fields the entry
 * holds and registers the result under its key. Faults are logged with the source name and cost
 * only the part they touch, except an unreadable file or root, which leaves everything empty.
 */
#include "map/diplomacy/DiplomacyContent.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

using json = nlohmann::json;

// Holds the source as a view and the resources by reference, so it must not outlive either; Parse
// keeps it on its own stack.
class Reader {
 public:
  Reader(std::string_view source, eng::Resources& resources) : source_(source), resources_(resources) {}

  void Error(const std::string& what) const { eng::Log::Error(fmt::format("{}: {}", source_, what)); }

  // Field checks do not stop at the first fault: they run to the end, leave a wrong field's name
  // in bad_, and the option is judged once before it is registered.
  std::optional<ButtonAction> Option(const json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
        entry["key"].get<std::string>().empty()) {
      Error(where + " has no language key and is skipped");
      return std::nullopt;
    }
    const std::string key = entry["key"].get<std::string>();
    auto option = std::make_shared<ButtonActionSO>(key);
    option->localizationKey = key;
    // The field is shared by all options of this Reader; without the reset one faulty entry would
    // reject those after it.
    bad_.clear();
    Flag(entry, "hasChance", option->HasChance);
    Number(entry, "chance", option->Chance);
    PayType(entry, "moneyType", option->MoneyType);
    Number(entry, "moneyChange", option->MoneyChange);
    Number(entry, "moneyChangeStage2", option->MoneyChangeStage2);
    Number(entry, "moneyPercentage", option->MoneyPercentage);
    Number(entry, "moneyPerSecRatio", option->MoneyPerSecRatio);
    PayType(entry, "populationType", option->PopulationType);
    Number(entry, "populationChange", option->PopulationChange);
    Number(entry, "populationPercentage", option->PopulationPercentage);
    Number(entry, "populationPerSecRatio", option->PopulationPerSecRatio);
    Number(entry, "relationChange", option->RelationChange);
    Number(entry, "relationCondition", option->RelationCondition);
    Number(entry, "moneyCondition", option->MoneyCondition);
    Flag(entry, "moneyTimer", option->IsMoneyTimer);
    Flag(entry, "populationTimer", option->IsPopulationTimer);
    Flag(entry, "recruitTimer", option->IsRecruitTimer);
    Flag(entry, "rewarded", option->IsRewarded);
    // An absent fail text is allowed, but an empty one or one that is not a string rejects the
    // option.
    if (entry.contains("fail")) {
      if (entry["fail"].is_string() && !entry["fail"].get<std::string>().empty())
        option->FailText = FailText(entry["fail"].get<std::string>());
      else
        bad_ = "fail";
    }
    // This stands before Register so that a rejected option does not reach the resources. With
    // both "chance" and "rewarded" wrong, the report names "rewarded", the one read last.
    if (!bad_.empty()) {
      Error(fmt::format("{} ({}) has a wrong \"{}\" and is skipped", where, key, bad_));
      return std::nullopt;
    }
    // A scene built again keeps the texts the language already wrote.
    const std::string path = std::string(DiplomacyContent::kResourcePrefix) + key;
    if (const auto known = resources_.Load<ButtonActionSO>(path)) {
      option->description = known->description;
      option->OutcomeText = known->OutcomeText;
    }
    // Registered only after the copy above, because the lookup on the same path must still find
    // the older object.
    resources_.Register(path, option);
    return ButtonAction{option};
  }

  std::vector<ButtonAction> List(const json& root, const char* name) {
    std::vector<ButtonAction> out;
    if (!root.contains(name)) return out;
    if (!root[name].is_array()) {
      Error(fmt::format("\"{}\" is not a list; it offers no option", name));
      return out;
    }
    // Rows count from 1 and include skipped entries, so the third entry is reported as option 3
    // even when the second was dropped.
    int row = 0;
    for (const json& entry : root[name]) {
      ++row;
      if (auto option = Option(entry, fmt::format("{} option {}", name, row))) out.push_back(*option);
    }
    return out;
  }

 private:
  // An absent field keeps the option's default. Any JSON number passes, so a fraction given for an
  // int field loses its decimals: 2.7 becomes 2.
  template <class T>
  void Number(const json& entry, const char* field, T& value) {
    if (!entry.contains(field)) return;
    if (!entry[field].is_number()) {
      bad_ = field;
      return;
    }
    value = entry[field].get<T>();
  }
  void Flag(const json& entry, const char* field, bool& value) {
    if (!entry.contains(field)) return;
    if (!entry[field].is_boolean()) {
      bad_ = field;
      return;
    }
    value = entry[field].get<bool>();
  }
  // A value that is not a string becomes an empty name, matches none of the three and is marked
  // wrong like a misspelt one. The match is case-sensitive.
  void PayType(const json& entry, const char* field, DiplomacyPayType& value) {
    if (!entry.contains(field)) return;
    const std::string name = entry[field].is_string() ? entry[field].get<std::string>() : std::string();
    if (name == "Percentage")
      value = DiplomacyPayType::Percentage;
    else if (name == "Fixed")
      value = DiplomacyPayType::Fixed;
    else if (name == "PerSec")
      value = DiplomacyPayType::PerSec;
    else
      bad_ = field;
  }
  // Options naming the same fail key share one text object, and parsing again finds that object
  // with the text it already has.
  eng::AssetRef<TextSO> FailText(const std::string& key) {
    const std::string path = std::string(DiplomacyContent::kResourcePrefix) + key;
    if (auto known = resources_.Load<TextSO>(path)) return known;
    auto text = std::make_shared<TextSO>(key);
    text->localizationKey = key;
    resources_.Register(path, text);
    return text;
  }

  std::string_view source_;
  eng::Resources& resources_;
  std::string bad_;
};

}  // namespace

DiplomacyContent DiplomacyContent::Parse(std::string_view text, std::string_view source,
                                         eng::Resources& resources) {
  DiplomacyContent out;
  Reader reader(source, resources);
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object()) {
    reader.Error("the diplomatic options are not an object; no option is offered");
    return out;
  }
  out.low = reader.List(*root, "low");
  out.middle = reader.List(*root, "middle");
  out.high = reader.List(*root, "high");
  // A rejected tutorial entry leaves tutorial.Data null, the same as an absent one.
  if (root->contains("tutorial"))
    if (auto option = reader.Option((*root)["tutorial"], "the tutorial option")) out.tutorial = *option;
  if (root->contains("relationSprites")) {
    const json& sprites = (*root)["relationSprites"];
    if (sprites.is_array() && sprites.size() == 3) {
      // An element that is not a string leaves its own slot null while the other slots are still
      // filled.
      for (std::size_t i = 0; i < 3; ++i)
        if (sprites[i].is_string())
          out.relationSprites[i] = std::make_shared<eng::Sprite>(sprites[i].get<std::string>());
    } else {
      reader.Error("\"relationSprites\" is not a list of three sprites; the relation bar shows no icon");
    }
  }
  return out;
}

DiplomacyContent DiplomacyContent::Load(const std::filesystem::path& file, eng::Resources& resources) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(
        fmt::format("{}: the diplomatic options are missing; no option is offered", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string(), resources);
}
