// The castle page of a player land on the map scene: the building widgets'
// prices, buttons and effects, the free first upgrade, the fill bars, the
// information panel's rows and the header's progress.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ABKeys.h"
#include "core/neighbours/IBannerAdManager.h"
#include "core/neighbours/IEventManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tw.h"
#include "map/castle/InfoControllerUI.h"
#include "map/castle/MainCastleCanvasPageHandler.h"
#include "map/castle/PanelUI.h"
#include "map/castle/iLandDataUI.h"
#include "map/economy/LandEconomy.h"
#include "map/economy/LandEconomySO.h"
#include "map/panel/LandPanelTutorialHandler.h"
#include "map/scene/BuildCastlePage.h"
#include "tests/map/lands/MapFixture.h"

namespace {

using namespace MainCastle;

// Stands in for the event manager and keeps the map upgrades in the order they were sent, so a
// test can compare the whole sequence. Progression events are swallowed and cannot be asserted
// through it.
class RecordingEvents : public eng::Component, public IEventManager {
 public:
  struct Upgrade {
    std::string landType;
    int landId;
    std::string type;
    int level;
  };
  std::vector<Upgrade> upgrades;
  void OnCreate() override { IEventManager::Register(*this, *this); }
  void OnDestroy() override { IEventManager::Unregister(this); }
  void SendProgressionEvent(ProgressionTypes, int) override {}
  void MapUpgradeEvent(const std::string& landType, int landId, const std::string& type, int level) override {
    upgrades.push_back({landType, landId, type, level});
  }
};

class CastleUpgrade : public map_test::MapTest {
 protected:
  // The owner slot comes first because the castle page is built on top of it. The scene owns the
  // recorder, so events_ is only a borrowed pointer.
  void AddToScene(eng::Scene& scene, CourtObjects& court) override {
    slot_.emplace(BuildCastleLandOwner(scene, map_->panels, court.selection));
    castle_.emplace(BuildCastlePage(scene, map_->panels, *slot_));
    events_ = &scene.CreateObject("Events").AddComponent<RecordingEvents>();
  }
  // The base sets up the map before a land can change hands. Land 2 then belongs to the same
  // kingdom whose money SetKingdomMoney controls, and the tests start from that.
  void SetUp() override {
    MapTest::SetUp();
    Own(2, KingdomFamily::DERADUR);
  }
  // Opens the castle page the way the game does: select the land, fill the panel, fill the header,
  // then activate. An open page is closed first, so a second call is a real reopening that picks
  // up record changes made in between. The final frame lets the page's first update run.
  void Open(int id) {
    LandPanelHandler& castle = map_->panels.castle;
    if (castle.IsMainCastleActive()) castle.ActivateMainCastle(false);
    map_->panels.canvas.SetSelectedLand(&Tile(id));
    castle.InitPanel(&Tile(id));
    castle.InitInfoControllerUI(&Tile(id));
    castle.ActivateMainCastle(true);
    w_.Frames(1);
  }
  // The kingdom's money is the sum over its lands: all on land 1.
  void SetKingdomMoney(double money) {
    // Every land of the kingdom is emptied before land 1 is filled, so the total is exactly the
    // amount asked for. Land 2 therefore holds nothing of its own unless a test gives it money
    // afterwards.
    for (const eng::Ref<Land>& ref : Lands().Tiles())
      if (ref->KingdomFamily() == KingdomFamily::DERADUR) Record(ref->LandID()).SetMoney(0);
    Record(1).SetMoney(money);
  }
  // Returns the land's own economy and not a copy, so switching off an upgrade or changing a
  // maximum here reaches the page under test.
  LandEconomySO& Economy(int id) { return *Tile(id).GetComponent<LandEconomy>()->economyData(); }
  // The curve is read relative to its own base level, so expected values come from the same data
  // as the game's and survive a change of balance.
  double V(const LandMLData& curve, int level) { return curve.Value.GetValue(level, curve.baseLevel); }
  // Cuts toward zero, so 12.9 gives 12. Income and population gains are compared as whole numbers
  // this way, while attack and defence stay fractional.
  int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
  std::string Cost(BuildingBase& b) { return b.upgradeCostText->Text(); }
  // Asks for the whole hierarchy, so a widget under a hidden parent counts as not shown even if it
  // is active itself.
  bool Shown(BuildingBase& b) { return b.Owner().ActiveInHierarchy(); }

