/*
 * Drives a mover along its route frame by frame. SetPath stores the points and resets the index,
 * then each update steps toward the indexed point, turns, and casts the traffic ray. That ray's
 * result, kept in isStopped, decides whether the next frame moves at all. Derived movers hook in
 * through OnWaypointReached and the stop and go events.
 */
#include "village/vehicles/Vehicle.h"

#include <algorithm>
#include <string>

#include "core/neighbours/IIncomeManager.h"
#include "core/state/GameStateManager.h"
#include "core/time/TimeManager.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "village/tutorial/HandCartWatch.h"

namespace {

// The tag as the objects keep it, made once instead of at every look ahead.
const std::string& TrafficTag() {
  static const std::string tag = Vehicle::kTrafficTag;
  return tag;
}

// Without a time manager movers run at plain frame time, factor 1.
float TimeSpeed() {
  const TimeManager* time = TimeManager::GetInstance();
  return time ? time->GetTimeSpeed() : 1.0f;
}

}  // namespace

void Vehicle::OnStart() {
  tycoonTextHandler.emplace(0.9f, 12.0f, 0.4f);
  tycoonAdditionTextHandler.emplace(0.9f, 12.0f, 0.4f);
  EnableCollider(false);
}

void Vehicle::OnUpdate() {
  if (ForceStop) return;
  if (!path.empty() && currentIndex < static_cast<int>(path.size()) && !isStopped) {
    MoveToNextWaypoint();
    LookForward();
  }
  // Runs while stopped too, since a ray that finds the way clear is what sets the mover going
  // again.
  CheckForTraffic();
}

Waypoint* Vehicle::TargetPoint() const {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(path.size())) return nullptr;
  return path[static_cast<std::size_t>(currentIndex)].Get();
}

void Vehicle::MoveToNextWaypoint() {
  Waypoint* target = TargetPoint();
  currentWaypoint = target;
  if (!target) {
    // A point that is gone counts as passed.
    ++currentIndex;
    OnWaypointReached();
    return;
  }
  // Units covered in this frame: speed 10, a frame of 0.02 s and time speed 2 give a step of 0.4.
  const float step = static_cast<float>(GetSpeedForCurrentState()) * eng::Time::DeltaTime() * TimeSpeed();
  eng::Transform& t = GetTransform();
  const eng::Vec3 goal = target->Position();
  const eng::Vec3 here = t.Position();
  const eng::Vec3 toGoal = goal - here;
  const float remaining = toGoal.Magnitude();
  // Lands exactly on the goal once the step covers the rest, so a fast mover cannot overshoot and
  // turn back: with 0.3 left and a step of 0.4, next is the goal. It also keeps a zero distance
  // out of the division.
  const eng::Vec3 next = remaining == 0 || remaining <= step ? goal : here + toGoal / remaining * step;
  t.SetPosition(next);
  if (eng::Vec3::Distance(next, goal) < kReachedDistance) {
    // The index rises before the hook runs, because overrides compare it with the route's length.
    // A route handed over inside the hook resets it to 0, and a later increment would skip that
    // route's first point.
    ++currentIndex;
    OnWaypointReached();
  }
}

void Vehicle::LookForward() {
  // The step just taken may have raised the index, so this can already be the following point, or
  // null at the route's end, where the mover keeps its heading.
  const Waypoint* target = TargetPoint();
  if (!target) return;
  eng::Transform& t = GetTransform();
  const eng::Vec3 toTarget = target->Position() - t.Position();
  if (toTarget.Magnitude() <= 1e-5f) return;
  // A share of the remaining angle, not a fixed angle: rate 40 over 0.02 s at time speed 1 turns
  // 0.8 of the way, while 0.05 s gives 2, clamped to 1, and faces the point at once.
  const float fraction =
      std::clamp(GetRotationSpeedForCurrentState() * eng::Time::DeltaTime() * TimeSpeed(), 0.0f, 1.0f);
  t.SetRotation(eng::Quat::Slerp(t.Rotation(), eng::Quat::LookRotation(toTarget.Normalized()), fraction));
}

void Vehicle::EnableCollider(bool enabled) {
  if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(enabled);
}

void Vehicle::OnStopped() {
  OnStoppedAction.Raise();
}

void Vehicle::OnContinue() {
  OnContinueAction.Raise();
}

void Vehicle::SetPath(const Route& route) {
  path.assign(route.begin(), route.end());
  finalWaypoint = route.empty() ? nullptr : route.back();
  currentIndex = 0;
  EnableCollider(true);
  OnPathAssigned();
}

void Vehicle::SetBagsActiveSelf(bool active) {
  if (eng::Transform* bags = _bags.Get()) bags->Owner().SetActive(active);
}

void Vehicle::CheckForTraffic() {
  const eng::Transform& t = GetTransform();
  // Triggers (the gates' volumes) are not traffic; their stop objects are.
  const auto hit = eng::Physics::Raycast(t.Position(), t.Forward(), stopDistance,
                                         eng::Physics::DefaultRaycastLayers, false);
  if (hit && hit->collider->CompareTag(TrafficTag())) {
    // Null when the traffic carries no Vehicle, such as a gate; ResolveDeadlock then does nothing
    // and the mover waits.
    HitVehicle = hit->collider->GetComponent<Vehicle>();
    ResolveDeadlock();
    // Only the change from moving to standing raises the event, so listeners are not called again
    // on each blocked frame.
    if (!isStopped) {
      isStopped = true;
      OnStopped();
    }
  } else if (isStopped) {
    HitVehicle = nullptr;
    isStopped = false;
    OnContinue();
  }
}

// Frees the other mover, not the caller. When A and B face each other, A's check frees B and then
// stops A, and B's next check frees A in return, so both keep taking steps while they see each
// other.
void Vehicle::ResolveDeadlock() {
  Vehicle* other = HitVehicle.Get();
  if (!other || other->HitVehicle.Get() != this) return;
  other->isStopped = false;
  other->OnContinue();
}

void Vehicle::OnContactStay(eng::Collider& other) {
  if (!other.CompareTag(TrafficTag())) return;
  HitVehicle = other.GetComponent<Vehicle>();
  ResolveDeadlock();
}

double Vehicle::GetSpeedForCurrentState() const {
  if (!IsHandCartWatchSubStep()) return GetSpeed();
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->CheckGameState(GameStates::TYCOON) ? kWatchSpeed : 0;
}

float Vehicle::GetRotationSpeedForCurrentState() const {
  return IsHandCartWatchSubStep() ? kWatchRotationSpeed : GetRotationSpeed();
}

void Vehicle::ShowEarningText(double amount, float height) const {
  if (!tycoonTextHandler || !tycoonAdditionTextHandler) return;
  const eng::Transform& t = GetTransform();
  const eng::Vec3 at = t.Position() + t.Up() * height;
  tycoonTextHandler->GenerateIncomeTextObject(at, {}, amount, TycoonTextHandler::kMainColor);
  const IIncomeManager* income = IIncomeManager::Current();
  if (income && income->GetIncomeBoost() > 1)
    tycoonAdditionTextHandler->GenerateIncomeTextObject(at, {2, 0, 0}, amount, kBoostColor);
}
