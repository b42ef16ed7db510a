/*
 * Formats the rig's position and zoom as one line of text, using the manager's own follow camera
 * reference; if that is unset, the result is empty even with a rig.
 */
#include "presentation/camera/CameraScreenLine.h"

#include <fmt/format.h>

#include "presentation/camera/CameraManager.h"

std::string CameraScreenLine() {
  const CameraManager* cameras = CameraManager::Instance();
  const CameraParentController* rig = cameras ? cameras->CameraParentController.Get() : nullptr;
  const CameraFollow* follow = cameras ? cameras->CameraFollow.Get() : nullptr;
  if (!rig || !follow) return {};
  const eng::Vec3 p = rig->GetTransform().Position();
  return fmt::format("camera ({:.1f}, {:.1f}, {:.1f}) zoom {:.2f}\n", p.x, p.y, p.z,
                     follow->ZoomOutCurrentValue());
}
