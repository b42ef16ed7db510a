// The village's event bubbles in the game scene with a dynasty: the timer,
// the buildings' cards in order, the village card slots and the buildings
// that never show a bubble.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/court/actions/CardFixture.h"
#include "village/scene/BuildBuildingEvents.h"

namespace {

// The fixture sets the village and its bubbles on top of the court's card scene, so a card can be
// followed from the bubble to the screen. The raiser's timer asks a building for its bubble,
// ActivateCanvas shows it if the building is unlocked, and OnBubbleClicked hides it and puts a
// card in ActionQueueTycoon. The TYCOON state later takes the cards from that queue, oldest first.
// Tests that need a bubble therefore unlock the building first, and many call the handler directly
// to avoid waiting for the timer.
class BuildingEvents : public card_test::CardTest {
 protected:
  // The order matters: the base set-up comes first because the scene and the court are taken from
  // it, and the village must exist before the events that are built on it.
  void SetUp() override {
    CardTest::SetUp();
    Actions()._eventRaiseThreshold = 1e9f;
    eng::Scene& scene = Tree().Owner().OwnerScene();
    village_.emplace(BuildVillageObjects(scene));
    eng::SceneObject* canvas = w_.Find("TycoonCanvas");
    ASSERT_NE(canvas, nullptr);
    events_.emplace(BuildBuildingEvents(scene, *village_, *canvas, Court().cards));
    w_.Frames(2);
    Game().Tutorial->IsTycoonActive = true;
    // The raiser's timer stands at 0 while this is false, so it is set for all tests, and the
    // tutorial test takes it back.
    Game().Tutorial->TycoonStepsCompleted = true;
  }

  BuildingEventRaiser& Raiser() { return events_->raiser; }
  BuildingEventHandler& Bubble(std::size_t building) { return *events_->handlers.at(building); }
  // The bubble of the building of that object name.
  BuildingEventHandler& Bubble(const char* object) {
    // A bubble sits on a child of its building's object, so the name to compare is the parent's.
    for (BuildingEventHandler* h : events_->handlers)
      if (h->Owner().GetTransform().Parent()->Owner().Name() == object) return *h;
    ADD_FAILURE() << object;
    // ADD_FAILURE does not leave the function and a reference must be returned, so the first
    // bubble stands in. The cast selects the overload by index, since a plain 0 could also be a
    // null const char*.
    return Bubble(std::size_t{0});
  }
  UpgradeableBuilding& Building(const char* object) { return *village_->Building(object); }
  BuildingEventHandler& Cookhouse() { return Bubble("Cookhouse"); }
  int ShownBubbles() {
    int n = 0;
    for (BuildingEventHandler* h : events_->handlers) n += h->IsBubbleShown();
    return n;
  }
  std::vector<std::string> QueuedTitles() {
    std::vector<std::string> out;
    // This is a copy: reading a queue means popping it, and the real one must keep its cards for
    // later checks.
    auto queue = Actions().ActionQueueTycoon;
    for (; !queue.empty(); queue.pop()) out.push_back(queue.front().Action->Title);
    return out;
  }

