#pragma once
// One value row of the result pop-up and the diplomacy panel: a description,
// a value with its shadow, a title, an icon and a background. Each setter does
// nothing when its target is not assigned.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class ValueChangeHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _descriptionText;
  eng::Ref<eng::TextLabel> _valueText;
  eng::Ref<eng::TextLabel> _valueShadowText;
  eng::Ref<eng::TextLabel> _titleText;
  eng::Ref<eng::Image> _iconImage;
  eng::Ref<eng::Image> _bgImage;

  void SetDescription(const std::string& description);
  void SetTitle(const std::string& value);
  // The value label shows the text; the shadow shows it without rich-text tags.
  void SetValue(const std::string& value);
  void SetIcon(eng::AssetRef<eng::Sprite> icon);
  // Destroys the description label's object.
  void RemoveDescription();
  // Fully transparent black background.
  void HideBG();
  void HideIcon();

  // Every shortest match of "<.*?>" removed.
  static std::string RemoveTags(const std::string& text);
};
