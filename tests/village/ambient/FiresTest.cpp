// Fires and the fireman in the village of the game scene: starting a fire,
// sending the fireman along the roads from the carriage depot, the jet's
// reach, the ring that ends the fire and the drive back.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "tests/village/ambient/AmbientVillage.h"

namespace {

// The middle spot names a waypoint that does not exist. It is dropped with an error, so the tavern
// is spot 0 and the farm spot 1 in the built list.
AmbientLifeTemplate TwoSpots() {
  AmbientLifeTemplate life;
  life.fires = {{"TavernRoof", {-45, 8, -28}, "Tavern_Waypoint"},
                {"Nowhere", {0, 0, 0}, "NoSuchWaypoint"},
                {"FarmBarn", {-250, 6, 8}, "Farm_Waypoint"}};
  return life;
}

// Indexes the manager's present list, not the template. A test that replaces the list with a
// single fire has to fetch its other fires first.
RandomFire& Spot(AmbientVillage& v, int i) {
  return *v.life->fires._randomFireList.at(static_cast<std::size_t>(i));
}

TEST(Fires, WithoutSpotsFireOrFiremanNothingStartsOrSetsOut) {
  {
    // A layout with no spots is not the same as no layout: a null pointer would build the shipped
    // ambient life.
    const AmbientLifeTemplate none;
    AmbientVillage empty(&none);
    RandomFireManager& fires = empty.life->fires;
    fires.RandomBurnOneFromList();
    EXPECT_EQ(empty.w.Logs().Count(eng::LogLevel::Warning,
                                   "RandomFireManager: The fire list is empty. Cannot start a fire."),
              1);
    fires.GoFireman();
    EXPECT_EQ(empty.w.Logs().Count(eng::LogLevel::Warning,
                                   "RandomFireManager: No active fire to send the fireman to."),
              1);
    EXPECT_TRUE(empty.life->fireman.path.empty());
  }
  const AmbientLifeTemplate spots = TwoSpots();
  AmbientVillage v(&spots);
  ASSERT_EQ(v.life->fires._randomFireList.size(), 2u) << "a spot off the roads is left out";
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error, "NoSuchWaypoint"), 1);
  // The fireman is removed but a fire is still started, so that sending him gets past the check
  // for an active fire and reaches the one for a missing fireman.
  v.life->fires._fireman = nullptr;
  v.life->fires.RandomBurnOneFromList();
  v.life->fires.GoFireman();
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error, "RandomFireManager: No Fireman is assigned."), 1);
}

TEST(Fires, AStartedFireBurnsWithAnEmptyRingAndSaysWhere) {
  const AmbientLifeTemplate spots = TwoSpots();
  AmbientVillage v(&spots);
  // With one fire left in the list, the random choice can fall on no other.
  v.life->fires._randomFireList = {&Spot(v, 0)};
  RandomFire& fire = Spot(v, 0);
  // A ring left partly full from before, so the zero below proves that starting a fire resets it.
  fire._fillImage->SetFillAmount(0.7f);
  v.life->fires.RandomBurnOneFromList();
  EXPECT_EQ(v.life->fires.CurrentRandomFire.Get(), &fire);
  EXPECT_TRUE(fire.IsBurning);
  EXPECT_TRUE(fire._fireParticle->IsPlaying());
  EXPECT_EQ(fire._fillImage->FillAmount(), 0);
  EXPECT_FALSE(fire._fillImageParent->ActiveSelf()) << "the ring shows once the fireman sprays";
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Info, "Started fire at TavernRoof"), 1);
}

