/*
 * Moves the whole area between an active and a passive position as the game state changes, and
 * takes scene objects along as its children.
 */
#include "village/tycoon/TycoonAreaController.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void TycoonAreaController::OnCreate() {
  GetTransform().SetPosition(_passivePosition);
  GetTransform().SetLocalEulerAngles(_initialRotation);
}

void TycoonAreaController::OnStateChangeCallback(GameStates state) {
  GetTransform().SetPosition(state == GameStates::TYCOON ? _activePosition : _passivePosition);
  OnPositionChanged->Raise();
}

void TycoonAreaController::Carry(const std::vector<eng::SceneObject*>& objects) {
  eng::Transform& t = GetTransform();
  const eng::Vec3 at = t.Position();
  // Objects keep their world placement when attached, so the area stands in its active pose first;
  // their offsets then fit that pose.
  t.SetPosition(_activePosition);
  t.SetLocalEulerAngles(_initialRotation);
  for (eng::SceneObject* o : objects)
    if (o) o->GetTransform().SetParent(&t, true);
  // Before OnCreate has run the position is left alone, as OnCreate will set the passive one
  // itself.
  if (CreateRan()) t.SetPosition(at);
}

void TycoonAreaController::Carry(const eng::Scene& scene, const std::vector<std::string>& roots) {
  std::vector<eng::SceneObject*> objects;
  // A null result for a name is skipped by the other overload.
  for (const std::string& name : roots) objects.push_back(scene.Find(name));
  Carry(objects);
}
