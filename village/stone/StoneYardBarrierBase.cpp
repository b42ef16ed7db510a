/*
 * Judges vehicles in a trigger volume against a running account, _currentIncoming. Enter and stay
 * events both reach HandleTrafficEntry, where each side either admits the vehicle and books its
 * load or stops the traffic. The base class starts the account from the yard's stock and then adds
 * the amounts of the event that the subclass names in AccountEvent. Admitted vehicles stay in
 * _vehicles until they leave, so repeated stay events do not book a load twice.
 */
#include "village/stone/StoneYardBarrierBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/tween/Tw.h"
#include "engine/ui/UiTweens.h"
#include "village/buildings/Stoneyard.h"
#include "village/vehicles/Vehicle.h"

namespace {

// The engine's float comparison.
bool Approximately(float a, float b) {
  // The tolerance grows with the values, about 0.0001 near 100. The tiny floor is needed at zero,
  // where 0 < 0 would make two equal values differ.
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

void StoneYardBarrierBase::OnEnable() {
  // The handle is kept so that OnDisable can cancel a restart that has not fired yet.
  restart_ = eng::tw::After(
      *this, kRestartDelay, [this] { Restart(); }, eng::TimeMode::Unscaled);
}

void StoneYardBarrierBase::Restart() {
  Stoneyard* yard = _stoneYard.Get();
  if (!yard) return;
  _currentIncoming = yard->CurrentCapacity;
  if (eng::Event<double>* event = AccountEvent(*yard)) {
    subscription_ = event->Add([this](double amount) { AddVehicleCount(amount); }, this);
    // Remembers the yard actually subscribed to, so OnDisable unsubscribes there even if
    // _stoneYard has been changed since.
    heard_ = yard;
  }
}

void StoneYardBarrierBase::OnDisable() {
  restart_.Kill();
  if (Stoneyard* yard = heard_.Get())
    if (eng::Event<double>* event = AccountEvent(*yard)) event->Remove(subscription_);
  heard_ = nullptr;
  subscription_ = {};
}

void StoneYardBarrierBase::OnTriggerExit(eng::Collider& other) {
  if (!other.CompareTag(Vehicle::kTrafficTag)) return;
  const Vehicle* vehicle = other.GetComponent<Vehicle>();
  // Entries whose vehicle no longer exists are cleared on the same pass, so they do not pile up.
  std::erase_if(_vehicles, [&](const eng::Ref<Vehicle>& v) { return !v.Get() || v.Get() == vehicle; });
}

Vehicle* StoneYardBarrierBase::Candidate(eng::Collider& other) const {
  if (!other.CompareTag(Vehicle::kTrafficTag)) return nullptr;
  Vehicle* vehicle = other.GetComponent<Vehicle>();
  if (!vehicle) return nullptr;
  for (const eng::Ref<Vehicle>& v : _vehicles)
    if (v.Get() == vehicle) return nullptr;
  return vehicle;
}

void StoneYardBarrierBase::SetTrafficState(bool stopped) {
  if (eng::SceneObject* stop = _trafficObject.Get()) stop->SetActive(stopped);
  UpdateBarrierBlendShape(stopped);
}

void StoneYardBarrierBase::UpdateBarrierBlendShape(bool closing) {
  eng::SkinnedMeshRenderer* arm = _barrierSkinned.Get();
  if (!arm) return;
  const float current = arm->GetBlendShapeWeight(0);
  const float target = closing ? kClosed : kOpen;
  // The same state can be set on many physics steps while a vehicle waits; an arm already in place
  // gets no new tween.
  if (Approximately(current, target)) return;
  const eng::Ref<eng::SkinnedMeshRenderer> ref(arm);
  arm_ = eng::tw::Value(current, target, kArmSeconds,
                        [ref](float w) {
                          if (eng::SkinnedMeshRenderer* r = ref.Get()) r->SetBlendShapeWeight(0, w);
                        })
             .SetEase(eng::Ease::OutCubic)
             .SetTarget(*arm);
}

void BarrierCarriageSide::HandleTrafficEntry(eng::Collider& other) {
  Vehicle* vehicle = Candidate(other);
  const Stoneyard* yard = _stoneYard.Get();
  if (!vehicle || !yard) return;
  const double cargo = vehicle->GetCargoCapacity();
  // With capacity 100 and 92 committed, 8 is free: a cargo of 8 enters whole, a cargo of 10 is
  // trimmed to 8. With 99.8 committed the 0.2 left is under kMinimumTrim, so the cart waits.
  const double free = yard->Capacity() - _currentIncoming;
  if (cargo <= free) {
    Admit(*vehicle);
    _currentIncoming += cargo;
    SetTrafficState(false);
  } else if (free >= kMinimumTrim) {
    Admit(*vehicle);
    vehicle->SetTempCargoCapacity(free);
    // Books the trimmed load and not the full cargo, which brings the account up to the capacity.
    _currentIncoming += free;
    SetTrafficState(false);
  } else {
    SetTrafficState(true);
  }
}

eng::Event<double>* BarrierCarriageSide::AccountEvent(Stoneyard& yard) const {
  // AddVehicleCount adds the amount as it comes, so a withdrawal has to be raised as a negative
  // number to free room.
  return &yard.OnCapacityDecreasedAction;
}

void BarrierStoneCuttingSide::HandleTrafficEntry(eng::Collider& other) {
  Vehicle* vehicle = Candidate(other);
  if (!vehicle || !_stoneYard.Get()) return;
  const double cargo = vehicle->GetCargoCapacity();
  // There is no trimming on this side: with 12 free, two carts of 5 enter and leave 2, and a third
  // waits until a delivery raises the account.
  if (cargo <= _currentIncoming) {
    Admit(*vehicle);
    _currentIncoming -= cargo;
    SetTrafficState(false);
  } else {
    SetTrafficState(true);
  }
}

eng::Event<double>* BarrierStoneCuttingSide::AccountEvent(Stoneyard& yard) const {
  return &yard.OnCapacityIncreasedAction;
}
