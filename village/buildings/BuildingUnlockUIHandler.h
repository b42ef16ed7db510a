#pragma once
// The lock marker over a Locked building: the building's shown name with the
// clickable look (the building waits for its tap) or the locked look.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

class BuildingUnlockUIHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::SceneObject> _clickableLook;
  eng::Ref<eng::SceneObject> _lockedLook;

  void SetUI(bool clickable, const std::string& buildingName);
};
