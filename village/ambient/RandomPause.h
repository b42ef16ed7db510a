#pragma once
// Lets the random incidents stop the mover it belongs to (the first vehicle
// on its object or above). While paused the mover stands still, a bubble
// with the incident's icon pulses over it and faces the main camera, and the
// encounter button shows the same icon. A tap on the mover, or on its
// bubble, ends a nap or a hunger at once; a breakdown first fills a
// one-second repair ring.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "village/ambient/PauseTypes.h"

class Vehicle;

class RandomPause : public eng::Component {
 public:
  static constexpr float kRepairDuration = 1;
  static constexpr float kPulseDuration = 1;
  // The bubble's size when it is hidden, from which the next pulse starts.
  static constexpr float kRestScale = 1.3f;

  eng::Ref<eng::Canvas> _canvas;
  eng::Ref<eng::Image> _image;
  eng::Ref<eng::Image> _filledImage;
  bool IsPaused = false;
  PauseUnitTypes PauseUnitType = PauseUnitTypes::CarriageCart;
  PauseTypes PauseType = PauseTypes::Sleep;

  // Finds the mover.
  void OnCreate() override;
  // Registers with the pause manager.
  void OnStart() override;
  void OnDestroy() override;
  // Turns the bubble to the main camera while paused.
  void OnLateUpdate() override;

  // Stops the mover with the incident; nothing for a missing incident.
  void Pause(const PauseData* incident);
  // Lets the mover go on and hides the bubble and the encounter button.
  void Continue();
  void CallRepairman() { StartFillAnimation(); }
  // Fills the repair ring over one second, then continues.
  void StartFillAnimation();
  void OnFillAnimationComplete() { Continue(); }
  Vehicle* GetVehicle() const;

  // The first tap of an incident wakes or feeds the mover or calls the
  // repairman; later taps, and taps on a mover that is not paused, are
  // ignored.
  void Tap();
  // A press on the mover's collider is a tap on the mover.
  void OnPointerDownOnCollider() override { Tap(); }

 private:
  eng::Ref<Vehicle> _vehicleRef;
  bool _wasClicked = false;
};
