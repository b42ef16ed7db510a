#pragma once
// Places its object at the position of the current map stage when enabled:
// position min(count - 1, stage), so stage 1 takes the second entry.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class LastLandPositionChanger : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> positions;

  void OnEnable() override;
};
