#pragma once
// The one-time guided tour of the diplomacy page: once the diplomacy
// mission has unlocked, the first look at a land that allows diplomacy
// shows the first overlay with the hand on the diplomacy button; applying
// an option moves on to the second overlay, whose hand points at the first
// option's chance 0.1 s later; the next option applied closes it.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

class DiplomacyHandler;

class LandCanvasDiplomacyTutorial : public eng::Component {
 public:
  static constexpr const char* TutorialCompletedKey = "LandDiplomacyTutorialCompleted";
  static constexpr const char* kMissionActivatedKey = "LandDiplomacyMissionActivated";
  static constexpr float kSecondStepDelay = 0.1f;

  eng::Ref<eng::SceneObject> tutorialOverlayFirst;
  eng::Ref<eng::SceneObject> tutorialOverlaySecond;
  eng::Ref<eng::Transform> HandTransform;
  eng::Ref<eng::RectTransform> UnmaskTransform;
  eng::Ref<DiplomacyHandler> _diplomacyHandler;
  bool tutorialEnabled = true;

  void OnEnable() override { TryActivateTutorial(); }
  void TryActivateTutorial();
  bool IsTutorialActive() const;
  void DeactivateTutorial();
  void ActivateSecondTutorial();
  static void SetTutorialActive(const eng::Ref<eng::SceneObject>& object, bool active);

 private:
  eng::Routine PointAtFirstOption();
};
