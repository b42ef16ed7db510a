// The buildings' visible progress as the game scene dresses them: the looks'
// steps and transitions, the first drop of an unlocked building and the
// capacity label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameStateManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/CapacityTextHandler.h"
#include "village/scene/BuildBuildingLooks.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeExpand.h"

namespace {

// A test builds the village first, through BuildLooks() or Build(), and then reads buildings
// through B() and saved values through Game(). Looks() adds a small sequence with known durations
// next to the scene's own, so the step tests do not depend on the shipped settings.
class BuildingLooks : public village_test::VillageTest {
 protected:
  // The village with its looks; House_1 and the cookhouse stand Unlocked
  // unless `before` says otherwise.
  void BuildLooks(const std::function<void(GameData&)>& before = {}) {
    // The two unlock flags are written before the test's own function runs, so a test can take
    // them back, as the drop test does when it sets the cookhouse to 0.
    Build([&](GameData& game) {
      game.SetInt("HouseHouse_1Unlocked", 1);
      game.SetInt("CookhouseCookhouseUnlocked", 1);
      // The default is an empty function, and calling an empty std::function throws.
      if (before) before(game);
    });
    // Needs the village that Build() has just made; the frame after it gives the new components a
    // chance to run before a test reads them.
    BuildBuildingLooks(Scene(), *village_, looks_);
    w_.Frames(1);
  }
  eng::Scene& Scene() { return *w_.Engine().Scenes().LoadedScenes().front(); }
  // A look sequence of `count` looks under that parent, enabled once its looks are set.
  BuildViewUpgrade& Looks(eng::SceneObject& parent, int count, bool pileUp) {
    eng::SceneObject& holder = Scene().CreateObject("TestLooks", &parent.GetTransform());
    // Kept off while the fields are filled in. The callers read the shown looks right after this
    // method returns, so switching the holder on at the end has to find the complete list.
    holder.SetActive(false);
    auto& views = holder.AddComponent<BuildViewUpgrade>();
    views._dontTurnOffBeforeView = pileUp;
    views._effectTargetPos = {0, -10, 0};
    // Short enough that a wait of 1 s covers a whole step, and long enough that 0.15 or 0.2 s
    // still falls inside the 0.3 s of the scale change.
    views._effectPosDuration = 0.5f;
    views._effectScaleDuration = 0.3f;
    views._effectScaleEase = eng::Ease::Linear;
    for (int i = 0; i < count; ++i) {
      eng::SceneObject& look = Scene().CreateObject("Look" + std::to_string(i), &holder.GetTransform());
      // Every look starts hidden, so whatever Shown() reports as visible was switched on by the
      // component.
      look.SetActive(false);
      views._views.emplace_back(&look);
    }
    views._upgradeCompleteParticles = {
        &Scene().CreateObject("Sparkle", &holder.GetTransform()).AddComponent<eng::ParticleSystem>()};
    holder.SetActive(true);
    return views;
  }
  // One flag for each look in list order, so {false, false, true} means that only the look at
  // index 2 is visible.
  static std::vector<bool> Shown(BuildViewUpgrade& views) {
    std::vector<bool> out;
    for (const auto& look : views._views) out.push_back(look->ActiveSelf());
    return out;
  }
  // Sounds are observed through their log entry. The count runs over the whole log, so tests take
  // it beforehand and compare the difference.
  int Sounds() { return w_.Logs().Count(eng::LogLevel::Info, "upgradebuilding2 is played"); }

