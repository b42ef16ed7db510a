// The village buildings' unlock machine in the game scene up to the village:
// saved keys, the states restored at start and their events, the rubble,
// the countdown and the taps on the state objects.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/audio/AudioLog.h"
#include "engine/drive/GestureDriver.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/CollectionStateHandler.h"
#include "village/buildings/CountdownStateHandler.h"
#include "village/buildings/House.h"
#include "village/buildings/LockStateHandler.h"
#include "village/buildings/UnlockStateHandler.h"
#include "village/panels/BuildingTransparentTouch.h"
#include "village/scene/BuildVillageObjects.h"

namespace {

// Every state event raised, as "<event> <building object>".
struct EventLog {
  // Entries keep the order in which the events were raised, which the rubble test relies on when
  // it compares the last two.
  std::vector<std::string> entries;
  // Each subscription is kept with a pointer to its event, because the destructor needs both to
  // remove it.
  std::vector<std::pair<eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>*, eng::Subscription>> subs;
  // A log must be created before Build(): the restored states raise their events while the village
  // starts, and a later listener would miss them.
  EventLog() {
    Listen(UpgradeableBuilding::OnBuildingUnlock, "unlock");
    Listen(UpgradeableBuilding::OnBuildingCountdown, "countdown");
    Listen(UpgradeableBuilding::OnBuildingCollection, "collection");
    Listen(UpgradeableBuilding::OnBuildingBuild, "build");
    Listen(CollectionStateHandler::OnBuildingCollected, "collected");
  }
  // The handlers capture this and the events are static, so a handler left behind would write into
  // a destroyed log when a later test raises the event.
  ~EventLog() {
    for (auto& [event, sub] : subs) (*event)->Remove(sub);
  }
  void Listen(eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>& event, std::string name) {
    // The name is captured by value since the handler runs long after Listen has returned.
    subs.emplace_back(&event, event->Add([this, name](UpgradeableBuilding* b) {
      entries.push_back(name + " " + b->Owner().Name());
    }));
  }
  // Compares whole entries, so an entry for another building or another event never adds to the
  // count.
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
  }
};

class UnlockMachine : public village_test::VillageTest {};

TEST_F(UnlockMachine, KeysJoinTheKindAndTheIdAndLayersNameTheRows) {
  Build();
  EXPECT_EQ(village_->buildings.size(), 22u);
  struct Case {
    const char* object;
    const char* fullKey;
    const char* first;  // GetID(0)
  };
  // The full key is the kind followed directly by the id, so House and House_1 give HouseHouse_1.
  // The first layer's id may differ from the object's name, as with TradePost_OrderCart.
  for (const Case& c : std::vector<Case>{{"House_1", "HouseHouse_1", "House_1"},
                                         {"Cookhouse", "CookhouseCookhouse", "Cookhouse"},
                                         {"TradePost", "TradePostTradePost", "TradePost_OrderCart"},
                                         {"Carriage", "CarriageCarriage", "Carriage_HandCart"},
                                         {"StoneCutting", "StoneCuttingStoneCutting", "StoneCutting_Car"}}) {
    SCOPED_TRACE(c.object);
    EXPECT_EQ(B(c.object).GetFullKey(), c.fullKey);
    EXPECT_EQ(B(c.object).GetID(0), c.first);
    // An index outside the layers, here one below the first and one past the last, falls back to
    // the building's own name instead of reading beyond the rows.
    EXPECT_EQ(B(c.object).GetID(-1), c.object);
    EXPECT_EQ(B(c.object).GetID(static_cast<int>(B(c.object).LayerNames.size())), c.object);
  }
  EXPECT_EQ(B("Carriage").GetID(4), "Carriage_ReinforcedWagon");
  EXPECT_EQ(B("TownHall").GetName(), "Town Hall");
  EXPECT_TRUE(B("TownHall").LayerNames[3].HasBuildingCondition);
  EXPECT_EQ(B("TownHall").LayerNames[3].BuildingType, BuildingType::Sawmill);
}

