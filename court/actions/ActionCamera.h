#pragma once
// What the decision engine asks of the camera rig: the focus move onto a
// card's subject (whose arrival the scene reports back through
// ActionManager::CharacterSelectionEffect), the unlock of touch camera input
// when the pop-up opens, the close-up of a new ruler and the remembered map
// position. The scene builder installs the rig's moves; while a move is not
// installed it counts as arrived at once, and the other steps are skipped.
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "core/state/GameStateFactory.h"
#include "engine/math/Vec3.h"

namespace eng {
class Transform;
}

struct ActionCamera {
  SceneHook<void(eng::Transform& target)> FocusOnObject{"ActionManager.Camera.FocusOnObject"};
  SceneHook<void()> AllowCameraMove{"ActionManager.Camera.AllowCameraMove"};
  SceneHook<void(eng::Transform& target)> RaiseCameraFocusBehaviour{
      "ActionManager.Camera.RaiseCameraFocusBehaviour"};
  SceneHook<void(GameStates state, eng::Vec3 position)> SetCachedPositionForState{
      "ActionManager.Camera.SetCachedPositionForState"};
};
