// The random pauses of the village's movers on a street of the movers'
// tests: which mover and which incident the manager picks, what a paused
// mover shows, and how the player's taps end an incident.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "presentation/scene/UiBuilder.h"
#include "tests/village/vehicles/Street.h"
#include "village/ambient/EncountersUIController.h"
#include "village/ambient/PauseBubble.h"
#include "village/ambient/RandomPauseManager.h"

namespace {

using K = PauseUnitTypes;
using P = PauseTypes;

// Makes a new sprite on each call, even for a name used before. A test that checks which icon is
// shown therefore keeps the reference it handed to the manager, as with nap and wheel below, and
// compares against that one.
eng::AssetRef<eng::Sprite> Icon(const std::string& name) {
  return std::make_shared<eng::Sprite>(name);
}

// Members are initialised in the order they are declared: the street comes first because the
// manager, the button, the camera and the two road nodes are all created in its scene.
struct PauseStreet {
  Street s;
  RandomPauseManager& manager = s.scene.CreateObject("RandomPauseManager").AddComponent<RandomPauseManager>();
  EncountersUIController& encounters = MakeEncounters();
  eng::SceneObject& camera = MakeCamera();
  Waypoint& a = s.roads.Add("A", {0, 0, 0});
  Waypoint& b = s.roads.Add("B", {100, 0, 0});

  // Wires the controller by hand to a button without a label or picture, and to the Image on the
  // button's own object, which ButtonIcon() reads back.
  EncountersUIController& MakeEncounters() {
    UiBuilder ui(s.scene);
    eng::SceneObject& canvas = ui.Canvas("TycoonCanvas", 0);
    eng::Button& button = ui.Button(canvas, "EncounterButton", {0, 0}, {150, 150}, "", nullptr);
    // Hidden at the start, so ButtonShown() turns true only once an incident shows the button.
    button.Owner().SetActive(false);
    auto& c = s.scene.CreateObject("EncountersUIController").AddComponent<EncountersUIController>();
    c._encounterButton = &button;
    c._encounterButtonImage = button.Owner().GetComponent<eng::Image>();
    return c;
  }
  // The tag marks this as the main camera that a bubble has to face. It stands above the road and
  // to one side of it, since the road runs along x from A to B.
  eng::SceneObject& MakeCamera() {
    eng::SceneObject& o = s.scene.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.AddComponent<eng::Camera>();
    o.GetTransform().SetPosition({0, 50, -50});
    return o;
  }
  // A cart of that kind, 20 units apart from the others along z, pausable.
  RandomPause& AddMover(const std::string& name, K kind) {
    // The counter gives the first mover z = 0, the second z = 20 and so on, so two movers on one
    // street never start in the same place.
    const float z = 20.0f * static_cast<float>(movers_++);
    RecordingCart& cart = s.AddCart(name, {0, 0, z});
    cart.Speed = 5;
    return AddPauseBubble(s.scene, cart.Owner(), kind, {0, 9, 0});
  }
  // The pause component and the cart share one object. The pointer is not checked, so the argument
  // has to come from AddMover().
  static RecordingCart& Cart(RandomPause& p) { return *p.Owner().GetComponent<RecordingCart>(); }
  // The object that carries the bubble's canvas; its active flag tells whether the bubble shows,
  // and its scale carries the pulse.
  static eng::SceneObject& Bubble(RandomPause& p) { return p._canvas->Owner(); }
  bool ButtonShown() const { return encounters._encounterButton->Owner().ActiveSelf(); }
  eng::AssetRef<eng::Sprite> ButtonIcon() const { return encounters._encounterButtonImage->GetSprite(); }
  int Infos(const std::string& text) { return s.w.Logs().Count(eng::LogLevel::Info, text); }
  int Warnings(const std::string& text) { return s.w.Logs().Count(eng::LogLevel::Warning, text); }

