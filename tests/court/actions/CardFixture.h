#pragma once
// The game scene with a new dynasty in the family view, and helpers to show,
// answer and inspect decision cards: the content's cards by name, the
// pop-up's buttons and labels, the map's land tiles and what the SDK stand-ins
// were told.
#include <gtest/gtest.h>

#include "court/family/GenderSelectionManager.h"

#include <string>
#include <vector>

#include "core/neighbours/IEventManager.h"
#include "core/neighbours/IInterstitialAdsManager.h"
#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandManager.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "court/actions/ActionManager.h"
#include "court/actions/OptionHandler.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/ui/Button.h"
#include "tests/court/family/DynastyFixture.h"

namespace card_test {

// A land tile of the map as the court sees it: its record by id, settable
// neighbours and warning marker.
class TestLand : public ILand {
 public:
  int id = 0;
  std::vector<eng::Ref<ILand>> neighbours;
  bool warning = false;
  int canvasEffects = 0;

  int LandID() const override { return id; }
  ::KingdomFamily KingdomFamily() const override {
    const save::Ptr<LandData> r = GetLandData();
    return r ? r->Family : KingdomFamily::FREE_LAND;
  }
  save::Ptr<LandData> GetLandData() const override {
    const auto& game = GlobalVariables::GameData.Get();
    return game && game->Map ? game->Map->GetSelectedLandData(id) : nullptr;
  }
  std::vector<ILand*> NeighbourLandList() const override;
  eng::Transform& GetEffectTransform() override { return GetTransform(); }
  void ApplyCanvasEffect() override { ++canvasEffects; }
  void ChangeLandOwner(::KingdomFamily k, bool, bool) override;
  void SetLandTakingEffect(::KingdomFamily) override {}
  void SetWarning() override {}
  bool IsWarningShown() const override { return warning; }
};

// The map's land manager with one tile per saved land; the capital is land 38.
class TestLandManager : public eng::Component, public ILandManager {
 public:
  std::vector<eng::Ref<TestLand>> tiles;
  int forceKingPrompts = 0;

  void OnCreate() override { ILandManager::Register(*this, *this); }
  void OnDestroy() override { ILandManager::Unregister(this); }
  void CheckAllLandWarnings() override {}
  ILand* GetMainLand() const override { return Find(1); }
  std::vector<ILand*> GetLandList(::KingdomFamily family) const override;
  ILand* GetLastOwnedLand() const override;
  ILand* GetLandFromLandData(const LandData* data) const override;
  std::vector<ILand*> LandList() const override;
  int CAPITAL_ID() const override { return 38; }
  void ActivateForceKingUI() override { ++forceKingPrompts; }
  TestLand* Find(int id) const {
    for (const auto& t : tiles)
      if (t && t->id == id) return t.Get();
    return nullptr;
  }
};

// What the analytics hub and the advertising were told.
class TestServices : public eng::Component, public IEventManager, public IInterstitialAdsManager {
 public:
  struct Level {
    int card;
    std::string status;
    int selection;
  };
  std::vector<Level> levels;
  std::vector<std::string> interstitials;
  std::vector<std::pair<std::string, int>> dice;
  std::vector<std::string> mapResults;

  void OnCreate() override;
  void OnDestroy() override;
  void SendProgressionEvent(ProgressionTypes, int) override {}
  void SendLevelEvent(int card, const std::string& status, int selection) override {
    levels.push_back({card, status, selection});
  }
  void SendMapEvent(int, int, const std::string& result) override { mapResults.push_back(result); }
  void SendDiceRollEarnedEvent(const std::string& type, int reward) override {
    dice.emplace_back(type, reward);
  }
  void TryWatchInterstitialAd(const std::string& placement) override { interstitials.push_back(placement); }
  int Count(const std::string& status) const {
    int n = 0;
    for (const Level& l : levels) n += l.status == status;
    return n;
  }
};

class CardTest : public dynasty_test::DynastyTest {
 protected:
  void SetUp() override;

  ActionManager& Actions() { return *ActionManager::RegisteredInstance(); }
  eng::AssetRef<ActionSO> Card(const std::string& name);
  Character& King() { return *Tree().GetKingCharacter(); }
  GameStates State() { return GameStateManager::Instance()->GetCurrentGameState(); }
  void ChangeState(GameStates s);

  // Shows a card at once, without counting it (as a raised card).
  void Show(const eng::AssetRef<ActionSO>& card, Character* member);
  // The pop-up's buttons in order (answers, or the OK of a result).
  std::vector<OptionHandler*> Buttons();
  std::vector<std::string> ButtonTexts();
  // Clicks the button as the player does and lets the frame end.
  void Click(int index);
  void Answer(int index) { Click(index); }
  void Ok() { Click(0); }
  std::string Title() { return Actions()._titleText->PlainText(); }
  std::string Description() { return Actions()._descriptionText->Text(); }
  bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
  bool Open() { return Actions().IsPopUpOpen(); }

  // The map's tile of that land id.
  TestLand& Tile(int id);
  TestLandManager& Lands() { return *lands_; }
  TestServices& Services() { return *services_; }
  LandData& LandRecord(int id) { return *Game().Map->GetSelectedLandData(id); }
  // The land passes to the kingdom (record only) and the player's list follows.
  void Own(int id, KingdomFamily family = KingdomFamily::DERADUR) {
    LandRecord(id).Family = family;
    Game().Map->SetOwnedLandList();
  }
  double Money() { return ResourceData::GetTotalMoney(KingdomFamily::DERADUR); }

  TestLandManager* lands_ = nullptr;
  TestServices* services_ = nullptr;
};

// A test card: a title, a description and answers whose results are given.
eng::AssetRef<ActionSO> MakeCard(ActionType type, const std::string& title, const std::string& text,
                                 std::vector<eng::AssetRef<OptionSO>> options = {}, int id = 900);

eng::AssetRef<OptionSO> MakeAnswer(const std::string& text, eng::AssetRef<OutcomeSO> outcome = nullptr,
                                   bool positive = false);

eng::AssetRef<OutcomeSO> MakeOutcome(const std::string& text = "It is done.");

}  // namespace card_test
