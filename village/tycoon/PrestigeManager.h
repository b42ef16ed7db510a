#pragma once
// The prestige pop-up of the village view. Accepting has no effect yet;
// declining puts the pop-up away behind its icon.
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class PrestigeManager : public Singleton<PrestigeManager> {
 public:
  eng::Ref<eng::SceneObject> PrestigePopUp;
  eng::Ref<eng::SceneObject> PrestigeIcon;

  void ActivatePrestigePopUp();
  void AcceptPrestige() {}
  void DeclinePrestige();
};
