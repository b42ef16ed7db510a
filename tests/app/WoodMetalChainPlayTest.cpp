// The wood and metal chains and the barracks in play mode on a saved game
// whose village has the town hall, sawmill, blacksmith, barracks, royal
// house, tavern and royal garden Unlocked, one wood cutter (walking at its
// top speed) and one miner hired: two minutes in the village view bring
// planks and ore to the royal house and soldiers out of the barracks.
#include <gtest/gtest.h>

#include <string>

#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItemTypes.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class WoodMetalChainPlay : public play_test::SavedGamePlay {
 protected:
  // The count of that good in the inventory the game saved; -1 without an entry.
  int Saved(InventoryItemTypes type) {
    const auto inventory =
        DataManagerFacadeAdapter(play_.DataDir()).Load<Wrenfall::InventoryPlugin::Inventory>("Inventory");
    EXPECT_TRUE(inventory);
    const auto* item = inventory ? inventory->Find(static_cast<std::int32_t>(type)) : nullptr;
    return item ? item->Quantity() : -1;
  }
};

// The soldier count of the village's head-up display: the third figure after
// the stone button (cut stone, broken stone, soldiers); -1 when it does not show.
int Soldiers(const std::string& screen) {
  auto at = screen.find("button \"StoneIconButton\"");
  for (int figure = 0; figure < 3 && at != std::string::npos; ++figure) at = screen.find("\n  \"", at + 1);
  return at == std::string::npos ? -1 : std::stoi(screen.substr(at + 4));
}

TEST_F(WoodMetalChainPlay, TwoMinutesBringWoodOreAndSoldiers) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
    for (const char* unlocked :
         {"TownHallTownHall", "SawmillSawmill", "BlacksmithBlacksmith", "BarracksBarracks",
          "RoyalhouseRoyalhouse", "TavernTavern", "RoyalGardenRoyalGarden"})
      game.SetInt(std::string(unlocked) + "Unlocked", 1);
    game.SetInt("TownHall_TownHall_WoodCutter_Hire", 1);
    game.SetInt("TownHall_TownHall_WoodCutter_Speed", 10);
    game.SetInt("Blacksmith_Blacksmith_Hire", 1);
  });
  Play("quit\n");  // the first start lays out the lands
  const std::string out = Play("wait 1\nstate TYCOON\nwait 120\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const int before = Soldiers(play_test::After(out, "state TYCOON"));
  const int after = Soldiers(play_test::After(out, "wait 120"));
  EXPECT_EQ(before, 0) << play_test::After(out, "state TYCOON");
  // A soldier every 13 s (the barracks' earningTimer over its Speed of 1).
  EXPECT_GE(after, 8) << play_test::After(out, "wait 120");
  EXPECT_GE(Saved(InventoryItemTypes::WOOD), 1) << "the cutter's planks reached the royal house";
  EXPECT_GE(Saved(InventoryItemTypes::MINES), 1) << "the miner's ore reached the royal house";
}

}  // namespace