  std::optional<LandOwnerObjects> slot_;
  std::optional<CastlePageObjects> castle_;
  RecordingEvents* events_ = nullptr;
};

TEST_F(CastleUpgrade, TheFreeFirstUpgradeCostsNothingOnceAndThenEveryUpgradeHasAPrice) {
  // Level 0 and an empty treasury together leave the free offer as the only reason the button can
  // be pressed.
  Record(2).IncomeBoostLevel = 0;
  SetKingdomMoney(0);
  Open(2);
  MinePanel& mine = castle_->mine;
  ASSERT_TRUE(mine.InitialFree);
  EXPECT_EQ(Cost(mine), "FREE");
  EXPECT_TRUE(mine.panelButton->Interactable()) << "free with no money";
  EXPECT_NE(Cost(castle_->barracks), "FREE") << "only the widget marked free";
  // Goes through the button's event rather than the method, so the wiring is covered too. One
  // click must both raise the stored level and set the saved flag that ends the offer.
  mine.panelButton->OnClick.Invoke();
  EXPECT_EQ(Record(2).IncomeBoostLevel, 1);
  EXPECT_EQ(Game().GetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 0), 1);
  EXPECT_NE(Cost(mine), "FREE");

  // Another land's mine at level 0 no longer offers it.
  Own(3, KingdomFamily::DERADUR);
  // The flag belongs to the save and not to a land, so a second land at level 0 has to show a
  // price.
  Record(3).IncomeBoostLevel = 0;
  Open(3);
  EXPECT_NE(Cost(castle_->mine), "FREE");
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(CastleUpgrade, TheEarningUpWidgetCountsFromLevelOneAndIsNeverFree) {
  Record(2).IncomeBoostLevel = 0;
  Open(2);
  // The widget is added to the mine's object by hand, and marked free below to prove that the mark
  // has no effect on this type.
  auto& earning = castle_->mine.Owner().AddComponent<EarningUpPanel>();
  earning.InitialFree = true;
  EXPECT_EQ(earning.GetLevel(), 1);
  EXPECT_EQ(Record(2).IncomeBoostLevel, 0) << "nothing written back";
  earning.Init(true);
  // The level is copied in by hand before the price is asked for, since no page opening has done
  // it for this added widget.
  earning.buildingLevel = earning.GetLevel();
  EXPECT_GT(earning.GetUpgradeCost(), 0);
  // The upgrade counts from the reported level 1, not the stored 0, so the record jumps from 0
  // straight to 2.
  earning.OnUpgradedReward();
  EXPECT_EQ(Record(2).IncomeBoostLevel, 2);
}

TEST_F(CastleUpgrade, ThePayButtonNeedsThePriceAndTheRewardedGroupStandsInBelowIt) {
  Game().SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  Open(2);
  BarracksPanel& barracks = castle_->barracks;
  const float price = barracks.GetUpgradeCost();
  ASSERT_GT(price, 0);
  struct Case {
    double money;
    bool pay;
  };
  // The two amounts sit on either side of the limit, which is inclusive: at a price of 50, owning
  // 50 enables paying, and owning 49 shows the rewarded group instead.
  for (const Case& c : {Case{price, true}, Case{price - 1, false}}) {
    SetKingdomMoney(c.money);
    // The money was changed behind the page's back, so the widget has to be told to look again.
    barracks.SetUpgradeInteractable();
    EXPECT_EQ(barracks.panelButton->Interactable(), c.pay) << c.money;
    EXPECT_EQ(barracks.panelButtonRewardedCanvas->Alpha(), c.pay ? 0 : 1) << c.money;
    EXPECT_EQ(barracks.panelButtonRewardedCanvas->Interactable(), !c.pay) << c.money;
  }
  // At the maximum: "MAX", neither.
  SetKingdomMoney(1e12);
  // With 1e12 in the treasury, money cannot be what disables the button; only the level can. The
  // record is edited directly, so the page is reopened to read it.
  Record(2).AttackLevel = barracks.economy.maxLevel;
  Open(2);
  EXPECT_EQ(Cost(barracks), "MAX");
  EXPECT_FALSE(barracks.panelButton->Interactable());
  EXPECT_EQ(barracks.panelButtonRewardedCanvas->Alpha(), 0);
  EXPECT_FALSE(barracks.panelButtonRewardedCanvas->Interactable());
}

TEST_F(CastleUpgrade, PaidAndRewardedUpgradesFillTheVisitsRecord) {
  Game().SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  Open(2);
  MainCastleUI& page = castle_->page;
  const float price = castle_->mine.GetUpgradeCost();
  // The extra 0.75 makes the remainder recognisable: the payment must take the exact price and
  // leave the fraction, with no rounding of the balance.
  SetKingdomMoney(price + 0.75);
  castle_->mine.OnUpgradeButtonPressed();
  EXPECT_NEAR(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 0.75, 1e-6);
  castle_->farm.OnUpgradedReward();
  EXPECT_NEAR(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 0.75, 1e-6) << "a watched upgrade is free";
  // The paid mine and the watched farm upgrade land in different counters: the first raises the
  // upgrade total and its kind, the second only the count of watched ones.
  const LandUpgradeEventData& visit = page.Visit();
  EXPECT_EQ(visit.land_id, "2");
  EXPECT_EQ(visit.upgrades, 1);
  EXPECT_EQ(visit.farm_upgrades, 1) << "the mine of a village";
  EXPECT_EQ(visit.village_upgrades, 0) << "the watched farm upgrade is not counted by kind";
  EXPECT_EQ(visit.total_rv_watch, 1);
  // Spending is recorded as a negative whole number with the fraction cut off, so a price of 120.6
  // would give -120.
  EXPECT_EQ(visit.hc, -static_cast<int>(price));
}

TEST_F(CastleUpgrade, PaidUpgradesAreCountedByKindAndAMineOfACityAsATownHall) {
  Game().SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  SetKingdomMoney(1e9);
  Open(2);
  castle_->farm.OnUpgradeButtonPressed();
  castle_->barracks.OnUpgradeButtonPressed();
  castle_->fortress.OnUpgradeButtonPressed();
  // This refers to the page's current record, so its counts are checked before the page is opened
  // again for the city.
  const LandUpgradeEventData& village = castle_->page.Visit();
  EXPECT_EQ(village.village_upgrades, 1);
  EXPECT_EQ(village.baracks_upgrades, 1);
  EXPECT_EQ(village.walls_upgrades, 1);
  EXPECT_EQ(village.upgrades, 3);
  // The same mine widget is counted differently by land type. Reopening starts a fresh record,
  // which is why the farm count below can be expected to be zero.
  Record(2).LandType = LandType::City;
  Open(2);
  castle_->mine.OnUpgradeButtonPressed();
  EXPECT_EQ(castle_->page.Visit().townhall_upgrades, 1);
  EXPECT_EQ(castle_->page.Visit().farm_upgrades, 0);
}

TEST_F(CastleUpgrade, TheOfferedWidgetsPopInOneAfterTheOther) {
  LandEconomySO& economy = Economy(2);
  // Only barracks and mine stay on offer, so their places in the sequence are known: first and
  // second.
  economy.hasDefenceUpgrade = economy.hasPopulationUpgrade = false;
  Open(2);
  ASSERT_TRUE(Shown(castle_->barracks));
  ASSERT_TRUE(Shown(castle_->mine));
  EXPECT_GT(castle_->barracks.Owner().GetTransform().LocalScale().x, 0) << "the first without delay";
  EXPECT_EQ(castle_->mine.Owner().GetTransform().LocalScale().x, 0) << "the second 0.075 s later";
  // 0.1 s is past the second widget's delay of 0.075 s but too early to assume a final size, so
  // only a positive scale is checked. The full second afterwards lets the animation settle at 1.
  w_.Seconds(0.1f);
  EXPECT_GT(castle_->mine.Owner().GetTransform().LocalScale().x, 0);
  w_.Seconds(1);
  EXPECT_FLOAT_EQ(castle_->mine.Owner().GetTransform().LocalScale().x, 1);
}

TEST_F(CastleUpgrade, UpgradesRaiseTheLandsValuesAndSendMapUpgrade) {
  Game().SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  SetKingdomMoney(1e9);
  Open(2);
  // A live reference: the fields below change as the buttons are pressed, which is why the old
  // levels are copied out first.
  LandData& land = Record(2);
  const int attackLevel = land.AttackLevel;
  castle_->barracks.OnUpgradeButtonPressed();
  const LandMLData& attack = Economy(2).attackEconomy;
  EXPECT_EQ(land.AttackLevel, attackLevel + 1);
  // Attack takes the curve's value at the new level and the preview takes the one after it,
  // without the shift that income and population have.
  EXPECT_FLOAT_EQ(land.Attack, static_cast<float>(V(attack, attackLevel + 1)));
  EXPECT_FLOAT_EQ(land.Attack_Next, static_cast<float>(V(attack, attackLevel + 2)));

  const int incomeLevel = land.IncomeBoostLevel, boost = land.IncomePerSecIncrease;
  castle_->mine.OnUpgradeButtonPressed();
  const LandMLData& income = Economy(2).incomeEconomy;
  // Income reads its curve one level higher than the stored level and adds the difference of two
  // truncated values to what the land already had. With curve values 10.6 and 12.4 the gain is 12
  // - 10 = 2, whereas truncating the difference 1.8 would give 1.
  EXPECT_EQ(land.IncomePerSecIncrease,
            boost + Trunc(V(income, incomeLevel + 2)) - Trunc(V(income, incomeLevel + 1)));
  EXPECT_EQ(land.IncomePerSecIncrease_Next, Trunc(V(income, incomeLevel + 3)));

  const int defence = land.DefenceLevel;
  castle_->fortress.OnUpgradeButtonPressed();
  EXPECT_FLOAT_EQ(land.Defence, static_cast<float>(V(Economy(2).defenceEconomy, defence + 1)));
  const int population = land.PopulationBoostLevel;
  castle_->farm.OnUpgradeButtonPressed();
  // Population uses the same shift as income: after the upgrade to population + 1, the preview
  // reads the curve at population + 3.
  EXPECT_EQ(land.PopulationPerSecIncrease_Next, Trunc(V(Economy(2).populationEconomy, population + 3)));

  ASSERT_EQ(events_->upgrades.size(), 4u);
  const char* types[] = {"Attack", "Earning", "Defence", "Population"};
  // The events carry the new stored levels, so the shift used for reading the income and
  // population curves does not appear here.
  const int levels[] = {attackLevel + 1, incomeLevel + 1, defence + 1, population + 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(events_->upgrades[i].type, types[i]);
    EXPECT_EQ(events_->upgrades[i].level, levels[i]);
    EXPECT_EQ(events_->upgrades[i].landId, 2);
    EXPECT_EQ(events_->upgrades[i].landType, "Village");
  }
  // The town hall changes only its level and sends nothing.
  castle_->townHall.Init(false);
  castle_->townHall.IncreaseLevel();
  EXPECT_EQ(events_->upgrades.size(), 4u);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(CastleUpgrade, ThePageShowsTheOfferedWidgetsWithFillBarsAndTheInformationRows) {
  LandEconomySO& economy = Economy(2);
  // With the other three switched off, the mine is the only widget a village should show.
  economy.hasAttackUpgrade = economy.hasDefenceUpgrade = economy.hasPopulationUpgrade = false;
  Record(2).IncomeBoostLevel = 4;
  Open(2);
  EXPECT_TRUE(Shown(castle_->mine));
  for (BuildingBase* hidden :
       std::vector<BuildingBase*>{&castle_->townHall, &castle_->barracks, &castle_->fortress, &castle_->farm})
    EXPECT_FALSE(Shown(*hidden));
  const LandMLData& income = economy.incomeEconomy;
  // The bar measures progress from the base level, not from zero. If the base were 1 and the
  // maximum 16, level 4 would give 3 / 15, shown as 20%.
  const float p =
      static_cast<float>(4 - income.baseLevel) / static_cast<float>(income.maxLevel - income.baseLevel);
  EXPECT_EQ(castle_->mine.fillAreaText->Text(), fmt::format("{:.0f}%", p * 100));

  // The detail view reads 4 > 5, the information row LVL. 5.
  castle_->mine.OnPanelButtonPressed();
  PanelUI& host = *map_->panels.castle.PanelUI;
  EXPECT_NE(host.levelText->Text().find("4  >  <color=orange>5</color>"), std::string::npos)
      << host.levelText->Text();
  castle_->page.OnClick_IButton();
  EXPECT_TRUE(castle_->info.panelObject->ActiveSelf());
  EXPECT_EQ(castle_->info.Mines->currentLevel->Text(), "LVL. 5");
  EXPECT_FALSE(castle_->info.Barracks->Owner().ActiveSelf());

  // The header: the income level against its maximum on a village.
  InfoControllerUI& header = *map_->panels.castle.InfoControllerUI;
  // Unlike the fill bar, the header takes the plain level and the plain maximum without
  // subtracting the base level.
  EXPECT_EQ(header.GetProgressionValues(), std::make_pair(4, income.maxLevel));
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(CastleUpgrade, TheHeadersProgressIsFullAtTheMaximaAndZeroWithoutMaxima) {
  Open(2);
  InfoControllerUI& header = *map_->panels.castle.InfoControllerUI;
  LandEconomySO& economy = Economy(2);
  // The record is changed while the page is open, so the bar is refreshed by a direct call instead
  // of a reopening.
  Record(2).IncomeBoostLevel = economy.incomeEconomy.maxLevel;
  header.SetProgressionBar();
  EXPECT_EQ(header.progressionBarPercentageText->Text(), "100%");
  // A maximum of zero leaves nothing to divide by; the bar must then read 0% rather than an
  // undefined share.
  economy.incomeEconomy.maxLevel = 0;
  header.SetProgressionBar();
  EXPECT_EQ(header.progressionBarPercentageText->Text(), "0%");

  header.landTypeConfigs.clear();
  // This second header has been given no land type configurations, so its setup finds none for a
  // village and has to log that instead of failing.
  InfoControllerUI& bare = map_->panels.castle.InfoControllerUI->Owner().AddComponent<InfoControllerUI>();
  bare.Init(Tile(2));
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "No UI configuration found for LandType: Village"));
}

TEST_F(CastleUpgrade, AnUpgradeInsideATierPunchesTheIconAndCrossingATierSwapsIt) {
  Game().SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  SetKingdomMoney(1e9);
  // Starting at 3 puts the tier border two upgrades away: 3 to 4 stays in the first tier and 4 to
  // 5 enters the second.
  Record(2).IncomeBoostLevel = 3;
  Open(2);
  MinePanel& mine = castle_->mine;
  ASSERT_NE(mine.activeIconObject.Get(), nullptr);
  EXPECT_EQ(mine.activeIconObject->Name(), "CastleMine_1");
  mine.OnUpgradeButtonPressed();  // 4: the same tier
  EXPECT_TRUE(eng::tw::IsTweening(mine.panelIcon->Owner().GetTransform())) << "the punch";
  EXPECT_EQ(mine.activeIconObject->Name(), "CastleMine_1");
  // Lets the punch run out, so that it cannot overlap the shrinking that the next upgrade starts.
  w_.Seconds(1);
  mine.OnUpgradeButtonPressed();  // 5: the next tier
  EXPECT_EQ(mine.activeIconObject->Name(), "CastleMine_1") << "swapped only after the shrink";
  // Long enough for the icon to shrink and be exchanged; the second after that covers growing
  // back.
  w_.Seconds(0.3f);
  EXPECT_EQ(mine.activeIconObject->Name(), "CastleMine_2");
  w_.Seconds(1);
  EXPECT_EQ(mine.panelIcon->Owner().GetTransform().LocalScale().x, 1) << "back to its scale";
}

TEST_F(CastleUpgrade, ACityMirrorsTheFarmIconAndAnEmptyTierListIsReportedAndSkipped) {
  Record(2).LandType = LandType::City;
  Open(2);
  EXPECT_EQ(castle_->farm.panelIcon->Owner().GetTransform().LocalScale().x, -1);
  // Without tiers the handler still answers, with a scale of 0, and logs an error, so a caller
  // gets a usable value instead of an out-of-range access.
  BuildingDataHandler none;
  EXPECT_EQ(none.GetBuildingPositionHandeler(LandType::Village, 3).scale, 0);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "The building has no level tiers; its icon is skipped."));
  BuildingDataHandler shortData;
  shortData.upgradeLevels = {5, 10};
  // Two bounds but only one tier of data: level 7 lies past the bound 5 and needs the second tier,
  // which does not exist, while level 12 passes both bounds and falls back to the last data
  // present.
  shortData.upgradeData.resize(1);
  EXPECT_EQ(shortData.GetBuildingDataForLevel(7), nullptr) << "a bound without tier data";
  EXPECT_NE(shortData.GetBuildingDataForLevel(12), nullptr) << "above every bound: the last tier";
}

