/*
 * Opens and closes a panel by tweening its size delta. OnActivated and OnClose share
 * OpenCloseTween, and each kills the running one before it starts its own. A close ends in
 * FinalizeClose only through the tween's completion, so a close that is cut short hides nothing.
 */
#include "presentation/animation/UITabOpenerEffect.h"

#include "core/neighbours/IMissionManager.h"
#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "presentation/camera/CameraManager.h"

namespace {

// False as long as the game data or its tutorial part is absent, so the button stays inert until
// both exist.
bool TycoonStepsCompleted() {
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Tutorial && game->Tutorial->TycoonStepsCompleted;
}

// Left and right offsets 0; the vertical offsets stay.
void SetHorizontalStretch(eng::RectTransform& rect) {
  // Both offsets are read before the anchors move, so the vertical values written back are the
  // ones from before the change.
  const eng::Vec2 offsetMin = rect.OffsetMin();
  const eng::Vec2 offsetMax = rect.OffsetMax();
  rect.SetAnchorMin({0, rect.AnchorMin().y});
  rect.SetAnchorMax({1, rect.AnchorMax().y});
  rect.SetOffsetMin({0, offsetMin.y});
  rect.SetOffsetMax({0, offsetMax.y});
}

}  // namespace

void UITabOpenerEffect::ButtonActivation() {
  if (!TycoonStepsCompleted()) return;
  OnActivated(PanelRectTransform.Get(), Height);
}

void UITabOpenerEffect::OnActivated(eng::RectTransform* panel, float height) {
  if (!panel) return;
  PanelRectTransform = eng::Ref<eng::RectTransform>(panel);
  Height = height;
  OpenCloseTween.Kill();
  // A tab closed before is shown again as it opens.
  if (!Owner().ActiveSelf()) Owner().SetActive(true);
  panel->SetSizeDelta({0, 0});
  SetHorizontalStretch(*panel);
  // The x goal is the panel's present value, so only the height changes.
  OpenCloseTween =
      eng::tw::SizeDelta(*panel, {panel->SizeDelta().x, Height}, *OpenSpeed).SetEase(_openMovementEase);
  OnTabActivation->Raise();
}

void UITabOpenerEffect::OnClose() {
  // Raised even when no panel is set; in that case nothing shrinks and FinalizeClose does not
  // follow.
  OnTabCloseClicked->Raise();
  eng::RectTransform* panel = PanelRectTransform.Get();
  if (!panel) return;
  OpenCloseTween.Kill();
  eng::Ref<UITabOpenerEffect> self(this);
  OpenCloseTween =
      eng::tw::SizeDelta(*panel, {0, 0}, *OpenSpeed).SetEase(_closeMovementEase).OnComplete([self] {
        if (self) self->FinalizeClose();
      });
}

void UITabOpenerEffect::FinalizeClose() {
  OnTabClose->Raise();
  Owner().SetActive(false);
  const GameStateManager* states = GameStateManager::Instance();
  if (states && states->GetCurrentGameState() == GameStates::TYCOON && TycoonStepsCompleted()) {
    if (CameraManager* camera = CameraManager::Instance(); camera && camera->CameraParentController)
      camera->CameraParentController->ReleaseBuildingFocus();
  }
  if (IMissionManager* missions = IMissionManager::Current()) missions->CheckMissionComplete();
}

// Goes by the measured height, so a closing panel still counts as active until it is down to 1
// unit.
bool UITabOpenerEffect::IsActive() const {
  const eng::RectTransform* panel = PanelRectTransform.Get();
  return panel && panel->GetRect().height > 1;
}
