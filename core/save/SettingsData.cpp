#include "core/save/SettingsData.h"

#include "core/save/SaveClassMaps.h"

SettingsData::SettingsData(float freeCameraCameraMoveFactor, float freeCameraMoveFactor,
                           const Vector3DataType& freeCameraPositionOffset,
                           const Vector3DataType& freeCameraAngles, float freeCameraSpeed,
                           const Vector3DataType& targetCameraPosOffset,
                           const Vector3DataType& targetCameraLookOffset, float targetCameraFollowSpeed,
                           float targetCameraLookSpeed)
    : Sounds(true),
      Vibration(true),
      SoundLevel(3),
      MusicLevel(3),
      SoundVolume(0.3f),
      MusicVolume(0.3f),
      CameraMoveMin(10),
      CameraMoveMax(50),
      FreeCameraCameraMoveFactor(freeCameraCameraMoveFactor),
      FreeCameraCameraMoveFactorDefault(freeCameraCameraMoveFactor),
      FreeCameraMoveFactor(freeCameraMoveFactor),
      FreeCameraMoveFactorDefault(freeCameraMoveFactor),
      FreeCameraSpeed(freeCameraSpeed),
      FreeCameraSpeedDefault(freeCameraSpeed),
      FreeCameraPositionOffset(save::New<Vector3DataType>(freeCameraPositionOffset)),
      FreeCameraPositionOffsetDefault(save::New<Vector3DataType>(freeCameraPositionOffset)),
      FreeCameraAngles(save::New<Vector3DataType>(freeCameraAngles)),
      FreeCameraAnglesDefault(save::New<Vector3DataType>(freeCameraAngles)),
      TargetCameraPosOffset(save::New<Vector3DataType>(targetCameraPosOffset)),
      TargetCameraPosOffsetDefault(save::New<Vector3DataType>(targetCameraPosOffset)),
      TargetCameraLookOffset(save::New<Vector3DataType>(targetCameraLookOffset)),
      TargetCameraLookOffsetDefault(save::New<Vector3DataType>(targetCameraLookOffset)),
      TargetCameraFollowSpeed(targetCameraFollowSpeed),
      TargetCameraFollowSpeedDefault(targetCameraFollowSpeed),
      TargetCameraLookSpeed(targetCameraLookSpeed),
      TargetCameraLookSpeedDefault(targetCameraLookSpeed) {
  CheckNewFields();
}

const eng::ClassInfo& SettingsData::RecordClass() const {
  return eng::ClassMap<SettingsData>::Info();
}