TEST_F(CastleUpgrade, AVisitIsSentByTheCloseButtonAndTheHeaderFollowsItsLandsUpgrades) {
  Game().SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  SetKingdomMoney(1e9);
  // SetKingdomMoney left land 2 empty, and a land without money has no share to pay. Its own funds
  // make the header's money text change with the upgrade.
  Record(2).SetMoney(1e9);
  Open(2);
  InfoControllerUI& header = *map_->panels.castle.InfoControllerUI;
  const std::string progress = header.progressionBarPercentageText->Text();
  const std::string money = header.incomeText->Text();
  castle_->mine.OnUpgradeButtonPressed();
  EXPECT_NE(header.progressionBarPercentageText->Text(), progress);
  EXPECT_NE(header.incomeText->Text(), money) << "the land paid its share";
  // Looked up by name under the page and clicked through its event, so the wiring from the button
  // to the sent record is tested as well.
  eng::Button* close =
      castle_->page.Owner().GetTransform().Find("CloseButton")->Owner().GetComponent<eng::Button>();
  close->OnClick.Invoke();
  ASSERT_EQ(publisher_->landUpgrades.size(), 1u);
  EXPECT_EQ(publisher_->landUpgrades[0].land_id, "2");
  EXPECT_EQ(publisher_->landUpgrades[0].upgrades, 1);
  // Each visit opens its own record.
  Open(2);
  EXPECT_EQ(castle_->page.Visit().upgrades, 0);
}

