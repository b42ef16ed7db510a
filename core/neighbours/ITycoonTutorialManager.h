#pragma once
// The village tutorial as the canvases ask it.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

class ITutorialSubstep;

class ITycoonTutorialManager : public RegisteredNeighbour<ITycoonTutorialManager> {
 public:
  virtual ~ITycoonTutorialManager() = default;
  // The village tutorial is skipped (missions then run from the start).
  virtual bool BypassTutorial() const = 0;
  // The current sub-step of the current step; null when there is none.
  virtual const ITutorialSubstep* GetCurrentSubStep() const { return nullptr; }
  // Shows the shared tutorial hand over the target, and hides it.
  virtual void ActivateHand(eng::Transform& /*target*/) {}
  virtual void CloseHand() {}
  // Shows the cut-out in the tutorial overlay over the target, and hides it.
  virtual void ActivateUnmask(eng::Transform& /*target*/) {}
  virtual void CloseUnmask() {}

  // Raised when a village tutorial step's guidance is shown, and when it is
  // hidden (camera input stops and resumes on them).
  static inline eng::ProcessStatic<eng::Event<>> OnTutorialShown{};
  static inline eng::ProcessStatic<eng::Event<>> OnTutorialHidden{};
  // Raised when a village tutorial step, or one of its sub-steps, is completed.
  static inline eng::ProcessStatic<eng::Event<>> OnStepFinished{};
  static inline eng::ProcessStatic<eng::Event<>> OnSubstepFinished{};
  // Raised when the village tutorial activates the missions.
  static inline eng::ProcessStatic<eng::Event<>> OnMissionActivated{};
};
