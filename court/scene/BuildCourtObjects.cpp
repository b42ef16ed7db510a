/*
 * Assembles the court in a game scene whose core and presentation parts already exist. It loads
 * the card content first, because the later builders take their cards and words from it by field
 * name. The decision engine is created next and given its card lists, pop-up and selection panel,
 * and then connected to the game state and to the calendar through static hooks. The family tree
 * follows, since the notification dots, the camera and the cabinet each need something from it.
 * The content library is finally moved into the result, together with references to the parts in
 * the scene.
 */
#include "court/scene/BuildCourtObjects.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataManager.h"
#include "core/save/ResourceData.h"
#include "court/cards/CardLoader.h"
#include "court/outcome/OutcomeAmountInputs.h"
#include "court/scene/BuildCharacterSelection.h"
#include "court/scene/BuildDecisionPopUp.h"
#include "court/scene/ConnectCamera.h"
#include "court/scene/ConnectCourtEvents.h"
#include "court/scene/ConnectNotificationDots.h"
#include "court/scene/ConnectViewBar.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"

namespace {

// A card or word the content must name for a scene field; a missing one is
// reported and the field stays empty.
template <class Ref>
Ref Required(Ref found, const std::string& field) {
  // Reports and carries on, so one gap in the content does not stop the scene from being built;
  // the caller stores the empty reference.
  if (!found) eng::Log::Error("Game scene: the card content names nothing for " + field);
  return found;
}

void SetWords(TextManager& texts, const CardLibrary& cards) {
  // The content names each word by its manager and field, so "Cart" is looked up as
  // "TextManager.Cart". The same string goes into the error message, which makes a gap easy to
  // trace.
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
  // The pairs hold pointers into the data manager, so the assignment at the bottom of the loops
  // writes straight into its groups.
  const std::pair<const char*, MissionABData*> groups[] = {
      {"Default", &data.Default}, {"Variant1", &data.Variant1}, {"Variant2", &data.Variant2}};
  for (const auto& [group, texts] : groups) {
    const std::pair<const char*, std::vector<std::shared_ptr<TextSO>>*> lists[] = {
        {"InitialMissions", &texts->InitialMissions},
        {"TycoonMissions", &texts->TycoonMissions},
        {"ActionMissions", &texts->ActionMissions}};
    for (const auto& [name, list] : lists) {
      // Gives one name for each of the nine lists, such as "DataManager.Variant1.TycoonMissions".
      const std::string field = std::string("DataManager.") + group + "." + name;
      const auto* found = cards.TextList(field);
      if (!found) {
        eng::Log::Error("Game scene: the card content names no texts for " + field);
        // Skips this list only; whatever it held before stays, and the remaining lists are still
        // filled.
        continue;
      }
      // Copies in content order, which must be kept because the texts are matched to the mission
      // rows by position.
      list->assign(found->begin(), found->end());
    }
  }
}

void SetCardLists(ActionManager& actions, const CardLibrary& cards) {
  // Lists are taken as the library returns them, without a report here; only the single cards go
  // through Required.
  const auto list = [&](const char* field) { return cards.List(std::string("ActionManager.") + field); };
  const auto card = [&](const char* field) {
    return Required(cards.Card(std::string("ActionManager.") + field), std::string("ActionManager.") + field);
  };
  actions.SettledList = list("SettledList");
  actions.MapSettledList = list("MapSettledList");
  actions.RaidEventActionList = list("RaidEventActionList");
  actions.TycoonActionList = list("TycoonActionList");
  actions.MapActionList = list("MapActionList");
  actions.MapOwnerActionList = list("MapOwnerActionList");
  actions.MapAttackList = list("MapAttackList");
  actions.Tree_MapActionList = list("Tree_MapActionList");
  actions.Map_TreeActionList = list("Map_TreeActionList");
  actions.FamilyCutAction = list("FamilyCutAction");
  actions.LowIncomeAction = list("LowIncomeAction");
  // This list holds bare actions where the others hold containers, so it is unpacked. Entries
  // without an action are dropped, which moves the later ones up: of A, empty, B only A and B
  // remain, at positions 0 and 1.
  actions.ActionList.clear();
  for (const ActionContainer& entry : list("ActionList"))
    if (entry.Action) actions.ActionList.push_back(entry.Action);
  actions.KingdomAction = cards.kingdomAction;
  actions.MapAttackSuccessEvent = card("MapAttackSuccessEvent");
  actions.MapAttackFailEvent = card("MapAttackFailEvent");
  actions._missionActivationEvent = card("_missionActivationEvent");
  actions.LandAttackSuccessAction = card("LandAttackSuccessAction");
  actions.LandAttackFailAction = card("LandAttackFailAction");
  actions.LandAttackFailEnemyHelpAction = card("LandAttackFailEnemyHelpAction");
  actions.LandAttackFailKingDieAction = card("LandAttackFailKingDieAction");
  actions.LoanAction = card("LoanAction");
}

// The decision engine follows the game state; the calendar's loan check and
// the outcome amounts read the kingdom through it.
void Connect(ActionManager& actions, CoreObjects& core) {
  // The handler keeps a Ref and resolves it on each change of state, so it does nothing once the
  // engine is gone.
  eng::Ref<ActionManager> ref(actions);
  core.stateController.OnGameStateChange.AddPersistent(
      std::function<void(GameStates)>([ref](GameStates state) {
        ActionManager* a = ref.Get();
        if (!a) return;
        // The general handler runs first, then the one for the view just entered. On a change to
        // MAP_VIEW that means OnGameStateChange followed by OnMapState.
        a->OnGameStateChange(state);
        if (state == GameStates::TREE_VIEW) a->OnTreeState();
        if (state == GameStates::MAP_VIEW) a->OnMapState();
        if (state == GameStates::TYCOON) a->OnTycoonState();
      }),
      &actions);
  // These hooks are static and so outlive the scene; building another court replaces them. That is
  // why they read ResourceData or look up the registered engine and capture nothing from this
  // scene.
  TimeManager::TotalMoneySource = [] { return ResourceData::GetTotalMoney(KingdomFamily::DERADUR); };
  TimeManager::RaiseKingAction = [](const eng::AssetRef<eng::Asset>& asset, double incomeChange) {
    // The calendar passes a plain asset. Anything that is not an ActionSO ends here, as does a
    // call made when no engine is registered.
    const auto card = std::dynamic_pointer_cast<ActionSO>(asset);
    ActionManager* a = ActionManager::RegisteredInstance();
    if (!card || !a) return;
    // The amount is written into the card's own outcome, and must be there before the card is
    // raised at the end of this function. A card with no selected outcome is still raised, without
    // the amount.
    if (card->SelectedOutcome) card->SelectedOutcome->IncomeChange = incomeChange;
    // The repayment is worked out from the kingdom's money of today, not from
    // whenever the last card happened to be built (nothing at all when the
    // loan falls due before the first card of a session).
    a->SavedMoney = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
    a->SavedPopulation = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
    a->RaiseKingAction(card);
  };
  OutcomeAmountInputs::TotalHappinessSource = [] {
    return ResourceData::GetTotalHappiness(KingdomFamily::DERADUR);
  };
}

}  // namespace

