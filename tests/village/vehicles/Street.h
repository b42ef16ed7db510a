#pragma once
// A village street for the movers' tests: the core objects of a game scene
// (calendar and view; TYCOON once started), a few waypoints and carts made
// the way the village makes them, a kinematic body and a box collider of 2 x
// 2 x 2 around the cart's position, tagged "Traffic".
//
//   Street s;
//   s.roads.Add("A", {0, 0, 0});
//   RecordingCart& cart = s.AddCart("Cart", {0, 0, 0});
//   s.Start();
#include <string>
#include <vector>

#include "core/scene/BuildCoreObjects.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "tests/village/roads/TestRoads.h"
#include "village/vehicles/Vehicle.h"

// A mover that writes down what happens to it.
class RecordingCart : public Vehicle {
 public:
  std::vector<int> reached;  // currentIndex after each reached point
  int stops = 0;
  int continues = 0;

  void OnCreate() override {
    OnStoppedAction.Add([this] { ++stops; });
    OnContinueAction.Add([this] { ++continues; });
  }
  void OnWaypointReached() override { reached.push_back(currentIndex); }
  float X() const { return GetTransform().Position().x; }
};

struct Street {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  TestRoads roads{scene};

  // A cart at `at`, facing along `facing`.
  template <class T = RecordingCart>
  T& AddCart(const std::string& name, eng::Vec3 at, eng::Vec3 facing = {1, 0, 0}, bool tagged = true) {
    eng::SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetRotation(eng::Quat::LookRotation(facing));
    if (tagged) o.SetTag(Vehicle::kTrafficTag);
    o.AddComponent<eng::BoxCollider>().size = {2, 2, 2};
    o.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return o.AddComponent<T>();
  }
  // A box of that size that is no mover.
  eng::SceneObject& AddBox(const std::string& name, eng::Vec3 at, eng::Vec3 size, bool tagged) {
    eng::SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    if (tagged) o.SetTag(Vehicle::kTrafficTag);
    o.AddComponent<eng::BoxCollider>().size = size;
    return o;
  }
  // The creation and start steps, then the village view.
  void Start() {
    w.Frames(1);
    core.states.ChangeState(GameStates::TYCOON);
    w.Logs().Clear();
  }
  static Route RouteOf(std::initializer_list<Waypoint*> points) { return Route(points); }
};