TEST_F(UnlockMachine, EachRestoredStateRaisesItsEventOnceAndLockedNone) {
  EventLog log;
  // The saved numbers stand for the states: 1 Unlocked, 2 Countdown, 3 Collection and 4 Build. 7
  // belongs to none of them and shows how an unknown value is handled.
  Build([](GameData& game) {
    game.SetInt("CookhouseCookhouseUnlocked", 2);
    game.SetInt("StoneyardStoneyardUnlocked", 3);
    game.SetInt("TavernTavernUnlocked", 1);
    game.SetInt("SawmillSawmillUnlocked", 4);
    game.SetInt("StoneCuttingStoneCuttingUnlocked", 7);
  });
  EXPECT_EQ(log.Count("countdown Cookhouse"), 1);
  EXPECT_EQ(log.Count("collection Stoneyard"), 1);
  EXPECT_EQ(log.Count("unlock Tavern"), 1);
  EXPECT_EQ(log.Count("build Sawmill"), 1);
  EXPECT_TRUE(B("Tavern").IsUnlocked());
  // The tavern is restored as Unlocked too, yet the count stays at 1: restoring that state raises
  // the event but does not check the missions.
  EXPECT_EQ(missions_.checks, 1) << "only the depot's own unlock checks the missions";
  // A Locked building raises nothing; a saved 7 shows the Locked object and stays 7.
  for (const char* object : {"StoneCutting", "TradePost"}) {
    // Searches for the bare object name, so an event of any kind for these two buildings fails the
    // test.
    for (const std::string& e : log.entries) EXPECT_EQ(e.find(object), std::string::npos) << e;
    EXPECT_TRUE(StateObject(object, "Locked").ActiveSelf()) << object;
    EXPECT_FALSE(StateObject(object, "Unlocked").ActiveSelf()) << object;
  }
  // The state is compared as a number because 7 matches none of the states used here.
  EXPECT_EQ(static_cast<int>(B("StoneCutting").CurrentState()), 7);
  EXPECT_FALSE(B("StoneCutting").IsUnlocked());
  EXPECT_EQ(Game().GetInt("StoneCuttingStoneCuttingUnlocked", 0), 7);
  // The houses, farm, watermill, barracks and royal house never wait in Locked.
  for (const char* object : {"House_1", "House_7", "Farm", "Watermill", "Barracks", "Royalhouse"}) {
    EXPECT_EQ(B(object).CurrentState(), BuildingState::Collection) << object;
    EXPECT_EQ(log.Count(std::string("collection ") + object), 1) << object;
  }
  EXPECT_EQ(B("TownHall").CurrentState(), BuildingState::Locked);
  // The odd value survives only until the next real state change: locking the building writes 0
  // over the 7.
  B("StoneCutting").LockBuilding();
  EXPECT_EQ(Game().GetInt("StoneCuttingStoneCuttingUnlocked", 0), 0);
}

// The saved state raises the unlock once and the depot's own unlock at start raises it again,
// which makes two. Only the second checks the missions.
TEST_F(UnlockMachine, TheDepotSavedUnlockedRaisesItsUnlockTwiceAndChecksMissionsOnce) {
  EventLog log;
  Build([](GameData& game) { game.SetInt("CarriageCarriageUnlocked", 1); });
  EXPECT_EQ(log.Count("unlock Carriage"), 2);
  EXPECT_EQ(missions_.checks, 1);
  B("Carriage").ForceUnlock();
  EXPECT_EQ(log.Count("unlock Carriage"), 2) << "ForceUnlock leaves an Unlocked building alone";
  // Unlike ForceUnlock, UnlockBuilding does not look at the current state first, so listeners must
  // cope with a repeated unlock of the same building.
  B("Carriage").UnlockBuilding();
  EXPECT_EQ(log.Count("unlock Carriage"), 3) << "re-entering a state runs it again";
}

