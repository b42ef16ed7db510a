// The village's ambient life as the designers lay it out: the shipped file
// gives every kind of mover its incidents and every fire spot a waypoint of
// the roads, and damaged entries are reported and left out.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/testing/TestWorld.h"
#include "tests/village/ambient/AmbientVillage.h"
#include "village/ambient/RandomFire.h"
#include "village/scene/AmbientLifeTemplate.h"

namespace {

// The first test builds a whole village and also loads the shipped file on its own, so the sizes
// in the template can be compared with what the managers in v.life took over. The second hands
// short JSON texts to Parse and looks at two results together: the errors in the world's log and
// the entries left in the returned template. In both, a world is made before Load or Parse runs,
// because the messages are counted in that world's log.
TEST(AmbientLifeTemplate, TheShippedFileGivesEveryKindItsIncidentsAndEverySpotItsRoad) {
  AmbientVillage v;
  const AmbientLifeTemplate life = AmbientLifeTemplate::Load(AmbientLifeTemplate::ShippedFile());
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error), 0) << v.w.Logs().Dump();
  EXPECT_GE(life.birdPaths.size(), 2u);
  for (const auto& path : life.birdPaths) EXPECT_GE(path.points.size(), 2u) << path.name;
  EXPECT_EQ(v.life->clouds._clouds.size(), life.clouds.size());
  EXPECT_GE(life.clouds.size(), 5u);
  // Equal sizes mean that no spot of the file was lost on the way from the template to the fire
  // list.
  EXPECT_EQ(v.life->fires._randomFireList.size(), life.fires.size()) << "every spot lies on the roads";
  std::set<PauseUnitTypes> kinds;
  for (const auto& kind : life.incidents) {
    EXPECT_FALSE(kind.incidents.empty());
    // The second member of insert's result is false for a value already in the set, so a kind
    // listed twice fails here even if the total below still came to four.
    EXPECT_TRUE(kinds.insert(kind.kind).second) << "one entry per kind: only the first would count";
  }
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_EQ(v.life->pauses.PauseUnits.size(), 4u);
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Info, "CloudManager: Found and configured"), 1);
}

struct Damage {
  const char* what;
  const char* text;
  const char* message;
};

TEST(AmbientLifeTemplate, ADamagedEntryIsReportedAndLeftOut) {
  for (const Damage d : {
           Damage{"a bird path without points",
                  R"({"birds": {"paths": [{"name": "P", "points": [[0, 0]]}]}})", "the bird path \"P\""},
           Damage{"a cloud group without pieces", R"({"clouds": [{"name": "C", "at": [0, 0, 0]}]})",
                  "the cloud group \"C\""},
           Damage{"a fire spot without a waypoint", R"({"fires": [{"name": "F", "at": [0, 0, 0]}]})",
                  "the fire spot \"F\""},
           Damage{"an unknown kind of mover", R"({"incidents": [{"kind": "Fisher", "incidents": []}]})",
                  "\"Fisher\""},
           Damage{"an unknown incident",
                  R"({"incidents": [{"kind": "Miner", "incidents": [{"type": "Flood", "icon": "I"}]}]})",
                  "\"Flood\""},
       }) {
    SCOPED_TRACE(d.what);
    // A fresh world for each case starts with an empty log, so the count of 1 belongs to this text
    // alone.
    eng::testing::TestWorld w;
    const AmbientLifeTemplate life = AmbientLifeTemplate::Parse(d.text, "AmbientLife.json");
    EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, d.message), 1) << w.Logs().Dump();
    EXPECT_TRUE(life.birdPaths.empty() && life.clouds.empty() && life.fires.empty());
    // A kind may stay in the list as long as it holds no incidents, so this loop accepts both a
    // dropped entry and one left empty.
    for (const auto& kind : life.incidents) EXPECT_TRUE(kind.incidents.empty());
  }
  eng::testing::TestWorld w;
  const AmbientLifeTemplate life = AmbientLifeTemplate::Parse(
      R"({"clouds": [{"id": 3, "name": "C", "at": [0, 0, 0], "pieces": []}], "timer": {"pauseEvery": -1}})",
      "AmbientLife.json");
  // An empty list of pieces is enough for the group to be kept, unlike the case above that has no
  // list at all. The claimed id 3 is only reported, since the group's place in the file is 0.
  EXPECT_EQ(life.clouds.size(), 1u) << "a group is numbered by its place, whatever id it claims";
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "says id 3 but is group 0"), 1);
  EXPECT_EQ(life.pauseEvery, 60) << "a bad interval keeps its default";
  // The result is dropped on purpose: an array at the top level has no sections to read, and only
  // the error it logs matters.
  AmbientLifeTemplate::Parse("[1, 2]", "AmbientLife.json");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "not the village's ambient life"), 1);
}

}  // namespace
