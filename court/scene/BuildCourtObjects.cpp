#include "court/scene/BuildCourtObjects.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataManager.h"
#include "court/cards/CardLoader.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"

namespace {

// A card or word the content must name for a scene field; a missing one is
// reported and the field stays empty.
template <class Ref>
Ref Required(Ref found, const std::string& field) {
  if (!found) eng::Log::Error("Game scene: the card content names nothing for " + field);
  return found;
}

void SetWords(TextManager& texts, const CardLibrary& cards) {
  const auto word = [&](const char* field) {
    return Required(cards.TextField(std::string("TextManager.") + field),
                    std::string("TextManager.") + field);
  };
  texts.KingText = word("KingText");
  texts.QueenText = word("QueenText");
  texts.DiceRollText = word("DiceRollText");
  texts.Cart = word("Cart");
  texts.BarrowCart = word("BarrowCart");
  texts.CoveredCart = word("CoveredCart");
  texts.CoveredWagon = word("CoveredWagon");
  texts.ReinforcedWagon = word("ReinforcedWagon");
  texts.Farmer = word("Farmer");
  texts.Rancher = word("Rancher");
  texts.Agriculturist = word("Agriculturist");
  texts.GreatText = word("GreatText");
}

// The mission texts of each A/B group, paired by position with the rows of the
// three mission pages when the content tables start.
void SetMissionTexts(DataManager& data, const CardLibrary& cards) {
  const std::pair<const char*, MissionABData*> groups[] = {
      {"Default", &data.Default}, {"Variant1", &data.Variant1}, {"Variant2", &data.Variant2}};
  for (const auto& [group, texts] : groups) {
    const std::pair<const char*, std::vector<std::shared_ptr<TextSO>>*> lists[] = {
        {"InitialMissions", &texts->InitialMissions},
        {"TycoonMissions", &texts->TycoonMissions},
        {"ActionMissions", &texts->ActionMissions}};
    for (const auto& [name, list] : lists) {
      const std::string field = std::string("DataManager.") + group + "." + name;
      const auto* found = cards.TextList(field);
      if (!found) {
        eng::Log::Error("Game scene: the card content names no texts for " + field);
        continue;
      }
      list->assign(found->begin(), found->end());
    }
  }
}

}  // namespace

CourtObjects BuildCourtObjects(eng::Scene& scene, CoreObjects& core, PresentationObjects& view,
                               const CourtObjectsOptions& options) {
  eng::Engine& engine = eng::Engine::Current();
  const std::filesystem::path dir =
      options.cardsDir.empty() ? engine.Paths().contentDir / "cards" : options.cardsDir;
  CardLibrary cards = CardLoader::LoadDirectory(dir, engine.Resources());

  auto& actions = scene.CreateObject("ActionManager").AddComponent<ActionManager>();

  core.time.LoanFailed = Required(cards.Card("TimeManager.LoanFailed"), "TimeManager.LoanFailed");
  core.time.LoanPayed = Required(cards.Card("TimeManager.LoanPayed"), "TimeManager.LoanPayed");
  SetWords(view.texts, cards);
  SetMissionTexts(core.data, cards);

  return CourtObjects{std::move(cards), actions};
}