TEST_F(UnlockMachine, AHouseWithoutRubbleOrPriceCountsDownAtOnceAndARowlessBuildingWaitsInCollection) {
  EventLog log;
  // The rows are edited in the callback because it runs before the buildings start; a change after
  // Build() would come too late for the state chosen at start.
  Build([this](GameData&) {
    auto row = Row("House_2");
    ASSERT_NE(row, nullptr);
    // With no rubble there is nothing to collect and with no stone price there is nothing to pay,
    // so both Collection and Build are passed over. The missing collection event below shows that
    // the house does not even enter Collection briefly.
    row->stoneCollection = 0;
    row->stoneUnlock = 0;
  });
  EXPECT_EQ(B("House_2").CurrentState(), BuildingState::Countdown);
  EXPECT_EQ(log.Count("countdown House_2"), 1);
  EXPECT_EQ(log.Count("collection House_2"), 0);
  // Without a row: Collection with no rubble, which no cart serves.
  UpgradeableBuilding& tavern = B("Tavern");
  // The id is part of every saved key, so from here the tavern saves under TavernNoSuchRow and its
  // row lookup finds nothing.
  tavern.Id = "NoSuchRow";
  tavern.SetClickable(true);
  tavern.CollectionBuilding();
  w_.Frames(1);
  EXPECT_EQ(tavern.CurrentState(), BuildingState::Collection);
  // The default of -5 tells a stored 0 from a missing key: the rubble count really was written.
  EXPECT_EQ(Game().GetInt("TavernNoSuchRowTotalStone", -5), 0);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 0) << w_.Logs().Dump();
}

TEST_F(UnlockMachine, BypassingTheTutorialMakesEveryBuildingClickable) {
  // Set before Build() so that the flag already holds when the buildings start and decide whether
  // they can be clicked.
  tutorial_.bypass = true;
  Build();
  for (UpgradeableBuilding* b : village_->buildings) {
    EXPECT_TRUE(b->IsClickable()) << b->Owner().Name();
    // The flag is also saved, under the full key followed by Clickable, so it is not just a state
    // of the running scene.
    EXPECT_EQ(Game().GetInt(b->GetFullKey() + "Clickable", 0), 1);
  }
  ToVillage();
  auto& lock = *StateObject("TownHall", "Locked").GetComponent<LockStateHandler>();
  EXPECT_TRUE(lock._unlockButton->Interactable());
  EXPECT_TRUE(lock._unlockUIHandler->_clickableLook->ActiveSelf());
  EXPECT_EQ(lock._unlockUIHandler->_nameText->Text(), "Town Hall");
}

TEST_F(UnlockMachine, TheClickableFlagDrivesTheUnlockButtonAndTheMarker) {
  Build();
  ToVillage();
  UpgradeableBuilding& hall = B("TownHall");
  auto& lock = *StateObject("TownHall", "Locked").GetComponent<LockStateHandler>();
  std::vector<bool> changes;
  // Records each notification, so the comparison below proves that one SetClickable call raises
  // exactly one change.
  hall.OnClickableChange.Add([&](bool c) { changes.push_back(c); });
  EXPECT_FALSE(lock._unlockButton->Interactable());
  EXPECT_TRUE(lock._unlockUIHandler->_lockedLook->ActiveSelf());
  EXPECT_FALSE(Gestures().Tap(*lock._unlockButton)) << "a locked building's button takes no tap";
  EXPECT_EQ(hall.CurrentState(), BuildingState::Locked);
  hall.SetClickable(true);
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_TRUE(lock._unlockButton->Interactable());
  EXPECT_FALSE(lock._unlockUIHandler->_lockedLook->ActiveSelf());
  // Remembers how many sounds were logged before the tap, so that only a click played by this tap
  // counts.
  const std::size_t sounds = w_.Audio().Entries().size();
  ASSERT_TRUE(Gestures().Tap(*lock._unlockButton));
  w_.Frames(1);
  EXPECT_EQ(hall.CurrentState(), BuildingState::Collection);
  // Entering Collection stores the full rubble of the row as the starting amount. The default of
  // -1 would show up if nothing had been saved.
  EXPECT_EQ(Game().GetInt("TownHallTownHallTotalStone", -1), Row("TownHall")->stoneCollection);
  bool clicked = false;
  for (std::size_t i = sounds; i < w_.Audio().Entries().size(); ++i)
    clicked |= w_.Audio().Entries()[i].clip == "Click";
  EXPECT_TRUE(clicked);
}

