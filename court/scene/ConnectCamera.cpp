/*
 * Fills the callbacks that link the decision cards, the family tree, the camera and the input.
 * Calls that need a live object go through a Ref and do nothing once it is gone.
 */
#include "court/scene/ConnectCamera.h"

#include "court/family/Character.h"
#include "court/family/CharacterClickBehaviour.h"
#include "court/family/Node.h"
#include "engine/core/Ref.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/input/InputManager.h"

void ConnectCamera(ActionManager& actions, FamilyTreeManager& tree, CameraRigObjects& camera) {
  eng::Ref<CameraParentController> rig(camera.cameraRig);
  eng::Ref<CameraManager> cameras(camera.cameras);
  actions.Camera.FocusOnObject = [rig](eng::Transform& target) {
    if (CameraParentController* r = rig.Get()) r->FocusOnObject(target);
  };
  // This hook can only allow camera movement, never block it. The flag is static, so no Ref is
  // needed.
  actions.Camera.AllowCameraMove = [] { *CameraManager::CanCameraMove = true; };
  actions.Camera.RaiseCameraFocusBehaviour = [cameras](eng::Transform& target) {
    if (CameraManager* c = cameras.Get()) c->RaiseCameraFocusBehaviour(target);
  };
  actions.Camera.SetCachedPositionForState = [rig](GameStates state, eng::Vec3 position) {
    if (CameraParentController* r = rig.Get()) r->SetCachedPositionForState(state, position);
  };
  tree.FocusOnNode = [cameras](Node& node) {
    if (CameraManager* c = cameras.Get()) c->FocusOnNode(node.GetTransform());
  };
  eng::Ref<FamilyTreeManager> family(tree);
  // The king is looked up on every call, so a change of ruler is followed without rewiring. The
  // result is null when the tree is gone or has no king, and callers must allow for that.
  camera.cameras.KingTransform = [family]() -> eng::Transform* {
    FamilyTreeManager* f = family.Get();
    Character* king = f ? f->GetKingCharacter() : nullptr;
    return king ? &king->GetTransform() : nullptr;
  };
  // A press that starts on a member is no drag of the camera.
  camera.input.IsCharacterClicking = [] { return *CharacterClickBehaviour::IsCharacterClicking; };
}
