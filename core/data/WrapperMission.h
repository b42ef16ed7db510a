#pragma once
// One mission row paired with its text.
#include <memory>

#include "core/data/MissionABData.h"
#include "core/save/ContainerMissionData.h"

class WrapperMission {
 public:
  std::shared_ptr<ContainerMissionData> MissionData;
  std::shared_ptr<::TextSO> TextSO;
};
