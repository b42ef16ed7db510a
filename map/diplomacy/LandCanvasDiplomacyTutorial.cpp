/*
 * Runs the two-step diplomacy tour by switching two overlays and having the tutorial manager place
 * the hand and the unmask. TryActivateTutorial opens the first step once per save, and each
 * DeactivateTutorial call moves on from the overlay then showing. The overlays' own active state
 * is the only record of the current step.
 */
#include "map/diplomacy/LandCanvasDiplomacyTutorial.h"

#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "map/diplomacy/DiplomacyHandler.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

bool Shown(const eng::Ref<eng::SceneObject>& object) {
  const eng::SceneObject* o = object.Get();
  return o && o->ActiveSelf();
}

}  // namespace

void LandCanvasDiplomacyTutorial::SetTutorialActive(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(active);
}

void LandCanvasDiplomacyTutorial::TryActivateTutorial() {
  if (!tutorialEnabled) return;
  GameData* game = GlobalVariables::GameData.Get().get();
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  if (!game || !panel || !panel->CanDoDiplomacy()) return;
  if (game->GetInt(kMissionActivatedKey, 0) == 0 || game->GetInt(TutorialCompletedKey, 0) == 1) return;
  // The flag is set when the tour begins, not when it ends, so a tour broken off halfway does not
  // start again.
  game->SetInt(TutorialCompletedKey, 1);
  SetTutorialActive(tutorialOverlayFirst, true);
  if (ITycoonTutorialManager* tutorials = ITycoonTutorialManager::Current()) {
    if (eng::RectTransform* unmask = UnmaskTransform.Get()) tutorials->ActivateUnmask(*unmask);
    if (eng::Transform* hand = HandTransform.Get()) tutorials->ActivateHand(*hand);
  }
}

bool LandCanvasDiplomacyTutorial::IsTutorialActive() const {
  return Shown(tutorialOverlayFirst) || Shown(tutorialOverlaySecond);
}

void LandCanvasDiplomacyTutorial::DeactivateTutorial() {
  if (Shown(tutorialOverlayFirst)) {
    SetTutorialActive(tutorialOverlayFirst, false);
    ActivateSecondTutorial();
  } else {
    SetTutorialActive(tutorialOverlaySecond, false);
  }
  // This closes the first step's hand and unmask after the second step has started. It does not
  // remove the new ones, because PointAtFirstOption waits before it places them.
  if (ITycoonTutorialManager* tutorials = ITycoonTutorialManager::Current()) {
    tutorials->CloseHand();
    tutorials->CloseUnmask();
  }
}

void LandCanvasDiplomacyTutorial::ActivateSecondTutorial() {
  SetTutorialActive(tutorialOverlaySecond, true);
  StartRoutine(PointAtFirstOption());
}

eng::Routine LandCanvasDiplomacyTutorial::PointAtFirstOption() {
  co_await eng::WaitRealSeconds(kSecondStepDelay);
  // Both are looked up after the wait, since either may have gone in the meantime.
  ITycoonTutorialManager* tutorials = ITycoonTutorialManager::Current();
  const DiplomacyHandler* diplomacy = _diplomacyHandler.Get();
  if (!tutorials || !diplomacy) co_return;
  if (eng::RectTransform* option = diplomacy->GetFirstButtonTransform()) tutorials->ActivateUnmask(*option);
  if (eng::RectTransform* chance = diplomacy->GetFirstButtonHandTransform()) tutorials->ActivateHand(*chance);
}
