/*
 * Turns a press and release on a member's collider into a tap that opens the detail card. The
 * press raises the shared clicking flag and starts the shrink; the release lowers the flag,
 * restores the size and then casts a ray to confirm the target.
 */
#include "court/family/CharacterClickBehaviour.h"

#include "core/state/GameStateManager.h"
#include "court/family/Character.h"
#include "court/family/CharacterCanvasHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tw.h"
#include "engine/ui/EventSystem.h"
#include "presentation/audio/AudioManager.h"

namespace {

bool InTreeView() {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->GetCurrentGameState() == GameStates::TREE_VIEW;
}

// HasCurrent must be checked before Current is used.
bool PointerOverUi() {
  return eng::EventSystem::HasCurrent() && eng::EventSystem::Current().IsPointerOverUi();
}

}  // namespace

void CharacterClickBehaviour::OnPointerDownOnCollider() {
  if (!InTreeView() || PointerOverUi()) return;
  *IsCharacterClicking = true;
  if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) audio->Play("Click");
  if (eng::Transform* body = _parentTransform.Get()) {
    scaleTween_.Kill();
    scaleTween_ = eng::tw::Scale(*body, kPressedScale, kScaleDuration);
  }
}

void CharacterClickBehaviour::OnPointerUpOnCollider() {
  *IsCharacterClicking = false;
  // The flag is already cleared by now, so leaving the tree view during a press cannot keep it
  // raised.
  if (!InTreeView()) return;
  if (eng::Transform* body = _parentTransform.Get()) {
    scaleTween_.Kill();
    // The target is an absolute 1, so the body's resting scale has to be 1.
    scaleTween_ = eng::tw::Scale(*body, 1.0f, kScaleDuration);
  }
  if (PointerOverUi()) return;
  if (FirstHitIsThis()) ActivateCharacterCanvas();
}

bool CharacterClickBehaviour::FirstHitIsThis() const {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return false;
  const eng::Vec2 p = eng::Input::PointerPosition();
  const auto hit = eng::Physics::Raycast(camera->ScreenPointToRay(eng::Vec3{p.x, p.y, 0}));
  // Another collider in front takes the first hit, and the tap then opens nothing.
  return hit && hit->collider && hit->collider->GetComponent<CharacterClickBehaviour>() == this;
}

void CharacterClickBehaviour::ActivateCharacterCanvas() {
  CharacterCanvasHandler* card = CharacterCanvasHandler::RegisteredInstance();
  if (!card) return;
  // A live member wins over the saved record; with neither, ActivateCanvas ignores the null
  // record.
  if (Character* member = _myCharacter.Get())
    card->ActivateCanvas(*member);
  else
    card->ActivateCanvas(SelectedCharacter);
}