 private:
  int movers_ = 0;
};

TEST(RandomPauses, AKindWithoutFreeMoversOrWithoutIncidentsIsReportedAndNothingHappens) {
  PauseStreet p;
  RandomPause& farmer = p.AddMover("Farmer", K::Farmer);
  RandomPause& cutter = p.AddMover("Woodcutter", K::Woodcutter);
  // Sets up both ways to lack an incident: Farmer has no entry at all, Woodcutter has one with an
  // empty list. The CarriageCart entry fits neither mover on this street and must not be borrowed
  // for them.
  p.manager.PauseUnits = {{K::CarriageCart, {{P::Sleep, Icon("Sleep")}}}, {K::Woodcutter, {}}};
  p.s.Start();

  // Miner has neither a mover nor an entry. Only the missing mover is reported, as Info; a
  // complaint about its incidents as well would raise the warning total at the end from 2 to 3.
  p.manager.PauseRandomUnitOfType(K::Miner);
  EXPECT_EQ(p.Infos("No pausable units of type 'Miner' are currently available."), 1) << p.s.w.Logs().Dump();
  for (const K kind : {K::Farmer, K::Woodcutter}) {
    p.manager.PauseRandomUnitOfType(kind);
    EXPECT_EQ(p.Warnings(std::string("No compatible pause data found for unit type '") +
                         std::string(PauseUnitTypeName(kind)) + "'."),
              1)
        << "no entry, or an entry without incidents";
  }
  EXPECT_FALSE(farmer.IsPaused || cutter.IsPaused);
  EXPECT_FALSE(p.ButtonShown());
  EXPECT_EQ(p.manager.CurrentPaused.Get(), nullptr);
  EXPECT_EQ(p.s.w.Logs().Count(eng::LogLevel::Warning), 2) << "nothing else is said";
}

TEST(RandomPauses, OnlyTheFirstEntryOfAKindGivesItsIncidents) {
  PauseStreet p;
  RandomPause& cart = p.AddMover("Cart", K::CarriageCart);
  // Kept in a variable so that the bubble's sprite can be compared with this very object.
  const auto nap = Icon("Nap");
  p.manager.PauseUnits = {{K::Miner, {{P::Food, Icon("Meal")}}},
                          {K::CarriageCart, {{P::Sleep, nap}}},
                          {K::CarriageCart, {{P::Crash, Icon("Wheel")}, {P::Food, Icon("Meal")}}}};
  p.s.Start();
  // The pick is random, so one round would prove little. If the draw were even over the three
  // CarriageCart incidents, twenty naps in a row would come up about once in 3.5 billion runs.
  for (int i = 0; i < 20; ++i) {
    p.manager.PauseRandomUnitOfType(K::CarriageCart);
    ASSERT_TRUE(cart.IsPaused);
    EXPECT_EQ(cart.PauseType, P::Sleep);
    EXPECT_EQ(cart._image->GetSprite(), nap);
    // Frees the mover for the next round. Without this the later calls would find nobody to pause,
    // and the checks would only look at the first pick again.
    cart.Continue();
  }
}

TEST(RandomPauses, APausedMoverStandsStillUnderItsPulsingBubbleAndIsNotChosenAgain) {
  PauseStreet p;
  RandomPause& first = p.AddMover("First", K::CarriageCart);
  RandomPause& second = p.AddMover("Second", K::CarriageCart);
  const auto wheel = Icon("Wheel");
  p.manager.PauseUnits = {{K::CarriageCart, {{P::Crash, wheel}}}};
  p.s.Start();
  // Both carts get a route and drive for a second, so whichever one is picked is stopped in
  // motion.
  PauseStreet::Cart(first).SetPath(Street::RouteOf({&p.a, &p.b}));
  PauseStreet::Cart(second).SetPath(Street::RouteOf({&p.a, &p.b}));
  p.s.w.Seconds(1);

  p.manager.PauseRandomUnitOfType(K::CarriageCart);
  // Either mover may be picked, so the names follow the outcome. If none or both were paused, one
  // of the two assertions below would end the test.
  RandomPause& paused = first.IsPaused ? first : second;
  RandomPause& free = first.IsPaused ? second : first;
  ASSERT_TRUE(paused.IsPaused);
  ASSERT_FALSE(free.IsPaused);
  EXPECT_EQ(p.manager.CurrentPaused.Get(), &paused.Owner());
  RecordingCart& cart = PauseStreet::Cart(paused);
  EXPECT_TRUE(cart.ForceStop);
  EXPECT_EQ(cart.stops, 1) << "its stop event is raised";
  EXPECT_TRUE(PauseStreet::Bubble(paused).ActiveSelf());
  EXPECT_EQ(paused._image->GetSprite(), wheel);
  EXPECT_EQ(paused._filledImage->FillAmount(), 0);
  EXPECT_TRUE(p.ButtonShown());
  EXPECT_EQ(p.ButtonIcon(), wheel);

  // Read after the stop, so the exact comparison half a second later allows no creeping at all.
  const eng::Vec3 at = cart.GetTransform().Position();
  p.s.w.Seconds(0.5);
  EXPECT_EQ(cart.GetTransform().Position(), at) << "it stands still";
  const float scale = PauseStreet::Bubble(paused).GetTransform().LocalScale().x;
  EXPECT_LT(scale, RandomPause::kRestScale - 0.01f) << "the pulse starts from 1.3 toward 1";
  EXPECT_GT(scale, 1.0f);
  // Now 1.1 s after the stop. A pulse that had run down to 1 and stayed there would fail the check
  // below.
  p.s.w.Seconds(0.6);
  EXPECT_GT(PauseStreet::Bubble(paused).GetTransform().LocalScale().x, 1.0f) << "and swings back";
  const eng::Transform& bubble = PauseStreet::Bubble(paused).GetTransform();
  // The direction from the bubble to the camera. With both directions of length 1, a dot product
  // above 0.999 means they differ by less than about 2.6 degrees.
  const eng::Vec3 toCamera = (p.camera.GetTransform().Position() - bubble.Position()).Normalized();
  EXPECT_GT(eng::Vec3::Dot(bubble.Forward(), toCamera), 0.999f) << "it faces the main camera";

  p.manager.PauseRandomUnitOfType(K::CarriageCart);
  EXPECT_TRUE(free.IsPaused) << "the other one is the only free one";
  // Drops the earlier entries so that the count of 1 belongs to the third call, made with both
  // carts paused.
  p.s.w.Logs().Clear();
  p.manager.PauseRandomUnitOfType(K::CarriageCart);
  EXPECT_EQ(p.Infos("No pausable units of type 'CarriageCart' are currently available."), 1);
}

struct TapCase {
  // The kind of incident the manager is given, as the only one it can pick.
  P incident;
  // Zero marks an incident that the tap itself ends, and skips the repair branch of the test.
  double repair;  // seconds from the tap until the mover goes on
};

// Holds no state of its own: each case builds a fresh street inside the test body.
class TapsOnAPausedMover : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapsOnAPausedMover, EndTheIncidentAtOnceOrAfterTheRepair) {
  const TapCase c = GetParam();
  PauseStreet p;
  RandomPause& pause = p.AddMover("Cart", K::CarriageCart);
  p.manager.PauseUnits = {{K::CarriageCart, {{c.incident, Icon("Icon")}}}};
  p.s.Start();
  RecordingCart& cart = PauseStreet::Cart(pause);
  cart.SetPath(Street::RouteOf({&p.a, &p.b}));
  p.s.w.Seconds(0.5);
  p.manager.PauseRandomUnitOfType(K::CarriageCart);
  // Lets the pulse get under way, so the bubble is away from its rest scale when the tap comes and
  // the later scale check proves a reset.
  p.s.w.Seconds(0.3);

