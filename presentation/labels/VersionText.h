#pragma once
// The version label: "v" + the application's version + "_" + the A/B group.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class VersionText : public eng::Component {
 public:
  // Takes the label of the same scene object.
  void OnCreate() override;
  void OnEnable() override;

 private:
  eng::Ref<eng::TextLabel> _versionText;
};