  // Both are optional because they can only be built once SetUp has a scene. Members are destroyed
  // in reverse order, so the events go before the village they were built on.
  std::optional<VillageObjects> village_;
  std::optional<BuildingEventObjects> events_;
};

TEST_F(BuildingEvents, EveryBuildingCarriesABubbleUnderItsObjectAndStartsHidden) {
  ASSERT_EQ(events_->handlers.size(), 3u) << "only the buildings with cards carry a bubble";
  EXPECT_EQ(Cookhouse()._building.Get(), &Building("Cookhouse"));
  EXPECT_EQ(Cookhouse().BuildingActionList.size(), 3u);
  EXPECT_EQ(Bubble("Watermill")._building.Get(), &Building("Watermill"));
  EXPECT_EQ(Bubble("StoneCutting").BuildingActionList.size(), 3u);
  EXPECT_EQ(ShownBubbles(), 0);
  // The first wait is already drawn during set-up, from the same range as the later ones.
  EXPECT_GE(Raiser()._timeToRaiseEvent, 110);
  EXPECT_LE(Raiser()._timeToRaiseEvent, 170);
}

TEST_F(BuildingEvents, BeforeTheVillageTutorialIsDoneNoBubbleShowsAndTheTimerStands) {
  Game().Tutorial->TycoonStepsCompleted = false;
  Building("Cookhouse").UnlockBuilding();
  // At the longest wait of 170 seconds, 500 seconds would hold two full turns, so a running timer
  // could not go unnoticed.
  w_.Seconds(500);
  EXPECT_EQ(Raiser()._timer, 0);
  EXPECT_EQ(ShownBubbles(), 0);
}

TEST_F(BuildingEvents, EachTurnDrawsItsWaitFrom110To170SecondsAndAsksABuilding) {
  // The three buildings with cards; the others' bubbles never show.
  for (const char* name : {"Cookhouse", "Watermill", "StoneCutting"}) Building(name).UnlockBuilding();
  for (int turn = 0; turn < 12; ++turn) {
    const float wait = Raiser()._timeToRaiseEvent;
    ASSERT_GE(wait, 110) << turn;
    ASSERT_LE(wait, 170) << turn;
    const int before = ShownBubbles();
    // The timer is subtracted because the last turn left it a little above zero. With a wait of
    // 140 and a timer at 0.5, 139 seconds pass and the timer reads 139.5; the next second crosses
    // 140 and it starts again near 0.5.
    w_.Seconds(wait - Raiser()._timer - 0.5);
    ASSERT_EQ(ShownBubbles(), before) << "not yet";
    w_.Seconds(1);
    ASSERT_LT(Raiser()._timer, 1) << "the turn came";
    // A turn need not add a bubble, so only a fall in the count is wrong here; that all three have
    // shown is asked after the last turn.
    ASSERT_GE(ShownBubbles(), before);
  }
  EXPECT_EQ(ShownBubbles(), 3) << "every unlocked building was picked at some turn";
}

TEST_F(BuildingEvents, ABuildingQueuesItsCardsInListOrderCyclingForTheRuler) {
  Building("Cookhouse").UnlockBuilding();
  // Five taps on three cards take the places 0, 1, 2, 0, 1, so the fourth tap proves the wrap. The
  // bubble is shown anew each time because the tap hides it.
  for (int tap = 0; tap < 5; ++tap) {
    Cookhouse().ActivateCanvas();
    ASSERT_TRUE(Cookhouse().IsBubbleShown());
    Cookhouse().OnBubbleClicked();
    ASSERT_FALSE(Cookhouse().IsBubbleShown()) << "a tap hides the bubble";
  }
  EXPECT_EQ(QueuedTitles(),
            (std::vector<std::string>{"The Cook's Feast", "Spices from the East", "Smoke in the Kitchen",
                                      "The Cook's Feast", "Spices from the East"}));
  const TreeQueueContainer& first = Actions().ActionQueueTycoon.front();
  EXPECT_EQ(first.Character.Get(), &King());
  EXPECT_EQ(first.SelectedBuilding.Get(), &Building("Cookhouse"));
}

TEST_F(BuildingEvents, TwoTappedBubblesAreShownAtSuccessiveVillageSlotsOldestFirst) {
  Building("Cookhouse").UnlockBuilding();
  Building("Watermill").UnlockBuilding();
  Cookhouse().ActivateCanvas();
  Bubble("Watermill").ActivateCanvas();
  // Both tapped before the next village slot.
  Cookhouse().OnBubbleClicked();
  Bubble("Watermill").OnBubbleClicked();
  ASSERT_EQ(Actions().ActionQueueTycoon.size(), 2u);
  // The state changes only after both taps, so both cards are waiting when the first slot comes.
  ChangeState(GameStates::TYCOON);
  ASSERT_EQ(State(), GameStates::TYCOON);
  ASSERT_TRUE(w_.Until([&] { return Open(); }, 10));
  EXPECT_EQ(Title(), "The Cook's Feast");
  // The first card is answered and closed here, so the open card awaited next can only be the
  // second one.
  Answer(0);
  Ok();
  ASSERT_TRUE(w_.Until([&] { return Open(); }, 10));
  EXPECT_EQ(Title(), "The Creaking Wheel");
  EXPECT_TRUE(Actions().ActionQueueTycoon.empty());
}

TEST_F(BuildingEvents, ALockedBuildingNeverShowsItsBubble) {
  for (int turn = 0; turn < 30; ++turn) Raiser().RaiseEvent();
  Cookhouse().ActivateCanvas();
  EXPECT_EQ(ShownBubbles(), 0);
  // A building counts as unlocked in the Unlocked state of its unlock machine.
  Building("Cookhouse").CountdownBuilding();
  Cookhouse().ActivateCanvas();
  EXPECT_FALSE(Cookhouse().IsBubbleShown()) << "a building under construction";
  // The stored value is 2 while the building is under construction, so a value above zero does not
  // by itself mean unlocked.
  EXPECT_EQ(Game().GetInt("CookhouseCookhouseUnlocked", 0), 2);
  Building("Cookhouse").UnlockBuilding();
  Cookhouse().ActivateCanvas();
  EXPECT_TRUE(Cookhouse().IsBubbleShown());
}

TEST_F(BuildingEvents, ABuildingWithoutCardsIsReportedAndNeverShowsABubble) {
  BuildingEventHandler& stone = Bubble("StoneCutting");
  stone.BuildingActionList.clear();
  Building("StoneCutting").UnlockBuilding();
  stone.ActivateCanvas();
  // The second call checks that the missing cards are reported once and not at each attempt.
  stone.ActivateCanvas();
  EXPECT_FALSE(stone.IsBubbleShown());
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, "has no cards"), 1) << w_.Logs().Dump();
  stone.OnBubbleClicked();
  EXPECT_TRUE(Actions().ActionQueueTycoon.empty());
}

TEST_F(BuildingEvents, TheDrawTakesOnlyBubblesOnActiveObjects) {
  Bubble("Watermill").Owner().SetActive(false);
  Bubble("StoneCutting").Owner().SetActive(false);
  // With one active bubble left, all 20 draws must give the same handler. The cookhouse is still
  // locked here, so the draw looks at active objects and leaves the lock to the handler.
  for (int draw = 0; draw < 20; ++draw) ASSERT_EQ(village_->finder.GetRandomEventHandler(), &Cookhouse());
  Cookhouse().Owner().SetActive(false);
  EXPECT_EQ(village_->finder.GetRandomEventHandler(), nullptr);
}

}  // namespace
