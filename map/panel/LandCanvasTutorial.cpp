/*
 * Shows the attack tutorial's overlay and hand at most once per save, recording the offer in the
 * save's tutorial data, and takes both away again when it is closed.
 */
#include "map/panel/LandCanvasTutorial.h"

#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "map/lands/Land.h"

namespace {

constexpr int kTutorialLandId = 2;

}  // namespace

void LandCanvasTutorial::TryShowTutorial(const Land& selectedLand) {
  eng::SceneObject* overlay = _tutorialObject.Get();
  const auto& game = GlobalVariables::GameData.Get();
  if (!overlay || !game || !game->Tutorial || game->Tutorial->MapAttackTutorialCompleted) return;
  // Set before the conditions are checked, so the first qualifying call spends the offer even if
  // nothing appears: opening land 5 first means land 2 will not show it later.
  game->Tutorial->MapAttackTutorialCompleted = true;
  // A missing map counts as 0 lands, which also fails the test for exactly one.
  const int owned = game->Map ? static_cast<int>(game->Map->GetLandList(KingdomFamily::DERADUR).size()) : 0;
  if (owned != 1 || selectedLand.LandID() != kTutorialLandId) return;
  if (ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current())
    if (eng::Transform* target = _target.Get()) tutorial->ActivateHand(*target);
  overlay->SetActive(true);
}

void LandCanvasTutorial::CloseTutorial() {
  if (ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current()) tutorial->CloseHand();
  if (eng::SceneObject* overlay = _tutorialObject.Get()) overlay->SetActive(false);
}
