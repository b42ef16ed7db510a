/*
 * Writes the version label on each enabling, so the group is read afresh; version 1.2 in group 2
 * reads "v1.2_2".
 */
#include "presentation/labels/VersionText.h"

#include <fmt/format.h>

#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

void VersionText::OnCreate() {
  _versionText = eng::Ref<eng::TextLabel>(Owner().GetComponent<eng::TextLabel>());
}

void VersionText::OnEnable() {
  eng::TextLabel* label = _versionText.Get();
  if (!label) return;
  const auto& remote = GlobalVariables::RemoteConfig.Get();
  // A shown group of 0 can also mean that there is no remote config.
  label->SetText(
      fmt::format("v{}_{}", eng::Application::Version(), remote ? remote->DefaultControlGroup : 0));
}
