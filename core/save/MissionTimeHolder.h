#pragma once
// A declined event mission waiting to be raised again.
#include "core/save/MissionHolder.h"
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class MissionTimeHolder {
 public:
  save::Ptr<::MissionHolder> MissionHolder;
  float Timer = 0;

  MissionTimeHolder() = default;
  MissionTimeHolder(save::Ptr<::MissionHolder> holder, float timer)
      : MissionHolder(std::move(holder)), Timer(timer) {}
};

// The field table, described at the bottom of MissionTimeHolder.cpp.
template <>
struct eng::ClassMapOf<MissionTimeHolder> {
  static void Describe(eng::ClassMap<MissionTimeHolder>& m);
};
