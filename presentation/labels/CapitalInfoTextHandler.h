#pragma once
// The capital's info text. The capital is a different land in A/B group 2
// (a stage further on), so there every digit 2 of the text reads 3.
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class CapitalInfoTextHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _text;
  eng::AssetRef<TextSO> _capitalInfoText;

  // Writes the text; without a text asset the label is emptied with a warning.
  void OnEnable() override;
};
