#pragma once
// The saved state of one mission row in play.
#include "core/save/ContainerMissionData.h"
#include "core/save/MissionState.h"
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class MissionHolder {
 public:
  save::Ptr<ContainerMissionData> Mission;
  bool IsFinished = false;
  MissionState State = MissionState::Locked;
  bool CountComplete = false;
  bool IsMissionRised = false;
  bool IsBuildingUnlock = false;

  MissionHolder() = default;
  MissionHolder(save::Ptr<ContainerMissionData> mission, bool isFinished, MissionState state,
                bool countComplete)
      : Mission(std::move(mission)), IsFinished(isFinished), State(state), CountComplete(countComplete) {}
};

// The field table, described at the bottom of MissionHolder.cpp.
template <>
struct eng::ClassMapOf<MissionHolder> {
  static void Describe(eng::ClassMap<MissionHolder>& m);
};
