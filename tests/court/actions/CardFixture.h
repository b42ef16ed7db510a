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
  std::vector<ILand*> NeighbourLandList() const override {
    std::vector<ILand*> out;
    for (const auto& n : neighbours)
      if (n) out.push_back(n.Get());
    return out;
  }
  eng::Transform& GetEffectTransform() override { return GetTransform(); }
  void ApplyCanvasEffect() override { ++canvasEffects; }
  void ChangeLandOwner(::KingdomFamily k, bool, bool) override {
    if (auto r = GetLandData()) r->Family = k;
    GlobalVariables::GameData.Get()->Map->SetOwnedLandList();
  }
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
  std::vector<ILand*> GetLandList(::KingdomFamily family) const override {
    std::vector<ILand*> out;
    for (const auto& t : tiles)
      if (t && t->KingdomFamily() == family) out.push_back(t.Get());
    return out;
  }
  ILand* GetLastOwnedLand() const override {
    ILand* last = nullptr;
    for (ILand* l : GetLandList(KingdomFamily::DERADUR))
      if (!last || l->LandID() > last->LandID()) last = l;
    return last;
  }
  ILand* GetLandFromLandData(const LandData* data) const override {
    for (const auto& t : tiles)
      if (t && t->GetLandData().get() == data) return t.Get();
    return nullptr;
  }
  std::vector<ILand*> LandList() const override {
    std::vector<ILand*> out;
    for (const auto& t : tiles)
      if (t) out.push_back(t.Get());
    return out;
  }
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

  void OnCreate() override {
    IEventManager::Register(*this, *this);
    IInterstitialAdsManager::Register(*this, *this);
  }
  void OnDestroy() override {
    IEventManager::Unregister(this);
    IInterstitialAdsManager::Unregister(this);
  }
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
  void SetUp() override {
    DynastyTest::SetUp();
    eng::Scene& scene = Tree().Owner().OwnerScene();
    lands_ = &scene.CreateObject("TestMap").AddComponent<TestLandManager>();
    for (const save::Ptr<LandData>& record : *Game().Map->LandList) {
      auto& tile = scene.CreateObject("Land " + std::to_string(record->LandID), &lands_->GetTransform())
                       .AddComponent<TestLand>();
      tile.id = record->LandID;
      lands_->tiles.emplace_back(tile);
    }
    services_ = &scene.CreateObject("TestServices").AddComponent<TestServices>();
    Tree().GameStart(true);
    GameStateManager::Instance()->StartGameAfterGenderSelection();
    // The first-run choice of king or queen was made.
    GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
    w_.Frames(2);
  }

  ActionManager& Actions() { return *ActionManager::RegisteredInstance(); }
  eng::AssetRef<ActionSO> Card(const std::string& name) {
    auto card = Court().cards.Action(name);
    EXPECT_TRUE(card) << "no card " << name;
    return card;
  }
  Character& King() { return *Tree().GetKingCharacter(); }
  GameStates State() { return GameStateManager::Instance()->GetCurrentGameState(); }
  void ChangeState(GameStates s) {
    GameStateManager::Instance()->ChangeState(s);
    w_.Frames(1);
  }

  // Shows a card at once, without counting it (as a raised card).
  void Show(const eng::AssetRef<ActionSO>& card, Character* member) {
    Actions().RaiseAction(card, member, nullptr);
    w_.Frames(1);
  }
  // The pop-up's buttons in order (answers, or the OK of a result).
  std::vector<OptionHandler*> Buttons() {
    std::vector<OptionHandler*> out;
    for (eng::Transform* child : Actions()._optionParent->Children())
      if (auto* h = child->Owner().GetComponent<OptionHandler>(); h && !child->Owner().IsDestroyPending())
        out.push_back(h);
    return out;
  }
  std::vector<std::string> ButtonTexts() {
    std::vector<std::string> out;
    for (OptionHandler* h : Buttons()) out.push_back(h->_buttonText->PlainText());
    return out;
  }
  // Clicks the button as the player does and lets the frame end.
  void Click(int index) {
    const std::vector<OptionHandler*> buttons = Buttons();
    ASSERT_LT(index, static_cast<int>(buttons.size())) << w_.Snapshot().text;
    buttons[static_cast<std::size_t>(index)]->_button->OnClick.Invoke();
    w_.Frames(1);
  }
  void Answer(int index) { Click(index); }
  void Ok() { Click(0); }
  std::string Title() { return Actions()._titleText->PlainText(); }
  std::string Description() { return Actions()._descriptionText->Text(); }
  bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
  bool Open() { return Actions().IsPopUpOpen(); }

  // The map's tile of that land id.
  TestLand& Tile(int id) {
    TestLand* land = lands_->Find(id);
    EXPECT_NE(land, nullptr) << "no land " << id;
    return *land;
  }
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
inline eng::AssetRef<ActionSO> MakeCard(ActionType type, const std::string& title, const std::string& text,
                                        std::vector<eng::AssetRef<OptionSO>> options = {}, int id = 900) {
  auto card = std::make_shared<ActionSO>(title);
  card->TYPE = type;
  card->ID = id;
  card->LEVEL = FlagsFromBits<ActionLevel>(31);
  card->Title = title;
  card->Description = text;
  card->OptionList = std::move(options);
  return card;
}

inline eng::AssetRef<OptionSO> MakeAnswer(const std::string& text, eng::AssetRef<OutcomeSO> outcome = nullptr,
                                          bool positive = false) {
  auto option = std::make_shared<OptionSO>(text);
  option->Description = text;
  option->IsPositive = positive;
  if (outcome) option->OutcomeList.emplace_back(outcome, 100);
  return option;
}

inline eng::AssetRef<OutcomeSO> MakeOutcome(const std::string& text = "It is done.") {
  auto outcome = std::make_shared<OutcomeSO>(text);
  outcome->Description = text;
  return outcome;
}

}  // namespace card_test