TEST_F(CastleUpgrade, TheInformationButtonWithoutALandsEconomyIsReportedAndOpensNothing) {
  Open(2);
  // Cleared after opening, so it is the button's handler that meets the missing economy.
  castle_->page.economyData = nullptr;
  castle_->page.OnClick_IButton();
  EXPECT_FALSE(castle_->info.panelObject->ActiveSelf());
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "The castle page has no land's economy"));
}

TEST_F(CastleUpgrade, TheTotalsBoxShowsWhatTheLandTypeConcerns) {
  struct Case {
    LandType type;
    // The third flag stands for attack and defence together, since both boxes appear under the
    // same condition.
    bool income, population, values;
  };
  for (const Case& c :
       {Case{LandType::Post, false, false, false}, Case{LandType::Village, true, false, false},
        Case{LandType::Castle, true, true, false}, Case{LandType::City, true, true, true}}) {
    Record(2).LandType = c.type;
    Open(2);
    const auto* box = castle_->page.Owner().GetComponentInChildren<iLandDataUI>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->totalIncomeObject->ActiveSelf(), c.income) << LandTypeName(c.type);
    EXPECT_EQ(box->totalPopulationObject->ActiveSelf(), c.population) << LandTypeName(c.type);
    EXPECT_EQ(box->attackValueObject->ActiveSelf(), c.values) << LandTypeName(c.type);
    EXPECT_EQ(box->defenceValueObject->ActiveSelf(), c.values) << LandTypeName(c.type);
  }
}