CourtObjects BuildCourtObjects(eng::Scene& scene, CoreObjects& core, PresentationObjects& view,
                               const CourtObjectsOptions& options) {
  eng::Engine& engine = eng::Engine::Current();
  const std::filesystem::path dir =
      options.cardsDir.empty() ? engine.Paths().contentDir / "cards" : options.cardsDir;
  CardLibrary cards = CardLoader::LoadDirectory(dir, engine.Resources());

  auto& actions = scene.CreateObject("ActionManager").AddComponent<ActionManager>();
  SetCardLists(actions, cards);
  BuildDecisionPopUp(scene, actions, cards, view, core.time);
  // The selection panel is a registered pop-up: cards, the calendar and the
  // other automatic flows wait while a choice is open.
  CharacterSelectionCanvasHandler& selection = BuildCharacterSelection(scene, cards, core.time);
  // Relies on BuildCharacterSelection having set _panelObject, since the pointer is dereferenced
  // unchecked.
  view.popUps.PopUpObjects.emplace_back(*selection._panelObject.Get());
  actions._characterSelectionCanvasHandler = &selection;
  Connect(actions, core);
  ConnectViewBar(view.viewBar);

  core.time.LoanFailed = Required(cards.Card("TimeManager.LoanFailed"), "TimeManager.LoanFailed");
  core.time.LoanPayed = Required(cards.Card("TimeManager.LoanPayed"), "TimeManager.LoanPayed");
  SetWords(view.texts, cards);
  SetMissionTexts(core.data, cards);
  ConnectCourtEvents(core, view);

  const std::filesystem::path dynasty = options.dynastyFile.empty()
                                            ? engine.Paths().contentDir / "family" / "Dynasty.json"
                                            : options.dynastyFile;
  // Must come before the next three calls: the dots take the whole family, the camera its tree and
  // the cabinet its ministers.
  FamilyObjects family = BuildFamilyTree(scene, core, cards, dynasty);
  ConnectNotificationDots(view.dots.manager, actions, family);
  ConnectCamera(actions, family.tree, view.camera);
  CabinetObjects cabinet = BuildCabinet(scene, family.ministers, view.canvases.administrativeView, selection,
                                        view.popUps, core.states, cards);
  AdoptHeirObjects adopt = BuildAdoptHeir(scene, cards, view.canvases.gamePlay, view.popUps);
  // Moves the library away, so nothing after this point may read cards; the builders above have
  // all had their turn with it.
  return CourtObjects{std::move(cards), actions, family, selection, cabinet, adopt};
}