TEST_F(UnlockMachine, RubbleIsCartedAwayToBuildOrCountdownAndTheBarAndHeapFollow) {
  EventLog log;
  Build();
  UpgradeableBuilding& hall = B("TownHall");
  const int rubble = Row("TownHall")->stoneCollection;  // 85
  hall.CollectionBuilding();
  w_.Frames(1);
  auto& heap = *StateObject("TownHall", "Collection").GetComponent<CollectionStateHandler>();
  EXPECT_EQ(heap.TotalStone, rubble);
  // The bar never looks empty: its fill is (1 - left / total) * 0.8 + 0.2, which gives 0.2 with
  // all the rubble in place and 1 with none.
  EXPECT_FLOAT_EQ(heap._bar->FillAmount(), 0.2f);
  EXPECT_EQ(heap._barText->Text(), std::to_string(rubble));
  // A negative load would add rubble, so the total is capped at the row's amount: 85 + 10 stays
  // 85.
  heap.GetStone(-10);
  EXPECT_EQ(heap.TotalStone, rubble) << "never more than the row's rubble";
  // A fifth of 85 is 17, which leaves 68. The bar then stands at (1 - 0.8) * 0.8 + 0.2 = 0.36 and
  // the heap at 0.8 of its height.
  heap.GetStone(rubble / 5);  // 17
  w_.Seconds(0.2);
  EXPECT_EQ(Game().GetInt("TownHallTownHallTotalStone", -1), rubble - 17);
  EXPECT_FLOAT_EQ(heap._bar->FillAmount(), (1 - 68.0f / 85) * 0.8f + 0.2f);
  EXPECT_NEAR(heap._demolitionObject->LocalScale().y, 68.0f / 85, 1e-5f);
  // The heap sinks in height only; its width stays as it was.
  EXPECT_EQ(heap._demolitionObject->LocalScale().x, 1);
  // Far more than is left, so the total has to stop at 0 instead of going negative, and the bar at
  // 1.
  heap.GetStone(1000);
  w_.Seconds(0.2);
  EXPECT_EQ(heap.TotalStone, 0);
  EXPECT_FLOAT_EQ(heap._bar->FillAmount(), 1.0f);
  // A cleared heap keeps a small minimum height rather than being scaled to nothing.
  EXPECT_NEAR(heap._demolitionObject->LocalScale().y, CollectionStateHandler::kMinHeapScale, 1e-6f);
  EXPECT_EQ(hall.CurrentState(), BuildingState::Build);
  // The order matters to listeners: the building has already moved on to Build when the collected
  // event is raised.
  const std::vector<std::string> tail(log.entries.end() - 2, log.entries.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"build TownHall", "collected TownHall"}));
  // Without a stone price the last rubble goes straight to the countdown.
  Row("Tavern")->stoneUnlock = 0;
  B("Tavern").CollectionBuilding();
  w_.Frames(1);
  // The state is checked with no frame in between, so the move to the countdown happens inside
  // GetStone itself.
  StateObject("Tavern", "Collection").GetComponent<CollectionStateHandler>()->GetStone(500);
  EXPECT_EQ(B("Tavern").CurrentState(), BuildingState::Countdown);
}

TEST_F(UnlockMachine, ARestoredCollectionResumesFromTheSavedRubble) {
  // State 3 is Collection, with 40 of the row's 85 stones still lying there.
  Build([](GameData& game) {
    game.SetInt("TownHallTownHallUnlocked", 3);
    game.SetInt("TownHallTownHallTotalStone", 40);
  });
  w_.Frames(1);
  auto& heap = *StateObject("TownHall", "Collection").GetComponent<CollectionStateHandler>();
  // Coming back into Collection must not reset the heap to the row's 85, or the player would have
  // to cart the same rubble again.
  EXPECT_EQ(heap.TotalStone, 40);
  // 45 of 85 are gone, so the fill is about 0.529 * 0.8 + 0.2 = 0.62.
  EXPECT_FLOAT_EQ(heap._bar->FillAmount(), (1 - 40.0f / 85) * 0.8f + 0.2f);
}