TEST_F(CastleUpgrade, AChangedSafeAreaMovesThePagesBottomEdgeOnTheNextFrame) {
  Open(2);
  auto& rect = static_cast<eng::RectTransform&>(castle_->page.Owner().GetTransform());
  const float bottom = rect.OffsetMin().y;
  const auto* handler = castle_->page.Owner().GetComponent<MainCastleCanvasPageHandler>();
  // Raises the lower edge of the safe area by 90 pixels. The handler notices this in its update,
  // so the offset stays as it was until a frame has run.
  eng::Screen::SetSafeArea({0, 90, 1080, 1830});
  EXPECT_EQ(rect.OffsetMin().y, bottom);
  w_.Frames(1);
  // Pixels become canvas units by dividing by the scale factor: at a factor of 1.5, 90 pixels move
  // the edge by 60 units.
  EXPECT_NEAR(rect.OffsetMin().y, handler->initialBottomOffset - 90 / handler->canvas->ScaleFactor(), 1e-3);
}

// Counts how often the hand is shown and closed. It reports that tutorials are not bypassed, so
// the tutorial really runs.
class RecordingHand : public eng::Component, public ITycoonTutorialManager {
 public:
  int hands = 0, closes = 0;
  void OnCreate() override { ITycoonTutorialManager::Register(*this, *this); }
  void OnDestroy() override { ITycoonTutorialManager::Unregister(this); }
  bool BypassTutorial() const override { return false; }
  void ActivateHand(eng::Transform&) override { ++hands; }
  void CloseHand() override { ++closes; }
};

