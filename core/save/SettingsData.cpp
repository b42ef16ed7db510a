/*
 * Builds the settings of a new game and describes the record to the save codec. The constructor
 * puts each camera argument into a current field and a matching default field, and
 * SaveLoadController reads defaults back when progress is reset. RecordClass hands out the table
 * that Describe fills, which pairs each name in the file with a member; a new member has to be
 * added there to be saved.
 */
#include "core/save/SettingsData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// The current and default vectors must be two objects because the fields are shared pointers: with
// one object, changing the current offset would change the default as well. Example:
// freeCameraSpeed 0.1 goes into both speed fields; if FreeCameraSpeed later becomes 0.2, a reset
// still takes 0.1 from FreeCameraSpeedDefault.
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
  // Called last, so the migration sees the new game's values and not the zeros of the member
  // initializers.
  CheckNewFields();
}

// Virtual, so code that holds only a BaseData reference gets the table of the real class.
const eng::ClassInfo& SettingsData::RecordClass() const {
  return eng::ClassMap<SettingsData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<SettingsData>::Describe(eng::ClassMap<SettingsData>& m) {
  using T = SettingsData;
  m.Type("SettingsData").Base<BaseData>();
  // The string is the name in the file and the member pointer is where the value goes. Renaming
  // the member alone keeps old saves readable; changing the string makes a load ignore the old
  // value and leave the field zero.
  m.Field("Sounds", &T::Sounds);
  m.Field("Vibration", &T::Vibration);
  m.Field("SoundLevel", &T::SoundLevel);
  m.Field("MusicLevel", &T::MusicLevel);
  m.Field("SoundVolume", &T::SoundVolume);
  m.Field("MusicVolume", &T::MusicVolume);
  m.Field("CameraMoveMin", &T::CameraMoveMin);
  m.Field("CameraMoveMax", &T::CameraMoveMax);
  m.Field("FreeCameraCameraMoveFactor", &T::FreeCameraCameraMoveFactor);
  m.Field(
      "FreeCameraCameraMoveFactorDefault",
      &T::FreeCameraCameraMoveFactorDefault);  // each ...Default: the new game's value, restored by a reset
  m.Field("FreeCameraMoveFactor", &T::FreeCameraMoveFactor);
  m.Field("FreeCameraMoveFactorDefault", &T::FreeCameraMoveFactorDefault);
  m.Field("FreeCameraSpeed", &T::FreeCameraSpeed);
  m.Field("FreeCameraSpeedDefault", &T::FreeCameraSpeedDefault);
  m.Field("FreeCameraPositionOffset", &T::FreeCameraPositionOffset);
  m.Field("FreeCameraPositionOffsetDefault", &T::FreeCameraPositionOffsetDefault);
  m.Field("FreeCameraAngles", &T::FreeCameraAngles);
  m.Field("FreeCameraAnglesDefault", &T::FreeCameraAnglesDefault);
  m.Field("TargetCameraPosOffset", &T::TargetCameraPosOffset);
  m.Field("TargetCameraPosOffsetDefault", &T::TargetCameraPosOffsetDefault);
  m.Field("TargetCameraLookOffset", &T::TargetCameraLookOffset);
  m.Field("TargetCameraLookOffsetDefault", &T::TargetCameraLookOffsetDefault);
  m.Field("TargetCameraFollowSpeed", &T::TargetCameraFollowSpeed);
  m.Field("TargetCameraFollowSpeedDefault", &T::TargetCameraFollowSpeedDefault);
  m.Field("TargetCameraLookSpeed", &T::TargetCameraLookSpeed);
  m.Field("TargetCameraLookSpeedDefault", &T::TargetCameraLookSpeedDefault);
  // Not set in the constructor's initializer list, so it is null when the migration starts.
  m.Field("RemoteLevelOrder", &T::RemoteLevelOrder);
}