TEST_F(UnlockMachine, TheCountdownShowsMinutesSavesEachSecondAndUnlocksAtZero) {
  EventLog log;
  Build([](GameData& game) {
    game.SetInt("TownHallTownHallUnlocked", 2);
    game.SetFloat("TownHallTownHallCountdown", 90.6f);
  });
  w_.Frames(1);
  auto& timer = *StateObject("TownHall", "Countdown").GetComponent<CountdownStateHandler>();
  // The seconds are cut off, not rounded: 90.6 less a few frames is still shown as 1:30.
  EXPECT_EQ(timer._countdownText->Text(), "1:30");
  rig_->To(GameStates::MAP_VIEW);  // plain frame time, the same in every view
  // Twenty steps of a quarter second make 5 seconds, which takes the timer from 90.6 to 85.6.
  // Checking at each step shows that the saved time is never behind the timer and at most a second
  // ahead of it, so a restart costs the player no more than that second.
  for (int s = 0; s < 20; ++s) {
    w_.Seconds(0.25);
    const float saved = Game().GetFloat("TownHallTownHallCountdown", 0);
    ASSERT_GE(saved, timer.Timer());
    ASSERT_LE(saved - timer.Timer(), 1.0f + 1e-3f);
  }
  EXPECT_NEAR(timer.Timer(), 85.6f, 0.05f);
  // The fill is the share of time left: 85.6 / 255 is about 0.34.
  EXPECT_NEAR(timer._countdownFill->FillAmount(), timer.Timer() / 255, 1e-3f);
  EXPECT_EQ(timer._countdownText->Text(), "1:25");
  // 86 seconds is just more than the 85.6 that are left, so the countdown runs out within this
  // step.
  w_.Seconds(86);
  EXPECT_TRUE(B("TownHall").IsUnlocked());
  EXPECT_EQ(log.Count("unlock TownHall"), 1);
  // The default of 1 would fail, so the finished countdown must have been saved as zero or less.
  EXPECT_LE(Game().GetFloat("TownHallTownHallCountdown", 1), 0);
  // The handler switches itself off at the end; otherwise it could unlock the building again on
  // later frames.
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(missions_.checks, 2) << "the depot's unlock and this one";
}

TEST_F(UnlockMachine, AZeroCountdownUnlocksOnItsFirstFrameAndAFastFinishLeavesTheSavedTime) {
  Build([this](GameData& game) {
    // The test saves no time for the tavern, so its countdown starts from the row, which is set to
    // 0 below.
    game.SetInt("TavernTavernUnlocked", 2);
    game.SetInt("TownHallTownHallUnlocked", 2);
    game.SetFloat("TownHallTownHallCountdown", 50);
    Row("Tavern")->countdownTimer = 0;
  });
  w_.Frames(1);
  EXPECT_TRUE(B("Tavern").IsUnlocked());
  B("TownHall").UnlockBuilding();  // what the fast-finish panel does after payment
  // UnlockBuilding changes the state without touching the saved countdown. The single frame before
  // it was too short for the once-a-second save, so the full 50 is still stored.
  EXPECT_EQ(Game().GetFloat("TownHallTownHallCountdown", 0), 50);
}

TEST_F(UnlockMachine, ATapReachesTheClickBehaviourOnlyForAShortPressOnTheBuildingsOwnCollider) {
  Build();
  ToVillage();
  UpgradeableBuilding& hall = B("TownHall");
  // Without this the building would refuse every tap, and the cases that expect Locked would pass
  // for the wrong reason.
  hall.SetClickable(true);
  eng::SceneObject& locked = StateObject("TownHall", "Locked");
  const eng::Vec2 at = ScreenPoint(locked);
  eng::Camera& camera = *eng::Camera::Main();
  eng::Transform& rig = camera.GetTransform();
  // The press stores the pointer's world point at depth 0, which the camera carries: a move of
  // the camera between press and release is the gesture's drag.
  struct Case {
    float drag;
    bool taps;
  };
  auto& handler = *locked.GetComponent<LockStateHandler>();
  w_.Device().Feed().PointerMove(at);  // the pointer stands over the building
  w_.Frames(1);
  // A drag of exactly 2 still counts as a tap and 2.5 does not, so the limit is inclusive at 2 or
  // lies between the two.
  for (const Case& c : {Case{2.5f, false}, Case{2.0f, true}}) {
    SCOPED_TRACE(c.drag);
    // An accepted tap moves the hall to Collection, so each case has to begin from Locked again.
    hall.LockBuilding();
    // The handler is called directly so that the camera can be moved between press and release,
    // which a driven tap would not allow.
    handler.OnPointerDownOnCollider();
    const eng::Vec3 before = rig.Position();
    rig.SetPosition(before + eng::Vec3{0, 0, c.drag});
    handler.OnPointerUpOnCollider();
    // The camera goes back at once, so the next case and the screen point taken above remain
    // valid.
    rig.SetPosition(before);
    EXPECT_EQ(hall.CurrentState() == BuildingState::Collection, c.taps);
  }
  // A real tap through the engine's world pointer.
  hall.LockBuilding();
  w_.Seconds(2);
  Tap(locked);
  EXPECT_EQ(hall.CurrentState(), BuildingState::Collection);
  // A release whose ray hits another collider does nothing.
  hall.LockBuilding();
  w_.Frames(1);
  handler.OnPointerDownOnCollider();
  // The pointer moves to the tavern while the press is still held by the town hall, so the release
  // casts its ray at the wrong building.
  w_.Device().Feed().PointerMove(ScreenPoint(StateObject("Tavern", "Locked")));
  w_.Frames(1);
  handler.OnPointerUpOnCollider();
  EXPECT_EQ(hall.CurrentState(), BuildingState::Locked);
  // Nor does a release over the interface (the village's zoom slider).
  handler.OnPointerDownOnCollider();
  w_.Device().Feed().PointerMove(eng::GestureDriver::CenterOf(rig_->view.camera.tycoonZoomSlider.Owner()));
  w_.Frames(1);
  handler.OnPointerUpOnCollider();
  EXPECT_EQ(hall.CurrentState(), BuildingState::Locked);
}

