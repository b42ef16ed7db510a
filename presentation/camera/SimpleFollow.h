#pragma once
// Stand-in for the target camera's follow preset (a designer asset): only the
// offsets and speeds a new game stores in its settings. The target camera's
// behaviour set replaces this with the full preset family.
#include <string>

#include "core/save/SaveLoadController.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"

class SimpleFollow : public eng::Asset, public SaveLoadController::ITargetCameraState {
 public:
  explicit SimpleFollow(std::string name = "SimpleFollow") : eng::Asset(std::move(name)) {}

  eng::Vec3 posOffset;
  eng::Vec3 lookOffset;  // degrees
  float followSpeed = 4.0f;
  float lookSpeed = 10.0f;

  eng::Vec3 PosOffset() const override { return posOffset; }
  eng::Vec3 LookOffset() const override { return lookOffset; }
  float FollowSpeed() const override { return followSpeed; }
  float LookSpeed() const override { return lookSpeed; }
};
