#pragma once
// Follows the target on the axes of the mask only (the others keep the
// camera's own coordinate) and turns to the look offset.
#include <cstdint>

#include "presentation/camera/BaseCameraState.h"

enum class AxisMask : std::uint8_t { X = 1, Y = 2, Z = 4 };

constexpr AxisMask operator|(AxisMask a, AxisMask b) {
  return static_cast<AxisMask>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasAxis(AxisMask mask, AxisMask axis) {
  return (static_cast<std::uint8_t>(mask) & static_cast<std::uint8_t>(axis)) != 0;
}

class FollowCameraProAxis : public BaseCameraState {
 public:
  using BaseCameraState::BaseCameraState;

  AxisMask _axis = AxisMask::X | AxisMask::Y | AxisMask::Z;
  float followSpeed = 4;
  float lookSpeed = 10;

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;
};