TEST(Fires, TheFiremanDrivesOutSpraysUntilTheRingIsFullAndDrivesBack) {
  const AmbientLifeTemplate spots = TwoSpots();
  AmbientVillage v(&spots);
  Fireman& fireman = v.life->fireman;
  RandomFire& fire = Spot(v, 0);
  Waypoint* base = v.CarriageWaypoint();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(fireman.GetTransform().Position(), base->Position()) << "he waits at the depot";
  EXPECT_EQ(fireman.GetSpeed(), 20) << "his Speed of 1 x 20";
  // The same narrowing to one fire makes the fireman's destination known in advance.
  v.life->fires._randomFireList = {&fire};
  v.life->fires.RandomBurnOneFromList();
  v.life->fires.GoFireman();
  ASSERT_FALSE(fireman.path.empty());
  EXPECT_EQ(fireman.path.front().Get(), base);
  EXPECT_EQ(fireman.path.back().Get(), fire.GetWayPoint());

  // The length of the drive depends on the roads, so the test waits for the water to start, up to
  // a limit, instead of a fixed time.
  ASSERT_TRUE(v.w.Until([&] { return fireman.waterParticleSystem->IsPlaying(); }, 120));
  EXPECT_LT(eng::Vec3::Distance(fireman.GetTransform().Position(), fire.GetWayPoint()->Position()), 0.1f);
  const eng::Transform& nozzle = *fireman._waterBase;
  const eng::Vec3 toFire = (fire.GetTransform().Position() - nozzle.Position()).Normalized();
  // For two directions of length one this is the cosine of the angle between them; 0.999 allows
  // about 2.6 degrees.
  EXPECT_GT(eng::Vec3::Dot(nozzle.Forward(), toFire), 0.999f) << "the nozzle turns to the fire";
  EXPECT_TRUE(fire._fillImageParent->ActiveSelf());

  // Half of the 5 s the ring takes to fill, so about 0.5 is expected, with room for the frame
  // steps.
  v.w.Seconds(2.5);
  EXPECT_TRUE(fire.IsBurning);
  EXPECT_GT(fire._fillImage->FillAmount(), 0.3f);
  EXPECT_LT(fire._fillImage->FillAmount(), 0.95f);
  v.w.Seconds(2.6);
  EXPECT_FALSE(fire.IsBurning) << "the ring filled in 5 s";
  EXPECT_FALSE(fire._fireParticle->IsPlaying());
  EXPECT_FALSE(fire._fillImageParent->ActiveSelf());
  EXPECT_FALSE(fireman.waterParticleSystem->IsPlaying());
  EXPECT_EQ(fireman.RandomFire.Get(), nullptr);
  // Putting out the fire gives him the way home: the path now begins at the fire's waypoint and
  // ends at the depot.
  EXPECT_EQ(fireman.path.front().Get(), fire.GetWayPoint());
  EXPECT_EQ(fireman.path.back().Get(), base);

  // An index equal to the path's size lies one past its last waypoint, which means the whole way
  // is behind him.
  ASSERT_TRUE(v.w.Until([&] { return fireman.currentIndex == static_cast<int>(fireman.path.size()); }, 120));
  v.w.Seconds(3);
  EXPECT_LT(eng::Vec3::Distance(fireman.GetTransform().Position(), base->Position()), 0.1f);
  EXPECT_FALSE(fireman.waterParticleSystem->IsPlaying()) << "nothing more happens at the depot";
  EXPECT_FALSE(fireman.GetComponent<eng::Collider>()->Enabled()) << "parked out of the depot carts' way";
  // One Play over the whole trip shows that reaching the depot did not start the jet as reaching
  // the fire did.
  EXPECT_EQ(fireman.waterParticleSystem->Calls("Play").size(), 1u);
  // The layout's missing waypoint accounts for the errors allowed here; any other error makes the
  // two counts differ and prints the log.
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error), v.w.Logs().Count(eng::LogLevel::Error, "NoSuchWaypoint"))
      << v.w.Logs().Dump();
}

TEST(Fires, ASecondFireWhileTheFiremanIsOnHisWayDoesNotTurnHimAround) {
  const AmbientLifeTemplate spots = TwoSpots();
  AmbientVillage v(&spots);
  Fireman& fireman = v.life->fireman;
  RandomFire& tavern = Spot(v, 0);
  RandomFire& farm = Spot(v, 1);
  v.life->fires._randomFireList = {&tavern};
  v.life->fires.RandomBurnOneFromList();
  v.life->fires.GoFireman();
  // One second puts him on the road before the second fire starts.
  v.w.Seconds(1);
  v.life->fires._randomFireList = {&farm};
  v.life->fires.RandomBurnOneFromList();
  // The manager's current fire and the fireman's own target are kept apart: the first moves to the
  // farm while the second stays at the tavern until he is done.
  EXPECT_EQ(v.life->fires.CurrentRandomFire.Get(), &farm);
  EXPECT_EQ(fireman.RandomFire.Get(), &tavern);
  EXPECT_EQ(fireman.path.back().Get(), tavern.GetWayPoint());
  ASSERT_TRUE(v.w.Until([&] { return fireman.waterParticleSystem->IsPlaying(); }, 120));
  EXPECT_LT(eng::Vec3::Distance(fireman.GetTransform().Position(), tavern.GetWayPoint()->Position()), 0.1f);
  // He was sent to the tavern alone, so the farm goes on burning.
  EXPECT_TRUE(farm.IsBurning);
}

struct Reach {
  float distance;
  float lifetime;
};

TEST(Fires, TheJetReachesTheFireFromItsDistance) {
  const AmbientLifeTemplate spots = TwoSpots();
  AmbientVillage v(&spots);
  Fireman& fireman = v.life->fireman;
  RandomFire& fire = Spot(v, 0);
  // Between 5 and 10 units the lifetimes fit half the distance less 2: 6 gives 1 and 10 gives 3.
  // Beyond that they stay at the limits, so 12 gives 3 and not 4, and 2 gives 0.5 and not -1.
  for (const Reach r : {Reach{12, 3}, Reach{10, 3}, Reach{6, 1}, Reach{5, 0.5f}, Reach{2, 0.5f}}) {
    SCOPED_TRACE(r.distance);
    // Fire and target are set by hand, so the jet can be tried without the drive.
    fireman.RandomFire = &fire;
    fireman.TargetPoint = &fire.GetTransform();
    // The fire is placed from the nozzle, not from the fireman, since the nozzle is where the jet
    // begins. It is done anew for each case, because spraying turns the nozzle.
    fire.GetTransform().SetPosition(fireman._waterBase->Position() + eng::Vec3{0, 0, r.distance});
    fireman.StartExtinguishing();
    EXPECT_NEAR(fireman.waterParticleSystem->startLifetime, r.lifetime, 1e-5f);
  }
}

}  // namespace
