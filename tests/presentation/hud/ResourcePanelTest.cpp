/*
 * Tests the resource panels against a full presentation rig: the kingdom counters, the handler
 * that swaps the main and village layouts, and the village goods panel. A test changes land,
 * inventory or fake buildings, lets an event, a direct call or a state change reach the panel, and
 * compares label text, colours and fill amounts. Fakes register themselves as the managers the
 * panels look up and record the calls they receive. Those fakes are created after the rig, and the
 * village ones must be in place before EnterVillage is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/IBuildingManager.h"
#include "core/neighbours/IIAPManager.h"
#include "core/neighbours/ILumenParametersUpdater.h"
#include "core/neighbours/ISkipItManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "engine/tween/Tw.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

using S = GameStates;
using Wrenfall::InventoryPlugin::InventoryController;

using Built = PresentationRig;

Built Build(eng::testing::TestWorld& w) {
  return PresentationRig::Build(w);
}

// Looks the data up on each call instead of keeping a reference, because each test builds its own
// rig. The result is dereferenced unchecked, so the global must already hold a game.
GameData& Game() {
  return *GlobalVariables::GameData.Get();
}

// The player's first land of the new game.
LandData& FirstLand() {
  return *Game().Map->GetInitialLandData();
}

// An unassigned label gives a visible marker text, so a comparison fails with a readable message
// instead of dereferencing null.
std::string Text(const eng::Ref<eng::TextLabel>& label) {
  return label ? label->Text() : "(no label)";
}

// The virtual base lets a fake that also implements a role interface hold a single
// IVillageBuilding, which keeps the pointer conversions in GetBuildingByType and
// OnBuildingUpgraded unambiguous.
struct Building : virtual IVillageBuilding {
  BuildingType type;
  bool unlocked = true;
  double capacity = 0;
  explicit Building(BuildingType t) : type(t) {}
  BuildingType Type() const override { return type; }
  bool IsUnlocked() const override { return unlocked; }
  double Capacity() const override { return capacity; }
};
struct Cookhouse : Building, ICookhouse {
  // Counts the capacity checks, which lets the food test tell a goods refresh from an inventory
  // change that should not cause one.
  int checks = 0;
  Cookhouse() : Building(BuildingType::Cookhouse) {}
  void CheckIsCapacityFull() override { ++checks; }
};
struct House : Building, IHouse {
  float water = 0;
  explicit House(float w, bool isUnlocked = true) : Building(BuildingType::House), water(w) {
    // Set in the body because unlocked belongs to the base class and cannot appear in this
    // initializer list.
    unlocked = isUnlocked;
  }
  float GetWaterConsumption() const override { return water; }
};
struct Watermill : Building, IWatermill {
  // Keeps each decision in order, so a test sees both the outcome and how many times water was
  // evaluated.
  std::vector<bool> blockers;
  Watermill() : Building(BuildingType::Watermill) {}
  void ChangeWatermillBlocker(bool blocked) override { blockers.push_back(blocked); }
};

// A village of fakes: a cookhouse, a watermill, the stone cutting and houses.
struct Village : IBuildingFinder, IBuildingManager, ILumenParametersUpdater {
  Cookhouse cookhouse;
  Watermill watermill;
  Building stoneCutting{BuildingType::StoneCutting};
  std::vector<House> houses;
  std::vector<IVillageBuilding*> opened;
  std::vector<int> water;
  // Clearing a flag makes the lookup return null, as if that building were not in the village,
  // while the fake and its recorded calls stay readable.
  bool withCookhouse = true, withWatermill = true;
  Village() {
    IBuildingFinder::Register(this);
    IBuildingManager::Register(this);
    ILumenParametersUpdater::Register(this);
  }
  // Unregisters before the fake's memory goes away. Tests declare the village after the world and
  // the rig, so it is destroyed first and they are not left holding a dead pointer.
  ~Village() override {
    IBuildingFinder::Unregister(this);
    IBuildingManager::Unregister(this);
    ILumenParametersUpdater::Unregister(this);
  }
  IVillageBuilding* GetBuildingByType(BuildingType type) override {
    if (type == BuildingType::Cookhouse && withCookhouse) return &cookhouse;
    if (type == BuildingType::Watermill && withWatermill) return &watermill;
    if (type == BuildingType::StoneCutting) return &stoneCutting;
    return nullptr;
  }
  std::vector<IHouse*> Houses() override {
    // Built anew on each call, since adding a house can move the vector's elements and invalidate
    // earlier pointers. Locked houses are included, so leaving them out of the demand is up to the
    // panel.
    std::vector<IHouse*> out;
    for (House& h : houses) out.push_back(&h);
    return out;
  }
  eng::Transform* InitialWorker() const override { return nullptr; }
  void ActivateTabHandler(IVillageBuilding& building) override { opened.push_back(&building); }
  void UpdateWater(int amount) override { water.push_back(amount); }
};

TEST(ResourcePanelUI, KingdomCountersShowThePlayersTotals) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  ResourcePanelUI& hud = b.hud().main;
  // The new game's first land from the content.
  EXPECT_EQ(Text(hud.IncomeText), "10K");
  EXPECT_EQ(Text(hud.PopulationText), "5K");
  EXPECT_EQ(Text(hud.HappinessText), "70%");
  EXPECT_EQ(Text(hud.GemText), "0");

  // A second player land: sums of money and population, the average happiness.
  LandData& first = FirstLand();
  LandData& second = *(*Game().Map->LandList)[1];
  // Money is 300 + 1250 = 1550, shown as 1.5K, and happiness is (100 + 33) / 2 = 66.5, shown as
  // 66%. Neither is rounded up.
  first.MoneyDouble = 300;
  first.Happiness = 100;
  second.MoneyDouble = 1250;
  second.PopulationDouble = 700;
  second.Happiness = 33;
  second.Family = KingdomFamily::DERADUR;
  // One owner change must refresh money, population and happiness together; no other event is
  // raised before the three checks.
  LandData::OnLandOwnerChanged->Raise(second.LandID);
  EXPECT_EQ(Text(hud.IncomeText), "1.5K");
  EXPECT_EQ(Text(hud.PopulationText), "5.7K");
  EXPECT_EQ(Text(hud.HappinessText), "66%");

  first.MoneyDouble = -40;
  LandData::OnMoneyChanged->Raise();
  EXPECT_EQ(Text(hud.IncomeText), "1.2K");
  // Coupons and spins keep their text while their managers are not in the game.
  EXPECT_EQ(Text(hud.SkipItText), "");
  EXPECT_EQ(Text(hud.SpinText), "");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

// Adds to the first land's money and people several times in its update step, as a tick does.
struct Ticker : eng::Component {
  int times = 0;
  void OnUpdate() override {
    // Counts the field itself down to zero, so a request is used up within one update and later
    // frames add nothing.
    for (; times > 0; --times) {
      FirstLand().AddToMoney(100);
      FirstLand().AddToPopulation(10);
    }
  }
};

TEST(ResourcePanelUI, ManyChangesInAFrameEndItWithTheirTotalsPunchedAndAHiddenPanelCatchesUpWhenShown) {
  eng::testing::TestWorld w;
  Ticker* ticker = nullptr;
  // The callback adds the ticker while the rig is being built. The scene owns the component; the
  // pointer kept here only borrows it.
  Built b = PresentationRig::Build(w, [&](eng::Scene& scene, PresentationRig&) {
    ticker = &scene.CreateObject("Ticker").AddComponent<Ticker>();
  });
  ResourcePanelUI& hud = b.hud().main;
  // Lets any punch from the first display finish, so a tween seen later must come from the
  // ticker's changes.
  w.Seconds(1);
  ASSERT_EQ(Text(hud.IncomeText), "10K");
  ASSERT_FALSE(eng::tw::IsTweening(hud.IncomeText->GetTransform()));

  // 50 rounds of 100 money and 10 people take 10K to 15K and 5K to 5.5K, all within one frame.
  ticker->times = 50;
  w.Frames(1);
  EXPECT_EQ(Text(hud.IncomeText), "15K");
  EXPECT_EQ(Text(hud.PopulationText), "5.5K");
  EXPECT_TRUE(eng::tw::IsTweening(hud.IncomeText->GetTransform()));
  EXPECT_TRUE(eng::tw::IsTweening(hud.PopulationText->GetTransform()));

  // Hidden, the panel writes nothing seen; shown again, it shows the totals at once.
  hud.Owner().SetActive(false);
  // The ticker sits on its own object and keeps running while the panel is hidden. Money gains 3 *
  // 100 + 400 = 700, giving 15.7K; the 30 new people are too few to change the 5.5K text.
  ticker->times = 3;
  w.Frames(1);
  FirstLand().AddToMoney(400);
  // The texts are read with no frame in between, so catching up has to happen as the panel is
  // activated.
  hud.Owner().SetActive(true);
  EXPECT_EQ(Text(hud.IncomeText), "15.7K");
  EXPECT_EQ(Text(hud.PopulationText), "5.5K");

  // Between frames a change is written at once.
  FirstLand().AddToMoney(300);
  // 15,700 + 300 = 16,000, again without a frame, and the whole thousand is printed without a
  // decimal.
  EXPECT_EQ(Text(hud.IncomeText), "16K");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

TEST(ResourcePanelUI, HappinessPicksOneOfFiveFacesAndFillsTheBar) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  ResourcePanelUI& hud = b.hud().main;
  // The pairs sit on both sides of the limits 25, 40, 60 and 75, each of which belongs to the
  // higher face: 39 still picks face 1 and 40 picks face 2. The ends 0 and 100 are covered too.
  const std::vector<std::pair<int, int>> faces = {{24, 0}, {25, 1}, {39, 1}, {40, 2}, {59, 2},
                                                  {60, 3}, {74, 3}, {75, 4}, {0, 0},  {100, 4}};
  for (const auto& [h, face] : faces) {
    FirstLand().Happiness = h;
    LandData::OnHappinessChanged->Raise();
    EXPECT_EQ(Text(hud.HappinessText), std::to_string(h) + "%");
    EXPECT_EQ(hud.HappinessIcon->GetSprite(), hud.HappinessSprites[face]) << h;
    // In this layout a full bar is 0.85 of the image, so a happiness of 60 fills 0.6 * 0.85 =
    // 0.51.
    EXPECT_FLOAT_EQ(hud.HappinessBar->FillAmount(), h / 100.0f * 0.85f) << h;
  }
  // With the saved choice at 1 the full bar is 0.8 instead. Happiness is still 100 from the last
  // pair, so the fill is exactly that.
  Game().SetInt("ResourcePanelActivation", 1);
  LandData::OnHappinessChanged->Raise();
  EXPECT_FLOAT_EQ(hud.HappinessBar->FillAmount(), 0.8f);

  // Fewer than five faces: the face stays, text and bar still follow.
  const auto shown = hud.HappinessIcon->GetSprite();
  hud.HappinessSprites.pop_back();
  // 10 would pick face 0, which still exists; the icon stays because the set as a whole is
  // incomplete. The bar goes on to 0.1 * 0.8 = 0.08.
  FirstLand().Happiness = 10;
  LandData::OnHappinessChanged->Raise();
  EXPECT_EQ(hud.HappinessIcon->GetSprite(), shown);
  EXPECT_EQ(Text(hud.HappinessText), "10%");
  EXPECT_FLOAT_EQ(hud.HappinessBar->FillAmount(), 0.08f);
}

TEST(ResourcePanelUI, ANewFaceIsPunchedOnceAndSettlesBack) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  eng::Transform& icon = b.hud().main.HappinessIcon->GetTransform();
  // Waits out any punch from the first display, so the checks below see only what the events
  // cause.
  w.Seconds(1);
  ASSERT_FALSE(eng::tw::IsTweening(icon));
  FirstLand().Happiness = 70;  // the same face as shown
  LandData::OnHappinessChanged->Raise();
  EXPECT_FALSE(eng::tw::IsTweening(icon));
  // 20 falls below 25 and moves from face 3 to face 0, and that change of face is what triggers
  // the punch.
  FirstLand().Happiness = 20;
  LandData::OnHappinessChanged->Raise();
  EXPECT_TRUE(eng::tw::IsTweening(icon));
  w.Frames(2);
  EXPECT_NE(icon.LocalScale(), (eng::Vec3{1, 1, 1}));
  w.Seconds(0.3);
  EXPECT_EQ(icon.LocalScale(), (eng::Vec3{1, 1, 1}));
}

TEST(ResourcePanelUI, GemsFollowOnlyGemChanges) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  ResourcePanelUI& hud = b.hud().main;
  InventoryController& inventory = b.core.save.inventory;
  inventory.AddGem(1500);
  EXPECT_EQ(Text(hud.GemText), "1.5K");
  // A marker text: a rewrite of the gem label, even with the same amount, would replace it and
  // show up below.
  hud.GemText->SetText("untouched");
  inventory.AddItem(InventoryItemTypes::WATER, 4);
  inventory.AddFood(2);
  EXPECT_EQ(Text(hud.GemText), "untouched");
}

struct Coupons : ISkipItManager {
  Coupons() { Register(this); }
  ~Coupons() override { Unregister(this); }
  int SkipItCount() const override { return 2500; }
};

TEST(ResourcePanelUI, CouponsAndBadgesFollowTheirManagers) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  ResourcePanelUI& hud = b.hud().main;
  Coupons coupons;
  // Called directly, because creating the fake manager does not by itself refresh the text. Its
  // count of 2500 prints as 2.5K.
  hud.OnSkipItCountChanged();
  EXPECT_EQ(Text(hud.SkipItText), "2.5K");
  EXPECT_FALSE(hud.Income2xTextObject->ActiveSelf());
  hud.ShowIncomeBoostIndicator();
  hud.ShowPopulationBoostIndicator();
  EXPECT_TRUE(hud.Income2xTextObject->ActiveSelf());
  EXPECT_TRUE(hud.Population2xTextObject->ActiveSelf());
  // Only the income badge is hidden again, which shows that the two indicators do not share a
  // state.
  hud.HideIncomeBoostIndicator();
  EXPECT_FALSE(hud.Income2xTextObject->ActiveSelf());
  EXPECT_TRUE(hud.Population2xTextObject->ActiveSelf());
}

struct Shop : IIAPManager {
  // Records each call's argument in order, so the handler tests can check how many times the gem
  // panel was set as well as the value.
  std::vector<bool> calls;
  Shop() { Register(this); }
  ~Shop() override { Unregister(this); }
  void ActivateGemPanel(bool active) override { calls.push_back(active); }
};

TEST(ResourcePanelHandler, TheVillageViewSwitchesToTheVillageLayoutForGood) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  HudObjects& hud = b.hud();
  Shop shop;
  EXPECT_TRUE(hud.main.Owner().ActiveSelf());
  EXPECT_FALSE(hud.village.Owner().ActiveSelf());
  b.To(S::TREE_VIEW);
  b.To(S::TYCOON);
  // The switch is saved as 1, and that is why going back to the tree view below does not bring the
  // main layout back.
  EXPECT_EQ(Game().GetInt("ResourcePanelActivation", -1), 1);
  EXPECT_FALSE(hud.main.Owner().ActiveSelf());
  EXPECT_TRUE(hud.village.Owner().ActiveSelf());
  // Exactly one entry: the gem panel is activated once, at the switch.
  EXPECT_EQ(shop.calls, (std::vector<bool>{true}));
  b.To(S::TREE_VIEW);
  EXPECT_TRUE(hud.village.Owner().ActiveSelf());
  // The village layout's own counters started when it was first shown.
  w.Frames(1);
  EXPECT_EQ(Text(hud.village.IncomeText), "10K");
  // The village layout uses the 0.8 bar, so 70% gives 0.56.
  EXPECT_FLOAT_EQ(hud.village.HappinessBar->FillAmount(), 0.7f * 0.8f);
}

TEST(ResourcePanelHandler, AnyOtherSavedChoiceShowsTheMainLayoutAndIsNeverSwitched) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  Shop shop;
  Game().SetInt("ResourcePanelActivation", 2);
  // Applies the changed choice by hand. This accounts for the single false in the shop's calls;
  // entering the village afterwards adds no second one.
  b.hud().handler.ShowResourcePanel();
  b.To(S::TYCOON);
  EXPECT_EQ(Game().GetInt("ResourcePanelActivation", -1), 2);
  EXPECT_TRUE(b.hud().main.Owner().ActiveSelf());
  EXPECT_FALSE(b.hud().village.Owner().ActiveSelf());
  EXPECT_EQ(shop.calls, (std::vector<bool>{false}));
}

TEST(ResourcePanelHandler, SortingOrderGoesInFrontOfPanelsAndBack) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  auto& canvas = *b.hud().canvas.GetComponent<eng::Canvas>();
  EXPECT_EQ(canvas.SortingOrder(), -1);
  b.hud().handler.ResourceOrderIncrease();
  EXPECT_EQ(canvas.SortingOrder(), 100);
  b.hud().handler.ResourceOrderDecrease();
  EXPECT_EQ(canvas.SortingOrder(), -1);
}

// The village layout shown (its goods panel started) with a village of fakes; water refreshed.
ResourcePanelTycoonUI& EnterVillage(eng::testing::TestWorld& w, Built& b) {
  b.To(S::TYCOON);
  // The wait gives the goods panel time for its first water decision. Tests rely on exactly one
  // being recorded by the time this returns.
  w.Seconds(0.2);
  return b.hud().goods;
}

TEST(ResourcePanelTycoonUI, WaterIsBlockedOnlyWhenSupplyFallsShortOfDemand) {
  struct Case {
    double supply;
    std::vector<House> houses;
    bool unlocked;
    bool blocked;
    std::string current, limit;
  };
  const std::vector<Case> cases = {
      {6, {House(2), House(4)}, true, false, "6.0", "6.0"},                    // equal supply is enough
      {5.9, {House(2), House(4)}, true, true, "5.9", "6.0"},                   // 0.1 short
      {5.9, {House(2), House(4), House(9, false)}, true, true, "5.9", "6.0"},  // locked houses need nothing
      {3, {House(2.5f)}, false, false, "0.0", "2.5"},  // locked: "0.0", capacity decides
      {1, {House(2.5f)}, false, true, "0.0", "2.5"},
      {0, {}, true, false, "0.0", "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.supply) + (c.unlocked ? "" : " locked"));
    eng::testing::TestWorld w;
    Built b = Build(w);
    Village village;
    village.watermill.capacity = c.supply;
    village.watermill.unlocked = c.unlocked;
    village.houses = c.houses;
    ResourcePanelTycoonUI& goods = EnterVillage(w, b);
    // An assert, because the label and colour checks below mean little unless water was decided
    // exactly once and with the right result.
    ASSERT_EQ(village.watermill.blockers, std::vector<bool>{c.blocked});
    EXPECT_EQ(Text(goods.WaterCurrentText), c.current);
    EXPECT_EQ(Text(goods.WaterLimitText), c.limit);
    EXPECT_EQ(goods.WaterCurrentText->GetColor(),
              c.blocked ? ResourcePanelTycoonUI::kBlockedColor : ResourcePanelTycoonUI::kSuppliedColor);
    EXPECT_EQ(goods.WaterLimitText->GetColor(), eng::Color::White());
    // The updater gets the capacity cut to a whole number, so 5.9 arrives as 5. A locked watermill
    // still passes its capacity on, even though its label reads 0.0.
    EXPECT_EQ(village.water, std::vector<int>{static_cast<int>(c.supply)});
    EXPECT_EQ(goods.WaterPanelObject->ActiveSelf(), c.unlocked);
  }
}

TEST(ResourcePanelTycoonUI, WaterIsDecidedOnlyByTheVillagePanelsRefreshes) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  Village village;
  village.watermill.capacity = 4;
  village.houses = {House(3)};
  ResourcePanelTycoonUI& goods = EnterVillage(w, b);
  ASSERT_EQ(village.watermill.blockers.size(), 1u);
  // Demand rises to 3 + 2 = 5 against a supply of 4, but adding the house notifies no one.
  village.houses.emplace_back(2);
  w.Seconds(1);
  EXPECT_EQ(village.watermill.blockers.size(), 1u);  // nothing re-evaluates on its own
  goods.OnHouseUpgrade();
  goods.OnBuildingUpgraded(&village.houses[0]);
  goods.OnBuildingUpgraded(&village.watermill);
  goods.OnBuildingUpgraded(&village.stoneCutting);  // neither food nor water
  goods.OnBuildingUpgraded(nullptr);
  // The first entry is from entering the village, when 4 covered 3. The next three come from the
  // house upgrade, the house and the watermill; the stone cutting and null add none.
  EXPECT_EQ(village.watermill.blockers, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(goods.GetWaterCapacity(), 4);
  // Without a watermill the labels keep their text and nothing is decided.
  village.withWatermill = false;
  goods.WaterCurrentText->SetText("kept");
  goods.OnHouseUpgrade();
  EXPECT_EQ(Text(goods.WaterCurrentText), "kept");
  EXPECT_EQ(village.watermill.blockers.size(), 4u);
  EXPECT_EQ(goods.GetWaterCapacity(), 0);
}

TEST(ResourcePanelTycoonUI, FoodIsShownAgainstTheCookhouseCapacityInThreeColours) {
  struct Case {
    int food;
    double capacity;
    std::string text;
    eng::Color colour;
  };
  // The colour follows food divided by capacity: 4 of 10 is low, 5 of 10 is middle and 8 of 10 is
  // high. Food above capacity stays high, and a capacity of zero gives low.
  const std::vector<Case> cases = {
      {5, 10, "5.0 / 10.0", ResourcePanelTycoonUI::kFoodMidColor},
      {4, 10, "4.0 / 10.0", ResourcePanelTycoonUI::kFoodLowColor},
      {8, 10, "8.0 / 10.0", ResourcePanelTycoonUI::kFoodHighColor},
      {12, 10, "12.0 / 10.0", ResourcePanelTycoonUI::kFoodHighColor},
      {5, 0, "5.0 / 0.0", ResourcePanelTycoonUI::kFoodLowColor},
  };
  eng::testing::TestWorld w;
  Built b = Build(w);
  Village village;
  ResourcePanelTycoonUI& goods = EnterVillage(w, b);
  InventoryController& inventory = b.core.save.inventory;
  for (const Case& c : cases) {
    // Capacity is set first, because writing this field tells the panel nothing; the food change
    // after it triggers the refresh that reads both.
    village.cookhouse.capacity = c.capacity;
    // Adds the difference to reach the wanted amount, which can be negative: going from 12 to 5
    // adds -7.
    inventory.AddFood(c.food - inventory.GetQuantity(InventoryItemTypes::FOOD));
    EXPECT_EQ(Text(goods.FoodText), c.text);
    EXPECT_EQ(goods.FoodText->GetColor(), c.colour) << c.text;
  }
  // Remembered so that the later checks can prove that the other items cause no further cookhouse
  // check.
  const int checks = village.cookhouse.checks;
  EXPECT_GE(checks, static_cast<int>(cases.size()));
  // Water and gems leave the village goods alone; stone and soldiers have their own counters.
  inventory.AddItem(InventoryItemTypes::WATER, 3);
  inventory.AddGem(3);
  EXPECT_EQ(village.cookhouse.checks, checks);
  EXPECT_EQ(Text(goods.FoodText), "5.0 / 0.0");
  inventory.AddStone(2);
  inventory.AddItem(InventoryItemTypes::STONE_BROKE, 7);
  inventory.AddItem(InventoryItemTypes::SOLDIER, 1500);
  EXPECT_EQ(Text(goods.StoneCutText), "42");
  EXPECT_EQ(Text(goods.StoneBrokeText), "7");
  EXPECT_EQ(Text(goods.SoldierText), "1.5K");
  EXPECT_EQ(village.cookhouse.checks, checks);
  // No cookhouse: the food text stays.
  village.withCookhouse = false;
  // Food really changes from 5 to 6 here, so the old text shows that the refresh was skipped for
  // want of a cookhouse.
  inventory.AddFood(1);
  EXPECT_EQ(Text(goods.FoodText), "5.0 / 0.0");
}

TEST(ResourcePanelTycoonUI, IconsOpenTheirUnlockedBuildingOnlyWhenNothingElseIsUp) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  Village village;
  ResourcePanelTycoonUI& goods = EnterVillage(w, b);
  eng::testing::UiActions ui(w.Driver());
  // Leaves the village view, so that ending in TYCOON at the bottom can only come from the icons.
  b.To(S::TREE_VIEW);

  // The press itself succeeds; it is the click's handling that opens nothing.
  ASSERT_TRUE(ui.Press(b.hud().stoneButton));  // the village tutorial is not done
  EXPECT_TRUE(village.opened.empty());
  // The tutorial condition is lifted first, so that the active transaction alone is what stops the
  // next click.
  Game().Tutorial->TycoonStepsCompleted = true;
  *PopUpManager::IsTransactionActive = true;
  goods.OnWatermillIconClicked();
  EXPECT_TRUE(village.opened.empty());
  *PopUpManager::IsTransactionActive = false;

  village.stoneCutting.unlocked = false;
  goods.OnStoneIconClicked();
  EXPECT_TRUE(village.opened.empty());
  // A refused click must not change the game state either.
  EXPECT_EQ(b.core.states.GetCurrentGameState(), S::TREE_VIEW);

  village.stoneCutting.unlocked = true;
  ASSERT_TRUE(ui.Press(b.hud().stoneButton));
  ASSERT_TRUE(ui.Press(b.hud().watermillButton));
  // Comparing the whole list also proves that none of the refused clicks above was stored and
  // carried out later.
  EXPECT_EQ(village.opened, (std::vector<IVillageBuilding*>{&village.stoneCutting, &village.watermill}));
  EXPECT_EQ(b.core.states.GetCurrentGameState(), S::TYCOON);
}

}  // namespace
