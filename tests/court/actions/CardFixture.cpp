/*
 * Sets up the running court that the card tests share and gives them short ways to show a card,
 * read its answers and click one. SetUp adds a map of test lands and a services object to the
 * scene of the family tree, then starts the game. The land classes answer from the save records,
 * so a change of owner shows up in the next query. Actions that need the game to react run one
 * frame before they return.
 */
#include "tests/court/actions/CardFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace card_test {

std::vector<ILand*> TestLand::NeighbourLandList() const {
  std::vector<ILand*> out;
  for (const auto& n : neighbours)
    if (n) out.push_back(n.Get());
  return out;
}

// The record is changed before the map sets its owned-land list, so that the list can take in the
// new family. The two flags are ignored.
void TestLand::ChangeLandOwner(::KingdomFamily k, bool, bool) {
  if (auto r = GetLandData()) r->Family = k;
  GlobalVariables::GameData.Get()->Map->SetOwnedLandList();
}

std::vector<ILand*> TestLandManager::GetLandList(::KingdomFamily family) const {
  std::vector<ILand*> out;
  for (const auto& t : tiles)
    if (t && t->KingdomFamily() == family) out.push_back(t.Get());
  return out;
}

// Picks the highest LandID held by DERADUR, whatever the order of the tiles, and gives null when
// that family holds no land.
ILand* TestLandManager::GetLastOwnedLand() const {
  ILand* last = nullptr;
  for (ILand* l : GetLandList(KingdomFamily::DERADUR))
    if (!last || l->LandID() > last->LandID()) last = l;
  return last;
}

ILand* TestLandManager::GetLandFromLandData(const LandData* data) const {
  // Records are matched by address, so a copy with the same LandID is not found.
  for (const auto& t : tiles)
    if (t && t->GetLandData().get() == data) return t.Get();
  return nullptr;
}

std::vector<ILand*> TestLandManager::LandList() const {
  std::vector<ILand*> out;
  for (const auto& t : tiles)
    if (t) out.push_back(t.Get());
  return out;
}

void TestServices::OnCreate() {
  IEventManager::Register(*this, *this);
  IInterstitialAdsManager::Register(*this, *this);
}

// Undoes both registrations from OnCreate, so neither interface keeps pointing at a destroyed
// component.
void TestServices::OnDestroy() {
  IEventManager::Unregister(this);
  IInterstitialAdsManager::Unregister(this);
}

void CardTest::SetUp() {
  DynastyTest::SetUp();
  eng::Scene& scene = Tree().Owner().OwnerScene();
  lands_ = &scene.CreateObject("TestMap").AddComponent<TestLandManager>();
  // Each land record in the save gets one tile under the map object. The tile takes the record's
  // LandID, the number Tile looks it up by.
  for (const save::Ptr<LandData>& record : *Game().Map->LandList) {
    auto& tile = scene.CreateObject("Land " + std::to_string(record->LandID), &lands_->GetTransform())
                     .AddComponent<TestLand>();
    tile.id = record->LandID;
    lands_->tiles.emplace_back(tile);
  }
  services_ = &scene.CreateObject("TestServices").AddComponent<TestServices>();
  // Lands and services already exist at this point, so whatever starts here can find them.
  Tree().GameStart(true);
  GameStateManager::Instance()->StartGameAfterGenderSelection();
  // The first-run choice of king or queen was made.
  GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
  w_.Frames(2);
}

eng::AssetRef<ActionSO> CardTest::Card(const std::string& name) {
  auto card = Court().cards.Action(name);
  // A missing card fails the test but does not stop it, and the caller receives the null
  // reference.
  EXPECT_TRUE(card) << "no card " << name;
  return card;
}

void CardTest::ChangeState(GameStates s) {
  GameStateManager::Instance()->ChangeState(s);
  w_.Frames(1);
}

void CardTest::Show(const eng::AssetRef<ActionSO>& card, Character* member) {
  Actions().RaiseAction(card, member, nullptr);
  w_.Frames(1);
}

std::vector<OptionHandler*> CardTest::Buttons() {
  std::vector<OptionHandler*> out;
  // Answers of an earlier card can still be children while they wait to be destroyed. Leaving them
  // out keeps indexes in line with the card on screen.
  for (eng::Transform* child : Actions()._optionParent->Children())
    if (auto* h = child->Owner().GetComponent<OptionHandler>(); h && !child->Owner().IsDestroyPending())
      out.push_back(h);
  return out;
}

// Keeps the order of Buttons, so a position in this list is also the index to pass to Click.
std::vector<std::string> CardTest::ButtonTexts() {
  std::vector<std::string> out;
  for (OptionHandler* h : Buttons()) out.push_back(h->_buttonText->PlainText());
  return out;
}

void CardTest::Click(int index) {
  const std::vector<OptionHandler*> buttons = Buttons();
  // A failed ASSERT leaves only Click, not the calling test. The snapshot text shows what was on
  // screen.
  ASSERT_LT(index, static_cast<int>(buttons.size())) << w_.Snapshot().text;
  buttons[static_cast<std::size_t>(index)]->_button->OnClick.Invoke();
  w_.Frames(1);
}

TestLand& CardTest::Tile(int id) {
  TestLand* land = lands_->Find(id);
  EXPECT_NE(land, nullptr) << "no land " << id;
  return *land;
}

eng::AssetRef<ActionSO> MakeCard(ActionType type, const std::string& title, const std::string& text,
                                 std::vector<eng::AssetRef<OptionSO>> options, int id) {
  auto card = std::make_shared<ActionSO>(title);
  card->TYPE = type;
  card->ID = id;
  // 31 sets the five lowest level bits, so the card can be drawn at each of those levels.
  card->LEVEL = FlagsFromBits<ActionLevel>(31);
  card->Title = title;
  card->Description = text;
  card->OptionList = std::move(options);
  return card;
}

eng::AssetRef<OptionSO> MakeAnswer(const std::string& text, eng::AssetRef<OutcomeSO> outcome, bool positive) {
  auto option = std::make_shared<OptionSO>(text);
  option->Description = text;
  option->IsPositive = positive;
  // A null outcome leaves OutcomeList empty instead of adding an entry with nothing in it.
  if (outcome) option->OutcomeList.emplace_back(outcome, 100);
  return option;
}

eng::AssetRef<OutcomeSO> MakeOutcome(const std::string& text) {
  auto outcome = std::make_shared<OutcomeSO>(text);
  outcome->Description = text;
  return outcome;
}

}  // namespace card_test
