// The game scene booted the way the program boots it (app/boot/GameBoot.h):
// every subsystem's builder in order, registered and loaded through the scene
// manager, on the program's simulated device.
#include "app/scenes/GameScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/boot/GameBoot.h"
#include "core/data/EconomyDataUpdater.h"
#include "core/neighbours/IMapAreaController.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/scene/BuildCoreObjects.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GlobalVariables.h"
#include "court/scene/BuildCourtObjects.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/OwnershipCycles.h"
#include "engine/testing/TestWorld.h"
#include "map/economy/LandsEconomyContainer.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "village/income/IncomeManager.h"
#include "village/income/PopulationManager.h"

namespace {

using S = GameStates;

// What the tests look at of the scene the program builds.
struct GameScene {
  // Filled by the hand-over callback, so its having a value is the sign that the game scene is
  // built. The pointers below are borrowed from that scene and hold only while it is the one
  // loaded.
  std::optional<CourtObjects> court;
  TextManager* texts = nullptr;
  TimeManager* time = nullptr;
  DataManager* data = nullptr;
};

// Boots the program and runs it until the game scene hands its objects over. The callback keeps a
// reference to g and fills it again when the scene is rebuilt, so g has to be alive at each such
// load.
void Load(eng::testing::TestWorld& w, GameScene& g) {
  app::StartGame(w.Engine(), app::BootOptions{}, [&g](const app::GameSceneObjects& built) {
    g.court.emplace(built.court);
    g.texts = &built.view.texts;
    g.time = &built.core.time;
    g.data = &built.core.data;
  });
  // The game starts in the boot scene, which hands over once the publisher's SDK is ready.
  w.Until([&g] { return g.court.has_value(); }, 10);
}

// Warnings are not counted, so a test that cares about one has to look for it by its text.
int Faults(eng::testing::TestWorld& w) {
  return w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}

// Needs a live state manager; code that may run before one exists checks Instance() first, as the
// family test's wait does.
GameStates State() {
  return GameStateManager::Instance()->GetCurrentGameState();
}

TEST(GameScene, NewGameRunsAMinuteInTheMainMenu) {
  eng::testing::TestWorld w;
  GameScene g;
  Load(w, g);
  w.Seconds(60);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
  EXPECT_EQ(State(), S::MAIN_MENU) << "a new game waits for the first ruler";
  ASSERT_TRUE(g.court);
  EXPECT_NE(ActionManager::RegisteredInstance(), nullptr);
  EXPECT_EQ(g.time->LoanFailed, g.court->cards.Card("TimeManager.LoanFailed"));
  EXPECT_EQ(g.time->LoanPayed, g.court->cards.Card("TimeManager.LoanPayed"));
  // Two null cards would also pass the comparisons above, so this rules that case out.
  ASSERT_TRUE(g.time->LoanFailed && g.time->LoanPayed);
}

// The shipped tables are read once per start: the game takes the boot's
// containers, unless the settings let the boot download into them.
TEST(GameScene, TheGameTakesTheTablesTheBootRead) {
  for (const bool refresh : {false, true}) {
    SCOPED_TRACE(refresh ? "the boot refreshes the content" : "shipped content only");
    eng::testing::TestWorld w;
    GameScene g;
    app::StartGame(w.Engine(), app::BootOptions{}, [&g](const app::GameSceneObjects& built) {
      g.court.emplace(built.court);
      g.data = &built.core.data;
    });
    // Set after StartGame but before the first wait, so the frames that wait runs already see the
    // chosen setting.
    GameSettingsSO::Setting()->RefreshDataEveryOpening = refresh;
    // Kept for comparing identity only; these pointers are not followed after the hand-over.
    std::vector<const SpreadsheetContainer*> boot;
    // The updater has to be caught while the boot scene is still up, before the hand-over awaited
    // further down, or there would be no boot containers to compare with.
    w.Until([&] { return !eng::FindObjectsOfType<EconomyDataUpdater>().empty(); }, 5);
    for (const auto& c : eng::FindObjectsOfType<EconomyDataUpdater>().front()->Containers)
      boot.push_back(c.get());
    ASSERT_EQ(boot.size(), 3u);
    w.Until([&g] { return g.court.has_value(); }, 10);
    ASSERT_NE(g.data, nullptr);
    ASSERT_EQ(g.data->Containers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      // With refresh off the game must hold the very same object the boot read; with refresh on it
      // must hold a different one, even where the contents are equal.
      EXPECT_EQ(g.data->Containers[i].get() == boot[i], !refresh) << "group " << i;
      ASSERT_TRUE(g.data->Containers[i]);
      EXPECT_EQ(g.data->Containers[i]->documentId, std::to_string(i));
    }
    EXPECT_FALSE(g.data->Containers[0]->Content().IntValue.empty());
  }
}

TEST(GameScene, CardContentFollowsTheLanguage) {
  struct Case {
    std::string device;
    std::string king;
  };
  // The German text is spelled as UTF-8 bytes. The second escape ends at the n, which is no hex
  // digit, so the literal needs no split.
  for (const Case& k : {Case{"English", "King"}, Case{"German", "K\xC3\xB6nig"}}) {
    eng::testing::TestWorld w;
    // The device language goes in before the game starts, so the texts are loaded with it from the
    // first frame.
    w.Device().App().systemLanguage = k.device;
    GameScene g;
    Load(w, g);
    w.Frames(2);
    ASSERT_TRUE(g.texts && g.texts->KingText) << k.device;
    EXPECT_EQ(g.texts->KingText->Text, k.king) << k.device;
    // Compares pointers, not words: loading by path must give back the object the game uses, not a
    // second copy with the same text.
    EXPECT_EQ(w.Engine().Resources().Load<TextSO>("Cards/Texts/TXT_KING"), g.texts->KingText)
        << "registered, so the language loader reaches it";
    EXPECT_EQ(Faults(w), 0) << k.device << w.Logs().Dump();
  }
}

TEST(GameScene, SavedFamilyReachesTheTreeView) {
  eng::testing::TestWorld w;
  {
    GameScene g;
    Load(w, g);
    w.Frames(1);
    // One member with default fields is enough to make the family non-empty, which is what sends
    // the next start to the tree view instead of the main menu.
    GlobalVariables::GameData.Get()->Family->Nodes->push_back(std::make_shared<NodeData>());
    w.Restart(60);
  }
  // A fresh GameScene is needed for the second run. The first one's court already has a value, so
  // Load would return at once with pointers into the ended run.
  GameScene g;
  Load(w, g);
  ASSERT_TRUE(w.Until([] { return GameStateManager::Instance() && State() == S::TREE_VIEW; }, 1));
  w.Seconds(1);
  EXPECT_TRUE(g.time->IsTimePlaying);
  // The saved family has no ruler: the family view asks for one, and no
  // card comes while the choice is open.
  w.Seconds(59);
  EXPECT_EQ(State(), S::TREE_VIEW);
  EXPECT_TRUE(g.court->selection.IsOpen());
  EXPECT_FALSE(ActionManager::RegisteredInstance()->IsPopUpOpen());
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

TEST(GameScene, LoadedAgainItBootsAgain) {
  eng::testing::TestWorld w;
  GameScene g;
  Load(w, g);
  w.Seconds(15);
  w.Engine().Scenes().LoadScene("GameScene");
  w.Seconds(15);
  // One of each after two loads: the first scene's controllers must be gone, not left beside the
  // new ones.
  EXPECT_EQ(w.FindAll<SaveLoadController>().size(), 1u);
  EXPECT_EQ(w.FindAll<DataManager>().size(), 1u);
  EXPECT_EQ(w.FindAll<Wrenfall::InventoryPlugin::InventoryController>().size(), 1u);
  EXPECT_EQ(State(), S::MAIN_MENU);
  // Holds only if the callback ran again for the second load; a pointer left from the first scene
  // would differ from the current instance.
  EXPECT_EQ(g.time, TimeManager::GetInstance());
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

TEST(GameScene, EveryMissionRowOfEveryAbGroupHasItsText) {
  eng::testing::TestWorld w;
  GameScene g;
  Load(w, g);
  w.Frames(2);
  ASSERT_TRUE(g.data);
  EXPECT_FALSE(w.Logs().Has(eng::LogLevel::Warning, "Mismatch between mission data count"))
      << w.Logs().Dump();
  EXPECT_EQ(g.data->Missions.size(), 13u) << "every row of the group in use is wrapped";
  ASSERT_EQ(g.data->Containers.size(), 3u);
  // The order matters: position 0, 1 or 2 here is paired with the container at the same index.
  const MissionABData* groups[] = {&g.data->Default, &g.data->Variant1, &g.data->Variant2};
  for (int group = 0; group < 3; ++group) {
    const SpreadshetContent& tables = g.data->Containers[static_cast<std::size_t>(group)]->Content();
    const MissionABData& texts = *groups[group];
    const std::pair<const Page<ContainerMissionData>*, const std::vector<std::shared_ptr<TextSO>>*> pages[] =
        {{&tables.InitialMissionData, &texts.InitialMissions},
         {&tables.MissionData, &texts.TycoonMissions},
         {&tables.EventMissionData, &texts.ActionMissions}};
    for (const auto& [rows, list] : pages) {
      // An assert, not an expectation, because the loop below uses the row's index on the text
      // list too.
      ASSERT_EQ(rows->size(), list->size()) << "group " << group;
      for (std::size_t i = 0; i < rows->size(); ++i) {
        // Paired by position, the text is the one its row's id names.
        EXPECT_EQ((*list)[i]->localizationKey, "MISSION_" + std::to_string((*rows)[i]->EventId))
            << "group " << group << " row " << i;
        EXPECT_FALSE((*list)[i]->Text.empty());
      }
    }
  }
}

TEST(GameScene, EveryRecordOfThePlayedGameIsFreedWithIt) {
  // Members and lands refer to each other; the whole graph the field tables
  // reach must go when the game ends (LeakSanitizer checks the rest).
  eng::testing::TestWorld w;
  // Weak pointers watch the records without keeping them alive; strong ones would make the final
  // count fail by themselves.
  std::vector<std::weak_ptr<void>> records;
  {
    GameScene g;
    Load(w, g);
    w.Frames(2);
    const auto& game = GlobalVariables::GameData.Get();
    ASSERT_TRUE(game && game->Map);
    // Lands as the map gives them, then members on the first and a landlord.
    game->Map->LandList = save::NewList<save::Ptr<LandData>>();
    for (int id = 1; id <= 3; ++id)
      game->Map->LandList->push_back(std::make_shared<LandData>(id, KingdomFamily::DERADUR, 100.0, 50.0, 60,
                                                                LandLevel::Level1, 0, 1, 2, 1, 0, 0, 0, 0,
                                                                LandType::Castle));
    for (int id = 1; id <= 3; ++id)
      game->Family->Nodes->push_back(NodeData::Create("Aren", "Deradur", true, 0, 30, id == 1, false, false,
                                                      0, -1, 1, 0, 1, {}, id, false));
    // Index 1 is the second entry of both lists, so land 2 is owned by member 2.
    game->Map->LandList->at(1)->LandOwner = game->Family->Nodes->at(1);
    w.Seconds(5);
    for (const auto& r : eng::OwnedObjects(eng::ClassMap<GameData>::Info(), game.get())) records.push_back(r);
    // Guards against an empty pass: had the walk found nothing, the count of survivors would be
    // zero as well.
    ASSERT_GT(records.size(), 30u);
    EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
  }
  w.Restart();
  int alive = 0;
  for (const auto& r : records) alive += r.expired() ? 0 : 1;
  EXPECT_EQ(alive, 0);
}

TEST(GameScene, ANewGamesLandsStartFromTheirCastleCurves) {
  eng::testing::TestWorld w;
  GameScene g;
  Load(w, g);
  w.Frames(2);
  ASSERT_TRUE(g.data && g.data->updateLandEconomy && g.data->updateLootEconomy) << "the map sets both hooks";
  const LandsEconomyContainer* curves = LandsEconomyContainer::RegisteredInstance();
  ASSERT_NE(curves, nullptr);
  const auto& game = GlobalVariables::GameData.Get();
  ASSERT_TRUE(game && game->Map && game->Map->LandList);
  ASSERT_EQ(game->Map->LandList->size(), 88u);
  ASSERT_EQ(curves->allEconomies.size(), 88u);
  for (const auto& land : *game->Map->LandList) {
    // Land ids start at 1 and the curves at index 0: land 1 reads entry 0 and land 88 reads entry
    // 87, the last.
    const auto& e = curves->allEconomies[static_cast<std::size_t>(land->LandID) - 1];
    EXPECT_TRUE(land->IsLandInitialized) << land->LandID;
    EXPECT_TRUE(e->hasAttackUpgrade && e->hasDefenceUpgrade) << land->LandID;
    // Exact equality works because the expected value goes through the same narrowing to float as
    // the stored one.
    EXPECT_EQ(land->Attack, static_cast<float>(e->attackEconomy.Value.baseValue)) << land->LandID;
    EXPECT_GT(land->Attack, 0) << land->LandID;
    EXPECT_EQ(land->Defence, static_cast<float>(e->defenceEconomy.Value.baseValue)) << land->LandID;
  }
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

TEST(GameScene, EachMapResourceEventPaysOneKingdomTickWithoutTheTickEvents) {
  eng::testing::TestWorld w;
  GameScene g;
  Load(w, g);
  w.Frames(2);
  GameStateManager::Instance()->ChangeState(S::MAP_VIEW);
  w.Frames(2);
  ASSERT_NE(IMapAreaController::Current(), nullptr) << "the map's stage area is in the game scene";
  int ticks = 0;
  IncomeManager::OnIncomeGenerated->Add([&ticks] { ++ticks; });
  PopulationManager::OnPopulationGenerated->Add([&ticks] { ++ticks; });
  LandData& first = *GlobalVariables::GameData.Get()->Map->GetInitialLandData();
  // With no base income the event would have nothing to pay, and the money check below could not
  // pass.
  ASSERT_GT(first.GetBaseIncomePerSec(), 0);
  const double money = first.MoneyDouble, people = first.PopulationDouble;
  // No frame runs between the snapshot above and the checks below, so the gain can only come from
  // this event and not from the regular income over time.
  ActionManager::OnMapResourceGeneration->Raise();
  EXPECT_GT(first.MoneyDouble, money);
  EXPECT_GT(first.PopulationDouble, people);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

}  // namespace
