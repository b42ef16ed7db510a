#pragma once
// A label that shows a text asset in the current language: the label of the
// same scene object takes the asset's text when enabled and again whenever a
// language has been applied. With UseAB the variant text is shown when set.
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class TextConverter : public eng::Component {
 public:
  eng::AssetRef<TextSO> TextHolder;
  bool UseAB = false;
  eng::AssetRef<TextSO> Variant_1;

  // Takes the label and follows the language loader.
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Writes the chosen text; no change when that asset is missing.
  void Refresh();

 private:
  eng::Ref<eng::TextLabel> _textLabel;
};
