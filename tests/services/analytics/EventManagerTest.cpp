/*
 * Checks which calls the event manager makes on the analytics SDK by reading the test world's call
 * log. Events are sent in three ways: directly on the built manager, through changes of the game
 * state, and through the manager registered as current. Each test builds its own world, so its log
 * starts empty and whole lists of calls can be compared. The services must be built into a scene
 * before the current manager is used.
 */
#include "services/analytics/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

using Types = IEventManager::ProgressionTypes;

// Keeps the arguments of each logged progression call in the order sent, so an extra or misplaced
// event fails a comparison as a missing one does.
std::vector<std::vector<std::string>> Progressions(eng::testing::TestWorld& w) {
  std::vector<std::vector<std::string>> out;
  for (const auto& call : w.Sdk().Analytics().Log().Calls("ProgressionEvent")) out.push_back(call.args);
  return out;
}

TEST(EventManager, ProgressionEventsReachTheSecondSdkWhileItIsSwitchedOn) {
  eng::testing::TestWorld w;
  ServicesObjects services = BuildServicesObjects(w.NewScene());
  w.Frames(1);
  ASSERT_EQ(IEventManager::Current(), &services.events);
  services.events.SendProgressionEvent(Types::START, 4);
  services.events.SendProgressionEvent(Types::COMPLETE, 4);
  services.events.SendProgressionEvent(Types::FAIL, 5);
  // The undefined type has no counterpart in the SDK and leaves no entry in the log.
  services.events.SendProgressionEvent(Types::UNDIFINED, 5);
  services.events.useSecondAnalytics = false;
  services.events.SendProgressionEvent(Types::FAIL, 6);
  // Five sends leave three entries: the undefined one and the one for level 6, sent with the
  // switch off, are absent. The first argument is 0 for start, 1 for complete and 2 for fail.
  EXPECT_EQ(Progressions(w),
            (std::vector<std::vector<std::string>>{
                {"0", "Level", "Level_4"}, {"1", "Level", "Level_4"}, {"2", "Level", "Level_5"}}));
  // Destroying the owner must also clear the registered manager, or later callers would hold a
  // dead pointer.
  eng::Destroy(services.events.Owner());
  w.Frames(1);
  EXPECT_EQ(IEventManager::Current(), nullptr);
}

TEST(EventManager, TheReignLostSendsFailWithTheFakeLevelNumber) {
  eng::testing::TestWorld w;
  PresentationRig game =
      PresentationRig::Build(w, [](eng::Scene& scene, PresentationRig&) { BuildServicesObjects(scene); });
  // The number is set before the state changes, as the fail event takes it from the save: 9
  // becomes Level_9.
  GlobalVariables::GameData.Get()->FakeLevelNumber = 9;
  game.To(GameStates::TREE_VIEW);
  game.To(GameStates::LEVEL_FAIL);
  game.To(GameStates::TREE_VIEW);  // refused: nothing more is sent
  EXPECT_EQ(Progressions(w), (std::vector<std::vector<std::string>>{{"2", "Level", "Level_9"}}));
}

}  // namespace

namespace {

TEST(EventManager, TheRulersSexAndCabinetChangesGoOutAsCustomEvents) {
  eng::testing::TestWorld w;
  PresentationRig game =
      PresentationRig::Build(w, [](eng::Scene& scene, PresentationRig&) { BuildServicesObjects(scene); });
  GameData& save = *GlobalVariables::GameData.Get();
  IEventManager& events = *IEventManager::Current();
  save.Family->IsKingMale = true;
  // The event reads the sex from the save at the moment of the call, so the same call reports King
  // and then Queen.
  events.GenderEvent();
  save.Family->IsKingMale = false;
  events.GenderEvent();
  // The two counts differ, so a mix-up between fired and assigned would show in the text.
  save.MinisterFired = 2;
  save.MinisterAssigned = 5;
  events.SendMinisterEvent("Diplomacy");
  std::vector<std::vector<std::string>> sent;
  for (const auto& call : w.Sdk().Analytics().Log().Calls("CustomEvent")) sent.push_back(call.args);
  EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{
                      {"GenderSelection", "gender=King"},
                      {"GenderSelection", "gender=Queen"},
                      {"Ministers", "minister_id=Diplomacy;minister_fired=2;minister_assigned=5"}}));
}

}  // namespace