TEST_F(UnlockMachine, AnUnlockedTapWaitsForTheTutorialThenOpensThePanelOrTheCourt) {
  Build();
  ToVillage();
  // UnlockBuilding works from any state, so the four buildings skip the rubble, the price and the
  // countdown.
  for (const char* object : {"TownHall", "Royalhouse", "Watermill", "House_3"}) B(object).UnlockBuilding();
  w_.Frames(1);
  const BuildingManager& manager = village_->buildingManager;
  Tap(StateObject("TownHall", "Unlocked"));
  EXPECT_EQ(manager.SelectedBuilding(), nullptr) << "not before the village tutorial is completed";
  // The same tap is repeated with only this flag changed, which shows that the tutorial alone held
  // the panel back.
  Game().Tutorial->TycoonStepsCompleted = true;
  Tap(StateObject("TownHall", "Unlocked"));
  EXPECT_EQ(manager.SelectedBuilding(), &B("TownHall"));
  EXPECT_EQ(manager.OpenedPanel(), BuildingPanel::Upgrade);
  // The open panel covers the village until a tap beside it has closed it;
  // the camera stays on the town hall, so the next buildings are clicked
  // where they stand.
  panels_.host->GetComponentInChildren<BuildingTransparentTouch>()->OnClick();
  w_.Frames(40);
  // A house short of water opens the watermill's panel.
  dynamic_cast<House&>(B("House_3")).IsBlocked = true;
  // The click handler is called directly, so neither the camera nor the pointer has a part in this
  // step. The selected building is the watermill, not the house that was clicked.
  StateObject("House_3", "Unlocked").GetComponent<UnlockStateHandler>()->OnClicked();
  EXPECT_EQ(manager.SelectedBuilding(), &B("Watermill"));
  StateObject("Royalhouse", "Unlocked").GetComponent<UnlockStateHandler>()->OnClicked();
  // The change of view is not immediate, so the state is read only after a second has passed.
  w_.Seconds(1);
  EXPECT_EQ(rig_->core.states.GetCurrentGameState(), GameStates::ADMINISTRATIVE_VIEW);
}

TEST_F(UnlockMachine, BuildAndCountdownTapsOpenTheirPanels) {
  // State 4 puts the town hall in Build and 2 puts the tavern in Countdown, so both can be tapped
  // without playing through the earlier states.
  Build([](GameData& game) {
    game.SetInt("TownHallTownHallUnlocked", 4);
    game.SetInt("TavernTavernUnlocked", 2);
    game.SetInt("House_1", 0);
  });
  ToVillage();
  const BuildingManager& manager = village_->buildingManager;
  Tap(StateObject("TownHall", "Build"));
  EXPECT_EQ(manager.OpenedPanel(), BuildingPanel::Build);
  EXPECT_EQ(manager.SelectedBuilding(), &B("TownHall"));
  Tap(StateObject("Tavern", "Countdown"));
  EXPECT_EQ(manager.OpenedPanel(), BuildingPanel::FastFinish);
  EXPECT_EQ(manager.SelectedBuilding(), &B("Tavern"));
}

}  // namespace
