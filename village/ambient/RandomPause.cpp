/*
 * Takes a mover through an incident: Pause halts the vehicle and shows the icon, a tap leads to
 * Continue directly or by way of the repair ring, and Continue undoes what Pause did. IsPaused
 * spans the whole incident, repair included, while _wasClicked lets only its first tap through.
 * The vehicle, bubble, images and encounter button are each optional and skipped when missing.
 */
#include "village/ambient/RandomPause.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "village/ambient/EncountersUIController.h"
#include "village/ambient/RandomPauseManager.h"
#include "village/vehicles/TwoConstantValueAnimationController.h"
#include "village/vehicles/Vehicle.h"

void RandomPause::OnCreate() {
  _vehicleRef = TwoConstantValueAnimationController::FindVehicleInParents(GetTransform());
}

void RandomPause::OnStart() {
  if (RandomPauseManager* manager = RandomPauseManager::RegisteredInstance()) manager->AddElement(*this);
}

void RandomPause::OnDestroy() {
  if (RandomPauseManager* manager = RandomPauseManager::RegisteredInstance()) manager->RemoveElement(*this);
}

void RandomPause::OnLateUpdate() {
  if (!IsPaused) return;
  const eng::Camera* camera = eng::Camera::Main();
  if (eng::Canvas* bubble = _canvas.Get(); bubble && camera)
    bubble->GetTransform().LookAt(camera->GetTransform().Position());
}

Vehicle* RandomPause::GetVehicle() const {
  return _vehicleRef.Get();
}

void RandomPause::Pause(const PauseData* incident) {
  if (!incident) return;
  // Continue leaves the flag set, so it has to be cleared here or the next incident could not be
  // tapped away.
  _wasClicked = false;
  IsPaused = true;
  PauseType = incident->PauseType;
  if (Vehicle* vehicle = GetVehicle()) {
    // The flag is set before the action is raised, so listeners already find the vehicle stopped.
    vehicle->ForceStop = true;
    vehicle->OnStoppedAction.Raise();
  }
  if (eng::Image* ring = _filledImage.Get()) ring->SetFillAmount(0);
  if (eng::Image* icon = _image.Get()) icon->SetSprite(incident->Sprite);
  if (eng::Canvas* bubble = _canvas.Get()) {
    bubble->Owner().SetActive(true);
    eng::Transform& t = bubble->GetTransform();
    // Ends a pulse still running from an earlier Pause, so that two tweens do not drive the same
    // scale.
    eng::tw::Kill(t);
    // Loops without end between the scale it starts from and 1. After a Continue that start is
    // kRestScale, so the bubble swings from 1.3 to 1 and back until it is killed.
    eng::tw::Scale(t, eng::Vec3::One(), kPulseDuration).SetLoops(-1, eng::LoopType::Yoyo);
  }
  if (EncountersUIController* encounters = EncountersUIController::RegisteredInstance()) {
    encounters->SetEncounterButtonImage(incident->Sprite);
    encounters->ShowEncounterButton(true);
  }
}

void RandomPause::Continue() {
  IsPaused = false;
  if (Vehicle* vehicle = GetVehicle()) {
    vehicle->ForceStop = false;
    vehicle->OnContinueAction.Raise();
  }
  if (eng::Canvas* bubble = _canvas.Get()) {
    eng::Transform& t = bubble->GetTransform();
    // The pulse never ends by itself and has to go before the scale is reset, or its next step
    // would overwrite the rest size.
    eng::tw::Kill(t);
    t.SetLocalScale(eng::Vec3::One() * kRestScale);
    bubble->Owner().SetActive(false);
  }
  if (EncountersUIController* encounters = EncountersUIController::RegisteredInstance())
    encounters->ShowEncounterButton(false);
}

void RandomPause::StartFillAnimation() {
  eng::Ref<eng::Image> ring = _filledImage;
  eng::tw::Value(0, 1, kRepairDuration,
                 [ring](float v) {
                   if (eng::Image* image = ring.Get()) image->SetFillAmount(v);
                 })
      .SetTarget(*this)
      .OnComplete([this] { OnFillAnimationComplete(); });
}

void RandomPause::Tap() {
  // During a repair IsPaused is still true, so _wasClicked is what keeps a second tap from
  // starting another fill.
  if (!IsPaused || _wasClicked) return;
  _wasClicked = true;
  if (PauseType == PauseTypes::Crash) {
    CallRepairman();
  } else {
    Continue();
  }
}
