// A seeded game of four hours of running time at the frame loop's full
// speed, played in four launches of an hour: a new dynasty, a player that
// answers every card, now and then changes the view, and on the map and in
// the village plays the lands and the buildings. The game logs no error, a
// ruler dies and a successor is crowned, a marriage and a birth happen, the
// player reaches the map and the village, answers cards in the family view,
// on the map and in the village and ends with at least three lands, the
// family tree is saved and loaded again as it was, and the same seed gives
// the same save twice, also after another game ran in the process.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/scenes/AppScenes.h"
#include "app/scenes/GameScene.h"
#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/NodeData.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GlobalVariables.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "engine/testing/TestWorld.h"
#include "tests/app/SeededPlayer.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr long kFramesPerHour = 60L * 60 * 60;
// Under the address sanitizer, which checks the memory of each step rather
// than the length of the game, the same game is played for an hour, long
// enough for a first succession.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kFrames = kFramesPerHour;
#else
constexpr long kFrames = 4 * kFramesPerHour;
#endif
// The player closes the game and opens it again three times.
constexpr int kLaunches = 4;

struct Member {
  std::string name;
  int age = 0;
  bool dead = false;
  bool operator==(const Member&) const = default;
};

struct Played {
  std::string save;  // the bytes of the main save after the last frame
  int errors = 0;
  std::string log;
  int kings = 0, marriages = 0, births = 0, answers = 0, viewTaps = 0;
  std::vector<Member> family;
  bool sawMap = false, sawVillage = false;
  int treeAnswers = 0, mapAnswers = 0, villageAnswers = 0, landTaps = 0, buildingTaps = 0;
  std::size_t lands = 0;  // the player's lands at the end
};

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Member> LiveFamily() {
  std::vector<Member> out;
  if (const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance())
    for (const eng::Ref<Node>& node : tree->FamilyList())
      if (const Character* c = node.Get() ? node->GetComponent<Character>() : nullptr)
        out.push_back({c->Name, c->Age, c->IsDead});
  return out;
}

int Faults(eng::testing::TestWorld& w) {
  return w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}

// The game scene loaded again on the same data folder, as a new launch of the game.
void Relaunch(eng::testing::TestWorld& w) {
  w.Restart();
  app::RegisterScenes(w.Engine().Scenes());
  w.Engine().Scenes().LoadScene(app::kGameSceneName);
}

Played Play(std::uint64_t seed, long frames) {
  const auto world = game_test::StartSeededGame(seed, kDt);
  eng::testing::TestWorld& w = *world;
  game_test::SeededPlayer player(seed, {.playsLandsAndBuildings = true});
  Played p;
  for (int launch = 0; launch < kLaunches; ++launch) {
    if (launch > 0) {
      SaveLoadController::Instance()->SaveGameData();
      p.errors += Faults(w);
      p.log += w.Logs().Dump();
      Relaunch(w);
      player.Relaunched();
    }
    for (long i = 0; i < frames / kLaunches; ++i) player.Step(w.Engine(), kDt);
  }

  SaveLoadController::Instance()->SaveGameData();
  p.save = Bytes(w.DataDir() / "GameData.yarv");
  p.errors += Faults(w);
  p.log += w.Logs().Dump();
  const GameData& game = *GlobalVariables::GameData.Get();
  p.kings = game.KingCount;
  p.marriages = game.MarriageCount;
  p.births = game.ChildCount;
  p.answers = player.Answers();
  p.viewTaps = player.ViewTaps();
  p.family = LiveFamily();
  using View = GameStateQuery::View;
  p.sawMap = player.Saw(View::Map);
  p.sawVillage = player.Saw(View::Tycoon);
  p.treeAnswers = player.AnswersIn(View::Tree);
  p.mapAnswers = player.AnswersIn(View::Map);
  p.villageAnswers = player.AnswersIn(View::Tycoon);
  p.landTaps = player.LandTaps();
  p.buildingTaps = player.BuildingTaps();
  if (game.Map) p.lands = game.Map->GetLandList(KingdomFamily::DERADUR).size();

  // The next launch on the same data folder stands the same family on the tree.
  Relaunch(w);
  w.Frames(3);
  EXPECT_EQ(LiveFamily(), p.family) << "the family tree after a reload";
  p.errors += Faults(w);
  return p;
}

TEST(LongGame, FourHoursOfASeededDynasty) {
  const Played first = Play(11, kFrames);
  EXPECT_EQ(first.errors, 0) << first.log;
  EXPECT_GE(first.kings, 2) << "a ruler died and a successor was crowned";
  EXPECT_GE(first.marriages, 1);
  EXPECT_GE(first.births, 1);
  EXPECT_GT(first.answers, 100);
  EXPECT_GT(first.viewTaps, 0) << "the player switched views with the bar";
  EXPECT_TRUE(first.sawMap);
  EXPECT_GT(first.treeAnswers, 0);
  EXPECT_GT(first.mapAnswers, 0) << "cards on the map";
  EXPECT_GT(first.landTaps, 0);
  EXPECT_GE(first.lands, 3u) << "the player's lands at the end";
#if !defined(__SANITIZE_ADDRESS__)
  // The capital is taken within the four hours, and the next launch opens the village.
  EXPECT_TRUE(first.sawVillage);
  EXPECT_GT(first.villageAnswers, 0) << "cards in the village";
  EXPECT_GT(first.buildingTaps, 0);
#endif
  ASSERT_FALSE(first.save.empty());
  // Played again after that game in the same process: what a game leaves in the process changes nothing.
  const Played second = Play(11, kFrames);
  EXPECT_EQ(second.errors, 0) << second.log;
  EXPECT_TRUE(first.save == second.save) << "the same seed gives the same save";
}

}  // namespace