  // Passed on by BuildLooks(); the drop test reads its expected start and end positions from here
  // instead of repeating numbers.
  BuildingLooksTemplate looks_;
};

TEST_F(BuildingLooks, AtTheLastLookAStepChangesNothingAndRaisesNothing) {
  BuildLooks([](GameData& game) { game.SetInt("BuildingViewHouse_1", 2); });
  int raised = 0;
  // The event belongs to the class and not to this sequence, and the handler refers to a local
  // counter, so it has to be removed before the test returns.
  const auto s = BuildViewUpgrade::OnBuildViewUpgrade->Add([&] { ++raised; });
  BuildViewUpgrade& views = Looks(B("House_1").Owner(), 3, false);
  EXPECT_EQ(views.SaveKey(), "BuildingViewHouse_1");
  EXPECT_EQ(Shown(views), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(views.IsLastView());
  views.Upgrade();
  // Longer than either effect, so a transition started by mistake would be over and visible in the
  // flags.
  w_.Seconds(1);
  EXPECT_EQ(views.GetCurrentIndex(), 2);
  EXPECT_EQ(Shown(views), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(raised, 0);
  BuildViewUpgrade::OnBuildViewUpgrade->Remove(s);
}

TEST_F(BuildingLooks, ASavedIndexBeyondTheListShowsNoLookOrEveryPiledLook) {
  BuildLooks([](GameData& game) { game.SetInt("BuildingViewHouse_1", 5); });
  // Index 5 equals none of the positions 0 to 2, so nothing shows. The index is not pulled back to
  // the last look.
  EXPECT_EQ(Shown(Looks(B("House_1").Owner(), 3, false)), (std::vector<bool>{false, false, false}));
  // The same saved 5 with piled looks: every position up to the index shows, which here is all
  // three.
  EXPECT_EQ(Shown(Looks(B("House_1").Owner(), 3, true)), (std::vector<bool>{true, true, true}));
}

TEST_F(BuildingLooks, PiledLooksStayAndNothingShrinks) {
  // In a pile, index 1 means that looks 0 and 1 stand together.
  BuildLooks([](GameData& game) { game.SetInt("BuildingViewHouse_1", 1); });
  BuildViewUpgrade& views = Looks(B("House_1").Owner(), 3, true);
  EXPECT_EQ(Shown(views), (std::vector<bool>{true, true, false}));
  views.Upgrade();
  // Read before any time passes: the new index is saved when the step starts, not when its effect
  // ends. The default of -1 would reveal a missing key.
  EXPECT_EQ(Game().GetInt("BuildingViewHouse_1", -1), 2);
  // Falls inside the 0.3 s scale effect, where an old look that did shrink would be smaller than
  // 1. The same check after the step catches a late change.
  w_.Seconds(0.2);
  for (int i : {0, 1}) EXPECT_EQ(views._views[i]->GetTransform().LocalScale().x, 1) << i;
  w_.Seconds(1);
  EXPECT_EQ(Shown(views), (std::vector<bool>{true, true, true}));
  for (int i : {0, 1}) EXPECT_EQ(views._views[i]->GetTransform().LocalScale().x, 1) << i;
}

TEST_F(BuildingLooks, TheNewLookSlidesInTheOldShrinksAwayAndAnInterruptedStepStopsWhereItStands) {
  BuildLooks();
  BuildViewUpgrade& views = Looks(B("House_1").Owner(), 3, false);
  eng::ParticleSystem& sparkle = *views._upgradeCompleteParticles.front();
  eng::Transform &first = views._views[0]->GetTransform(), &second = views._views[1]->GetTransform();
  // Taken before the first step, so that the last check counts only the sounds of these two steps.
  const int sounds = Sounds();

  views.Upgrade();
  EXPECT_TRUE(views._views[1]->ActiveSelf());
  // Checked before any time passes: the new look is switched on at the offset set in Looks() and
  // moves from there to its place.
  EXPECT_EQ(second.LocalPosition(), eng::Vec3(0, -10, 0)) << "it slides in from below";
  // Half of the 0.3 s scale effect, so the old look has to be caught smaller than full size but
  // not yet hidden.
  w_.Seconds(0.15);
  const float shrunk = first.LocalScale().x;
  EXPECT_LT(shrunk, 1);
  EXPECT_GT(shrunk, 0.6f);
  EXPECT_TRUE(views._views[0]->ActiveSelf());
  views.Upgrade();  // the second step kills the first where it stands
  w_.Seconds(1);
  // Both calls count, 0 to 1 to 2, although the first transition was cut short: the index moves
  // with the call and not with the effect.
  EXPECT_EQ(views.GetCurrentIndex(), 2);
  EXPECT_TRUE(views._views[0]->ActiveSelf()) << "the killed step never hid its old look";
  // An exact comparison: the interrupted look neither shrinks further nor springs back during the
  // second step.
  EXPECT_EQ(first.LocalScale().x, shrunk);
  EXPECT_FALSE(views._views[1]->ActiveSelf()) << "the second step's old look shrank away";
  EXPECT_EQ(second.LocalScale().x, 1) << "and got its size back";
  EXPECT_EQ(views._views[2]->GetTransform().LocalPosition(), eng::Vec3(0, 0, 0));
  EXPECT_TRUE(sparkle.IsPlaying());
  EXPECT_EQ(Sounds(), sounds + 1) << "only the finished step's sounds";
}

TEST_F(BuildingLooks, ALookWithoutABuildingSavesUnderThePrefixAlone) {
  BuildLooks();
  eng::SceneObject& loose = Scene().CreateObject("Loose");
  // Clears what building the village logged, so the single error comes from the sequence made
  // next.
  w_.Logs().Clear();
  BuildViewUpgrade& views = Looks(loose, 2, false);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error,
                            "Could not find UpgradeableBuilding in parents to set a house name for saving."),
            1);
  views.Upgrade();
  // With no building above it there is no name to append, so the step from 0 to 1 is saved under
  // the bare prefix.
  EXPECT_EQ(Game().GetInt("BuildingView", -1), 1);
}

TEST_F(BuildingLooks, AnUnlockedBuildingDropsOncePerDeviceWithItsSoundsOnlyInTheVillageView) {
  // Takes back the unlock from BuildLooks(), so that the cookhouse has not dropped before the test
  // unlocks it.
  BuildLooks([](GameData& game) { game.SetInt("CookhouseCookhouseUnlocked", 0); });
  UpgradeableBuilding& cookhouse = B("Cookhouse");
  eng::Transform& unlocked = cookhouse.unlockedObject->GetTransform();
  const std::string key = "UnlockEffectCookhouse";
  EXPECT_EQ(eng::Prefs::GetInt(key, 0), 0) << "a locked building has not dropped";
  // The menu pass has to come first: ToVillage() is not undone, so a later pass could no longer
  // check the silent drop.
  for (const bool village : {false, true}) {
    SCOPED_TRACE(village ? "in the village view" : "in the main menu");
    if (village) ToVillage();
    // The key records that this building has dropped on the device. Removing it makes the next
    // unlock drop again.
    eng::Prefs::DeleteKey(key);
    const int sounds = Sounds();
    // After the first pass the cookhouse is unlocked already, so it is locked again to give the
    // unlock something to do.
    cookhouse.LockBuilding();
    cookhouse.UnlockBuilding();
    EXPECT_EQ(eng::Prefs::GetInt(key, 0), 1);
    EXPECT_EQ(unlocked.LocalPosition(), looks_.fallback.dropFrom);
    w_.Seconds(0.5);
    EXPECT_EQ(unlocked.LocalPosition(), looks_.fallback.dropTo);
    EXPECT_EQ(Sounds(), sounds + (village ? 1 : 0));
  }
  // The key stays set this time, so the same lock and unlock must produce neither a drop nor a
  // sound.
  const int sounds = Sounds();
  cookhouse.LockBuilding();
  cookhouse.UnlockBuilding();
  EXPECT_EQ(unlocked.LocalPosition(), looks_.fallback.dropTo) << "shown in place the second time";
  w_.Seconds(0.5);
  EXPECT_EQ(Sounds(), sounds);
}

TEST_F(BuildingLooks, TheCapacityLabelWarnsAsTheStoreFillsAndFollowsOnlyItsOwnBuilding) {
  BuildLooks();
  UpgradeableBuilding& cookhouse = B("Cookhouse");
  auto* label = cookhouse.GetComponentInChildren<CapacityTextHandler>(true);
  ASSERT_NE(label, nullptr);
  const eng::TextLabel& text = *label->GetComponent<eng::TextLabel>();
  struct Case {
    double capacity, stored;
    const char* shown;
  };
  // Red at 160 of 200 (80%), orange at 100 (exactly 50%), green at 99 (49.5%). A capacity of 0 is
  // red whether or not anything is stored, which also covers the case where no share can be worked
  // out.
  for (const Case& c :
       {Case{200, 160, "<color=red>160</color> / 200"}, Case{200, 100, "<color=orange>100</color> / 200"},
        Case{200, 99, "<color=green>99</color> / 200"}, Case{0, 0, "<color=red>0</color> / 0"},
        Case{0, 5, "<color=red>5</color> / 0"}}) {
    cookhouse.capacity = c.capacity;
    cookhouse.CurrentCapacity = c.stored;
    // Setting the fields raises nothing, so the event is raised by hand to make the label write.
    UpgradeableBuilding::OnCurrentCapacityChanged->Raise(&cookhouse);
    EXPECT_EQ(text.Text(), c.shown);
  }
  // Changed without an event of its own. If the label answered the house's event or the one
  // carrying null, it would now show 300 as the capacity.
  cookhouse.capacity = 300;
  UpgradeableBuilding::OnCurrentCapacityChanged->Raise(&B("House_1"));
  UpgradeCapacity::OnCapacityUp->Raise(nullptr);
  EXPECT_EQ(text.Text(), "<color=red>5</color> / 0") << "another building's events";
  // The building's own upgrades work its statistics out again; the label follows.
  const auto shows = [&] {
    // Builds the expected text from the fields as they are at each call, cut to whole numbers. The
    // colour comes from the label's own function, so this checks that the text is up to date; the
    // colour limits are covered by the table above.
    return std::string(CapacityTextHandler::ColorTag(cookhouse.CurrentCapacity, cookhouse.capacity)) +
           std::to_string(static_cast<int>(cookhouse.CurrentCapacity)) + "</color> / " +
           std::to_string(static_cast<int>(cookhouse.capacity));
  };
  UpgradeCapacity::OnCapacityUp->Raise(&cookhouse);
  // The planted 300 has to be gone, which shows that the event led to a new calculation and not
  // only to a new text.
  EXPECT_NE(cookhouse.capacity, 300);
  EXPECT_EQ(text.Text(), shows());
  cookhouse.capacity = 6;
  cookhouse.CurrentCapacity = 5;
  UpgradeExpand::OnExpandUp->Raise(&cookhouse);
  EXPECT_EQ(text.Text(), shows());

  eng::SceneObject& loose = Scene().CreateObject("Loose");
  w_.Logs().Clear();
  loose.AddComponent<CapacityTextHandler>();
  // At least one, because the label may report the missing building more than once.
  EXPECT_GE(w_.Logs().Count(eng::LogLevel::Warning, CapacityTextHandler::kNoBuilding), 1);
}

TEST_F(BuildingLooks, TheCapacityLabelWritesOnceMoreAFrameAfterItsStart) {
  // Does not use BuildLooks(), since that runs a frame at its end and the label could have started
  // before the numbers below are set.
  Build([](GameData& game) { game.SetInt("CookhouseCookhouseUnlocked", 1); });
  BuildBuildingLooks(Scene(), *village_, looks_);
  UpgradeableBuilding& cookhouse = B("Cookhouse");
  const eng::TextLabel& text =
      *cookhouse.GetComponentInChildren<CapacityTextHandler>(true)->GetComponent<eng::TextLabel>();
  // These numbers give 75%, which is still orange; with the 80% case of the test above, red begins
  // somewhere between the two.
  cookhouse.capacity = 40;
  cookhouse.CurrentCapacity = 30;  // worked out without an event
  w_.Frames(3);
  EXPECT_EQ(text.Text(), "<color=orange>30</color> / 40");
}

}  // namespace
