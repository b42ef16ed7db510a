/*
 * Turns map events into one-time panels and holds a transaction flag while one is open. A closed
 * conquest pop-up reaches OnLandOwnerChanged, which picks the panel by land, owner, stage and, for
 * one land, control group; TryShowInfoPanel marks it as seen and raises LandInfoActivated.
 * Completing a panel hides it and raises LandInfoCompleted, at once or after a camera move. The
 * handler listens to both of these events itself to set and clear PopUpManager's flag, so the hold
 * works only while it is enabled.
 */
#include "map/milestones/LandTakenInfoPanelHandler.h"

#include "core/neighbours/IMapAreaController.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/tween/Tw.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/lands/LandManager.h"
#include "map/panel/LandTakenButtonHandler.h"
#include "map/stages/StageQueries.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParentController.h"
#include "presentation/popup/PopUpManager.h"

using stages::ControlGroup;

// Looked up once, so the land manager must have its tiles by now: a land not found stays null and
// later fails the owner check.
void LandTakenInfoPanelHandler::OnStart() {
  _land8 = MilestoneLand(8);
  _land14 = MilestoneLand(14);
  _land16 = MilestoneLand(16);
  _land31 = MilestoneLand(31);
  _land38 = MilestoneLand(38);
  _land60 = MilestoneLand(60);
}

Land* LandTakenInfoPanelHandler::MilestoneLand(int id) {
  const LandManager* lands = LandManager::RegisteredInstance();
  if (!lands) return nullptr;
  for (const eng::Ref<Land>& ref : lands->Tiles())
    if (Land* land = ref.Get(); land && land->LandID() == id) return land;
  return nullptr;
}

void LandTakenInfoPanelHandler::OnEnable() {
  // A second enable must not add the handlers again, or each event would run them twice.
  if (_subscribed) return;
  LandTakenRewardHandler::LandTakenPopUpClosed->Add<&LandTakenInfoPanelHandler::OnLandOwnerChanged>(this);
  LandTakenButtonHandler::onRewardClaimed->Add<&LandTakenInfoPanelHandler::OnLandRewardClaimed>(this);
  LandInfoActivated->Add<&LandTakenInfoPanelHandler::OnLandInfoActivated>(this);
  LandInfoCompleted->Add<&LandTakenInfoPanelHandler::OnLandInfoCompleted>(this);
  _subscribed = true;
}

void LandTakenInfoPanelHandler::OnDisable() {
  if (!_subscribed) return;
  LandTakenRewardHandler::LandTakenPopUpClosed->Remove<&LandTakenInfoPanelHandler::OnLandOwnerChanged>(this);
  LandTakenButtonHandler::onRewardClaimed->Remove<&LandTakenInfoPanelHandler::OnLandRewardClaimed>(this);
  LandInfoActivated->Remove<&LandTakenInfoPanelHandler::OnLandInfoActivated>(this);
  LandInfoCompleted->Remove<&LandTakenInfoPanelHandler::OnLandInfoCompleted>(this);
  _subscribed = false;
}

void LandTakenInfoPanelHandler::OnLandInfoActivated() {
  PopUpManager::IsTransactionActive = true;
}

void LandTakenInfoPanelHandler::OnLandInfoCompleted() {
  PopUpManager::IsTransactionActive = false;
}

void LandTakenInfoPanelHandler::OnLandOwnerChanged(std::int32_t landId) {
  GameData* game = GlobalVariables::GameData.Get().get();
  if (!game || !game->Map || !game->Tutorial) return;
  TutorialData& flags = *game->Tutorial;
  const LandLevel level = game->Map->CurrentLandLevel;
  // Asks the tile itself, so a land that is not the player's when the pop-up closes shows nothing.
  const auto owned = [](const eng::Ref<Land>& land) {
    return land.Get() && land->KingdomFamily() == KingdomFamily::DERADUR;
  };
  // A land counts only in its own stage: land 31 opens its panel in Level2, while the same id in
  // Level1 or Level3 opens nothing.
  switch (landId) {
    case 8:
      if (owned(_land8) && level == LandLevel::Level1)
        TryShowInfoPanel(Land8Info.Get(), flags.Land8InfoCompleted);
      break;
    case 14:
      if (owned(_land14) && level == LandLevel::Level1)
        TryShowInfoPanel(Land14Info.Get(), flags.Land14InfoCompleted);
      break;
    case 16:
      if (owned(_land16) && level == LandLevel::Level1)
        TryShowInfoPanel(FirstStageAB1.Get(), flags.FirstStageAB1);
      break;
    case 31:
      if (owned(_land31) && level == LandLevel::Level2)
        TryShowInfoPanel(Land31Info.Get(), flags.Land31InfoCompleted);
      break;
    case 60:
      if (owned(_land60) && level == LandLevel::Level3 && ControlGroup() != 2)
        TryShowInfoPanel(Land60Info.Get(), flags.Land60InfoCompleted);
      break;
    default:
      break;
  }
}

