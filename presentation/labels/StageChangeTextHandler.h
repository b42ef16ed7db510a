#pragma once
// The name of the map stage the kingdom has reached: the Dreadmire stage's
// text at the third land level, the Brightwind stage's at every other.
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class StageChangeTextHandler : public eng::Component {
 public:
  static constexpr const char* kBrightwindMissing = "[Brightwind Text Missing]";
  static constexpr const char* kDreadmireMissing = "[Dreadmire Text Missing]";

  eng::Ref<eng::TextLabel> _stageText;
  eng::AssetRef<TextSO> _brigthwindText;
  eng::AssetRef<TextSO> _dreadmireText;

  void OnEnable() override;
};
