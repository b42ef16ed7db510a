#pragma once
// Sound, music and camera settings of the save.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/SaveTypes.h"
#include "core/save/Vector3DataType.h"
#include "engine/serial/FieldTypes.h"

class SettingsData : public BaseData {
 public:
  bool Sounds = false;
  bool Vibration = false;
  std::int32_t SoundLevel = 0;
  std::int32_t MusicLevel = 0;
  float SoundVolume = 0;
  float MusicVolume = 0;
  float CameraMoveMin = 0;
  float CameraMoveMax = 0;
  float FreeCameraCameraMoveFactor = 0;
  float FreeCameraCameraMoveFactorDefault = 0;
  float FreeCameraMoveFactor = 0;
  float FreeCameraMoveFactorDefault = 0;
  float FreeCameraSpeed = 0;
  float FreeCameraSpeedDefault = 0;
  save::Ptr<Vector3DataType> FreeCameraPositionOffset;
  save::Ptr<Vector3DataType> FreeCameraPositionOffsetDefault;
  save::Ptr<Vector3DataType> FreeCameraAngles;
  save::Ptr<Vector3DataType> FreeCameraAnglesDefault;
  save::Ptr<Vector3DataType> TargetCameraPosOffset;
  save::Ptr<Vector3DataType> TargetCameraPosOffsetDefault;
  save::Ptr<Vector3DataType> TargetCameraLookOffset;
  save::Ptr<Vector3DataType> TargetCameraLookOffsetDefault;
  float TargetCameraFollowSpeed = 0;
  float TargetCameraFollowSpeedDefault = 0;
  float TargetCameraLookSpeed = 0;
  float TargetCameraLookSpeedDefault = 0;
  save::String RemoteLevelOrder;

  // Everything zero or null; no migration (the migration's defaults for this record).
  SettingsData() = default;
  // The new game's settings; each vector is copied into two separate objects
  // (current and default). Runs the migration.
  SettingsData(float freeCameraCameraMoveFactor, float freeCameraMoveFactor,
               const Vector3DataType& freeCameraPositionOffset, const Vector3DataType& freeCameraAngles,
               float freeCameraSpeed, const Vector3DataType& targetCameraPosOffset,
               const Vector3DataType& targetCameraLookOffset, float targetCameraFollowSpeed,
               float targetCameraLookSpeed);

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of SettingsData.cpp.
template <>
struct eng::ClassMapOf<SettingsData> {
  static void Describe(eng::ClassMap<SettingsData>& m);
};