void LandTakenInfoPanelHandler::OnLandRewardClaimed(std::int32_t landId) {
  // The null panel skips only the hiding; zoom, camera move and delayed completion run as they do
  // after a panel.
  if (landId == 38 && ControlGroup() == 2) CompleteInfoPanelWithCameraMove(nullptr, kStageZoom);
}

void LandTakenInfoPanelHandler::TryShowInfoPanel(eng::SceneObject* panel, bool& flag) {
  if (flag) return;
  // The flag is the caller's TutorialData field, taken by reference, so this marks the panel in
  // the game data. It is set before the event is raised, so a repeated call returns above and
  // raises nothing.
  flag = true;
  if (panel) panel->SetActive(true);
  LandInfoActivated->Raise();
}

void LandTakenInfoPanelHandler::CompleteInfoPanel(eng::SceneObject* panel) {
  if (panel) panel->SetActive(false);
  LandInfoCompleted->Raise();
}

void LandTakenInfoPanelHandler::CompleteInfoPanelWithCameraMove(eng::SceneObject* panel,
                                                                std::optional<float> zoom) {
  if (panel) panel->SetActive(false);
  // Each camera step is optional: without a camera, zoom or focus button it is skipped, and the
  // completion below is still scheduled.
  const CameraManager* cameras = CameraManager::Instance();
  if (zoom && cameras)
    if (CameraFollow* follow = cameras->CameraFollow.Get()) follow->Zoom(*zoom);
  const IMapAreaController* area = IMapAreaController::Current();
  eng::SceneObject* focus = area ? area->GetActiveFocusButton() : nullptr;
  if (focus && cameras)
    if (CameraParentController* rig = cameras->CameraParentController.Get())
      rig->MoveOnObjectWithGivenTime(focus->GetTransform(), {kFocusOffset, 0, kFocusOffset}, kFocusMoveTime);
  // The move takes 0.5 s and this wait 1 s, so the hold outlasts the flight by about half a
  // second. Unscaled time keeps the wait running while game time is slowed or stopped.
  eng::tw::After(
      *this, kCompleteDelay, [] { LandInfoCompleted->Raise(); }, eng::TimeMode::Unscaled);
}

void LandTakenInfoPanelHandler::CompleteLand8Info() {
  CompleteInfoPanel(Land8Info.Get());
}

void LandTakenInfoPanelHandler::CompleteLand14Info() {
  CompleteInfoPanel(Land14Info.Get());
}

void LandTakenInfoPanelHandler::CompleteLand31Info() {
  CompleteInfoPanel(Land31Info.Get());
}

void LandTakenInfoPanelHandler::CompleteLand38Info() {
  // With nullopt the zoom stays as it is and only the move is made.
  CompleteInfoPanelWithCameraMove(Land38Info.Get(), std::nullopt);
}

void LandTakenInfoPanelHandler::CompleteLand60Info() {
  CompleteInfoPanelWithCameraMove(Land60Info.Get(), std::nullopt);
  // Runs at once, about a second before LandInfoCompleted, so the tutorial manager is told while
  // the hold is still on.
  if (IMapTutorialManager* tutorials = IMapTutorialManager::Current()) tutorials->OnLastLandConquer();
}

void LandTakenInfoPanelHandler::CompleteFirstStageAB1() {
  CompleteInfoPanelWithCameraMove(FirstStageAB1.Get(), kStageZoom);
}

void LandTakenInfoPanelHandler::CompleteFirstStageAB2() {
  CompleteInfoPanelWithCameraMove(FirstStageAB2.Get(), kStageZoom);
}