  pause.OnPointerDownOnCollider();
  // The waits add up to the repair time plus 0.05 s. For a repair of 1 s they are 0.5, 0.25 and
  // 0.3 s, with the second tap at the half.
  if (c.repair > 0) {
    EXPECT_TRUE(pause.IsPaused) << "the repairman comes first";
    p.s.w.Seconds(c.repair / 2);
    const float half = pause._filledImage->FillAmount();
    // Wide bounds around one half: the ring has to be partly filled, but its exact course is left
    // open.
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.9f);
    pause.OnPointerDownOnCollider();
    p.s.w.Seconds(c.repair / 4);
    EXPECT_GT(pause._filledImage->FillAmount(), half) << "a second tap does not restart the ring";
    EXPECT_TRUE(pause.IsPaused);
    // Reaches just past the end of the repair counted from the first tap. Had the second tap
    // started it again, only half the time plus 0.05 s would have passed and the mover would still
    // be paused.
    p.s.w.Seconds(c.repair / 4 + 0.05);
  }
  EXPECT_FALSE(pause.IsPaused);
  EXPECT_FALSE(cart.ForceStop);
  EXPECT_EQ(cart.continues, 1) << "its continue event is raised";
  EXPECT_FALSE(PauseStreet::Bubble(pause).ActiveSelf());
  // The pulse was cut off midway, so the scale has to be put back for the next incident to start
  // from the same size.
  EXPECT_EQ(PauseStreet::Bubble(pause).GetTransform().LocalScale(),
            eng::Vec3::One() * RandomPause::kRestScale);
  EXPECT_FALSE(p.ButtonShown());
  // The road runs along x, so a growing x is progress toward B.
  const float x = cart.X();
  p.s.w.Seconds(0.5);
  EXPECT_GT(cart.X(), x) << "it drives on";

  pause.OnPointerDownOnCollider();
  EXPECT_EQ(cart.continues, 1) << "a tap on a free mover does nothing";
}

