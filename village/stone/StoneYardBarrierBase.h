#pragma once
// An entry gate of the stone yard: a trigger volume on the road in front of
// the yard that judges every vehicle (collider tagged "Traffic") inside it
// on each physics step until it is admitted. A gate that refuses closes its
// barrier arm and switches on its traffic-stop object, which the waiting
// vehicles' rays see like another vehicle in front of them; a vehicle is
// admitted at most once while it stays inside the volume.
//
// Each gate keeps a running account, restarted from the yard's stock 0.3 s
// (unscaled) after the gate is enabled; it is not saved.
//  - The carriage side (rubble carts) counts the stone committed to the yard:
//    the stock plus the loads admitted and not yet unloaded; a cart enters
//    while its load fits, the last one trimmed to the room left (at least
//    0.5), and every withdrawal from the yard frees room.
//  - The stone-cutting side (stone carts) counts the stone still free for
//    them: the stock plus the deliveries minus the loads admitted; a cart
//    enters while its whole load is there.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

class Stoneyard;
class Vehicle;

class StoneYardBarrierBase : public eng::Component {
 public:
  static constexpr float kRestartDelay = 0.3f;
  static constexpr float kArmSeconds = 1;
  static constexpr float kOpen = 100;
  static constexpr float kClosed = 0;

  eng::Ref<Stoneyard> _stoneYard;
  eng::Ref<eng::SceneObject> _trafficObject;
  eng::Ref<eng::SkinnedMeshRenderer> _barrierSkinned;
  double _currentIncoming = 0;
  std::vector<eng::Ref<Vehicle>> _vehicles;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(eng::Collider& other) override { HandleTrafficEntry(other); }
  void OnTriggerStay(eng::Collider& other) override { HandleTrafficEntry(other); }
  void OnTriggerExit(eng::Collider& other) override;

  virtual void HandleTrafficEntry(eng::Collider& /*other*/) {}
  void AddVehicleCount(double amount) { _currentIncoming += amount; }
  // Stopped: the stop object shows and the arm closes.
  void SetTrafficState(bool stopped);
  // Tweens the arm's opening to 0 (closing) or 100 over 1 s, unless it is there already.
  void UpdateBarrierBlendShape(bool closing);

 protected:
  // The yard event this gate hears.
  virtual eng::Event<double>* AccountEvent(Stoneyard& yard) const = 0;
  // The vehicle of a "Traffic" collider not admitted yet; null otherwise.
  Vehicle* Candidate(eng::Collider& other) const;
  void Admit(Vehicle& vehicle) { _vehicles.emplace_back(&vehicle); }

 private:
  void Restart();
  eng::Tween restart_;
  eng::Tween arm_;
  eng::Ref<Stoneyard> heard_;
  eng::Subscription subscription_;
};

// The entry of the rubble carts: admits a load while the yard has room for it.
class BarrierCarriageSide : public StoneYardBarrierBase {
 public:
  // A last load is trimmed to the room left when that is at least this much.
  static constexpr double kMinimumTrim = 0.5;
  void HandleTrafficEntry(eng::Collider& other) override;

 protected:
  eng::Event<double>* AccountEvent(Stoneyard& yard) const override;
};

// The entry of the stone carts: admits a load while that much stone is free.
class BarrierStoneCuttingSide : public StoneYardBarrierBase {
 public:
  void HandleTrafficEntry(eng::Collider& other) override;

 protected:
  eng::Event<double>* AccountEvent(Stoneyard& yard) const override;
};
