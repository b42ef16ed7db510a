// The village's building panels in play mode on a saved game whose village
// tutorial is completed and whose first house is Unlocked: a tap on the
// house opens its panel with its level and the earning price, a tap on the
// price buys the level and the head-up money falls by the price, and a tap
// beside the panel closes it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class BuildingPanelsPlay : public play_test::SavedGamePlay {
 protected:
  void SaveTheVillage(const char* unlocked = "HouseHouse_1Unlocked") {
    SaveADynasty(46, 45, [unlocked](GameData& game) {
      game.Tutorial->IsTycoonActive = true;
      game.Tutorial->TycoonStepsCompleted = true;
      game.SetInt(unlocked, 1);
    });
    Play("quit\n");  // the first start lays out the lands
    SetFirstLand(900, 200);
  }
};

std::string WorldNumber(const std::string& screen, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(screen, m, std::regex("\\[(w[0-9]+)\\] object \"" + name + "\""))) return {};
  return m[1];
}

// The village canvas's part of a screen.
std::string VillageCanvas(const std::string& screen) {
  const auto at = screen.find("canvas \"TycoonCanvas\"");
  if (at == std::string::npos) return {};
  return screen.substr(at, screen.find("\ncanvas ", at + 1) - at);
}

// The house panel's earning row: its level and its price button's caption.
std::pair<std::string, std::string> EarningRow(const std::string& screen) {
  std::smatch m;
  const std::string canvas = VillageCanvas(screen);
  if (!std::regex_search(
          canvas, m,
          std::regex(
              "\"(Lv\\. [0-9]+)\"\n  \"Lv\\. [0-9]+\"\n  \"[^\"]*\"\n  \\[[0-9]+\\] button \"([^\"]+)\"")))
    return {};
  return {m[1], m[2]};
}

TEST_F(BuildingPanelsPlay, ATapOnTheHouseOpensItsPanelTheEarningButtonBuysALevelAndATapBesideClosesIt) {
  SaveTheVillage();
  const std::string look = Play("wait 1\nstate TYCOON\nwait 2\nquit\n");
  const std::string house = WorldNumber(play_test::After(look, "wait 2"), "House_1Unlocked");
  ASSERT_FALSE(house.empty()) << look;
  EXPECT_EQ(VillageCanvas(play_test::After(look, "state TYCOON")).find("Lv."), std::string::npos)
      << "no panel before the tap";

  // The first earning level is free; the second costs the row's price.
  // (Every session starts again from the saved village: quitting saves.)
  SaveTheVillage();
  const std::string opened = Play("wait 1\nstate TYCOON\nwait 1\ntap " + house + "\ntap \"FREE\"\nquit\n");
  EXPECT_EQ(opened.find("[Error]"), std::string::npos) << opened;
  const auto [level0, free] = EarningRow(play_test::After(opened, "tap " + house));
  EXPECT_EQ(level0, "Lv. 0") << opened;
  EXPECT_EQ(free, "FREE") << opened;
  EXPECT_NE(VillageCanvas(play_test::After(opened, "tap " + house)).find("\"Cottage\""), std::string::npos)
      << "the first house's own name heads its panel";
  const auto [level1, price] = EarningRow(play_test::After(opened, "tap \"FREE\""));
  EXPECT_EQ(level1, "Lv. 1") << opened;
  ASSERT_FALSE(price.empty());
  const int cost = std::stoi(price);
  EXPECT_GT(cost, 0) << price;

  // The same session with the paid tap and, for comparison, with a tap
  // beside the panel instead, which buys nothing: the money differs by the
  // price alone (the ticks and house cycles of that half second are the same
  // in both).
  const std::string start = "wait 1\nstate TYCOON\nwait 1\ntap " + house + "\ntap \"FREE\"\n";
  SaveTheVillage();
  const std::string bought = Play(start + "tap \"" + price + "\"\ntap \"BesidePanel\"\nevents\nquit\n");
  SaveTheVillage();
  const std::string waited = Play(start + "tap \"BesidePanel\"\nquit\n");
  const std::string afterBuy = play_test::After(bought, "tap \"" + price + "\"");
  EXPECT_EQ(EarningRow(afterBuy).first, "Lv. 2") << bought;
  const int paid = play_test::MoneyAndPeople(afterBuy).first;
  const int unpaid = play_test::MoneyAndPeople(play_test::After(waited, "tap \"BesidePanel\"")).first;
  const int before = play_test::MoneyAndPeople(play_test::After(bought, "tap \"FREE\"")).first;
  EXPECT_LT(paid, before) << bought;
  EXPECT_EQ(unpaid - paid, cost) << bought << waited;

  const std::string closed = VillageCanvas(play_test::After(bought, "tap \"BesidePanel\""));
  EXPECT_EQ(closed.find("Lv."), std::string::npos) << "the panel has closed\n" << closed;
  EXPECT_EQ(closed.find("BesidePanel"), std::string::npos) << closed;
  EXPECT_EQ(bought.find("[Error]"), std::string::npos) << bought;

  // Each level went to the second analytics service; closing the panel sent
  // the visit's record of its two upgrades.
  const std::string events = play_test::After(bought, "events");
  EXPECT_NE(events.find("Upgrades building_type=house_1;upgrade_type=earning;upgrade_level=1"),
            std::string::npos)
      << events;
  EXPECT_NE(events.find("Upgrades building_type=house_1;upgrade_type=earning;upgrade_level=2"),
            std::string::npos)
      << events;
  EXPECT_NE(events.find("tycoon_upgrade {\"building_type\":\"House_1\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"upgrades\":2}"), std::string::npos) << events;
}

TEST_F(BuildingPanelsPlay, TheStoneYardsWatchButtonGivesAnExpansionLevelForAWatchedAdvertisement) {
  SaveTheVillage("StoneyardStoneyardUnlocked");
  const std::string look = Play("wait 1\nstate TYCOON\nwait 2\nquit\n");
  const std::string yard = WorldNumber(play_test::After(look, "wait 2"), "StoneyardUnlocked");
  ASSERT_FALSE(yard.empty()) << look;
  SaveTheVillage("StoneyardStoneyardUnlocked");
  const std::string out = Play("wait 1\nstate TYCOON\nwait 1\ntap " + yard +
                               "\ntap \"Watch\"\nwait 1\ntap \"BesidePanel\"\nevents\nquit\n");
  EXPECT_NE(VillageCanvas(play_test::After(out, "tap " + yard)).find("button \"Watch\""), std::string::npos)
      << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const std::string events = play_test::After(out, "events");
  EXPECT_NE(events.find("Upgrades building_type=stoneyard;upgrade_type=expand;upgrade_level="),
            std::string::npos)
      << events;
  EXPECT_NE(events.find("tycoon_upgrade {\"building_type\":\"Stoneyard\""), std::string::npos) << events;
  EXPECT_NE(events.find("\"total_rv_watch\":1"), std::string::npos) << events;
}

}  // namespace
