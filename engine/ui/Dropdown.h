#pragma once
// A dropdown: options (text, sprite), the chosen value shown in its caption,
// and, while open, a list with one item (holding a Toggle) per option built
// from the item template. Choosing an item sets the value and closes the list.
#include <string>
#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

namespace eng {

struct DropdownOption {
  std::string text;
  AssetRef<Sprite> image;
};

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  SceneEvent<int> OnValueChanged;
  std::vector<DropdownOption> options;
  Ref<TextLabel> captionText;
  Ref<Image> captionImage;
  // Builds one item under the given parent; it must hold a Toggle and may hold
  // a TextLabel and an Image for the option. Unset: a plain item is built.
  AssetRef<ObjectTemplate> itemTemplate;
  float itemHeight = 80;

  int Value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The toggles of the open list, one per option (empty while closed).
  std::vector<Toggle*> Items() const;

  void OnPointerClick(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  void OnItemChosen(int index);
  SceneObject& BuildItem(Transform& parent, int index);

  int value_ = 0;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
  std::vector<Ref<Toggle>> items_;
};

}  // namespace eng
