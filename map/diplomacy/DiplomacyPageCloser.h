#pragma once
// On the selected-land panel: when the panel shuts, the diplomacy page and
// its outcome view shut with it, so the next land opens on its own panel.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class DiplomacyPageCloser : public eng::Component {
 public:
  std::vector<eng::Ref<eng::SceneObject>> pages;

  void OnDisable() override {
    for (const eng::Ref<eng::SceneObject>& page : pages)
      if (eng::SceneObject* p = page.Get()) p->SetActive(false);
  }
};