// Reports an active banner for as long as it is registered, so a test switches the banner on by
// adding the object.
class Banner : public eng::Component, public IBannerAdManager {
 public:
  void OnCreate() override { IBannerAdManager::Register(*this, *this); }
  void OnDestroy() override { IBannerAdManager::Unregister(this); }
  bool IsBannerActive() const override { return true; }
};

TEST_F(CastleUpgrade, TheCastleTutorialShowsOncePointsAtTheMineAndEndsWithAnyUpgrade) {
  auto& hand = w_.Engine().Scenes().ActiveScene().CreateObject("Hand").AddComponent<RecordingHand>();
  Open(2);
  MainCastleTutorial& tutorial = castle_->tutorial;
  // Closing the land panel's introduction starts it.
  map_->panels.castle.PanelTutorialHandler->CloseTutorialPanel();
  EXPECT_EQ(Game().GetInt(MainCastleTutorial::TutorialCompletedKey, 0), 1) << "set as it starts";
  EXPECT_FALSE(tutorial.IsTutorialActive());
  // Steps past the short delay before the tutorial appears but stays well before the hand, so the
  // two moments are checked apart.
  w_.Seconds(0.15f);
  EXPECT_TRUE(tutorial.IsTutorialActive());
  EXPECT_EQ(tutorial.buildingCanvas->SortingOrder(), 250);
  EXPECT_TRUE(tutorial.buildingCanvas->OverrideSorting());
  EXPECT_EQ(hand.hands, 0);
  // Brings the total to 1.1 s, just beyond the hand's delay of 1.0 s.
  w_.Seconds(0.95f);
  EXPECT_EQ(hand.hands, 1) << "1.0 s after the introduction closed";
  EXPECT_FLOAT_EQ(castle_->mine.InfoTransform()->LocalScale().x, 1.2f);
  EXPECT_TRUE(eng::tw::IsTweening(castle_->mine.panelButton->Owner().GetTransform()))
      << "the pay buttons pulse";

  // Upgrades the farm although the hand points at the mine: whichever widget is upgraded must end
  // the tutorial, restore the canvas order and stop the pulse at its normal scale.
  castle_->farm.OnUpgradedReward();
  EXPECT_FALSE(tutorial.IsTutorialActive());
  EXPECT_EQ(tutorial.buildingCanvas->SortingOrder(), 0);
  EXPECT_EQ(hand.closes, 1);
  EXPECT_EQ(castle_->mine.panelButton->Owner().GetTransform().LocalScale().x, 1);

  tutorial.TryActivateTutorial();
  // Waits twice the hand's delay, so a tutorial wrongly started again would have shown by now.
  w_.Seconds(2);
  EXPECT_FALSE(tutorial.IsTutorialActive()) << "once per save";
}

TEST_F(CastleUpgrade, TheBannerShrinksTheBuildingCanvas) {
  MainCastleTutorial& tutorial = castle_->tutorial;
  tutorial.SetScale();
  EXPECT_FLOAT_EQ(tutorial.buildingCanvas->Owner().GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(castle_->mine.InfoTransform()->LocalScale().x, 1.35f);
  // The banner registers itself on creation, but the scale is only worked out when SetScale is
  // called, hence the second call.
  w_.Engine().Scenes().ActiveScene().CreateObject("Banner").AddComponent<Banner>();
  tutorial.SetScale();
  EXPECT_FLOAT_EQ(tutorial.buildingCanvas->Owner().GetTransform().LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(castle_->mine.InfoTransform()->LocalScale().x, 1.2f);
}

}  // namespace