// Only the breakdown takes the repair branch. Its time is the component's own constant, so the
// fractions in the test follow when that constant changes.
INSTANTIATE_TEST_SUITE_P(Incidents, TapsOnAPausedMover,
                         ::testing::Values(TapCase{P::Sleep, 0}, TapCase{P::Food, 0},
                                           TapCase{P::Crash, RandomPause::kRepairDuration}));

// Two movers stopped at once share the encounter button: a tap on a mover
// that was never paused must not hide it while the other still waits.
TEST(RandomPauses, ATapOnAMoverThatIsNotPausedLeavesTheEncounterButtonAlone) {
  PauseStreet p;
  RandomPause& waiting = p.AddMover("Waiting", K::Farmer);
  RandomPause& other = p.AddMover("Other", K::CarriageCart);
  // Only the farmer's kind has incidents, so it is certain which mover waits and which one stays
  // free.
  p.manager.PauseUnits = {{K::Farmer, {{P::Sleep, Icon("Nap")}}}};
  p.s.Start();
  p.manager.PauseRandomUnitOfType(K::Farmer);
  ASSERT_TRUE(waiting.IsPaused);

  other.OnPointerDownOnCollider();
  EXPECT_TRUE(p.ButtonShown());
  EXPECT_EQ(PauseStreet::Cart(other).continues, 0);
  EXPECT_FALSE(other.IsPaused);
}

TEST(RandomPauses, AMoverRegistersOnceAndLeavesTheListWhenRemoved) {
  PauseStreet p;
  RandomPause& cart = p.AddMover("Cart", K::CarriageCart);
  p.s.Start();
  // The test has not called AddElement() yet: the mover got into the list by itself when the
  // street started.
  ASSERT_EQ(p.manager.Units().size(), 1u);
  p.manager.AddElement(cart);
  EXPECT_EQ(p.manager.Units().size(), 1u);
  // With a single mover in the list the random pick has just one possible answer.
  EXPECT_EQ(p.manager.GetRandomPausableUnit(K::CarriageCart), &cart);
  // The cart itself still exists afterwards, so the null result below comes from the list and not
  // from a destroyed object.
  p.manager.RemoveElement(cart);
  EXPECT_TRUE(p.manager.Units().empty());
  EXPECT_EQ(p.manager.GetRandomPausableUnit(K::CarriageCart), nullptr);
  cart.Pause(nullptr);
  EXPECT_FALSE(cart.IsPaused) << "a missing incident does nothing";
}

}  // namespace
