#pragma once
// The court's moves of the camera rig: the decision engine's focus onto a
// card's subject (the pop-up opens 0.5 s after the rig arrives) and the
// release of touch camera input when it opens, the close-up of a new ruler,
// the remembered map position, the adopted heir's node and the reigning
// king's object for the facade's king focus; and touch input, which leaves a
// press on a family member to the member.
//
//   ConnectCamera(actions, family.tree, view.camera);
#include "court/actions/ActionManager.h"
#include "court/family/FamilyTreeManager.h"
#include "presentation/scene/BuildCameraRig.h"

void ConnectCamera(ActionManager& actions, FamilyTreeManager& tree, CameraRigObjects& camera);
