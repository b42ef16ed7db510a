#pragma once
// The language dropdown of the settings panel: its options are the fifteen
// shown names in index order; the player's choice applies and stores a
// language. The scene binds the dropdown's change event to OnLanguageChanged.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Dropdown;
}

class LanguageHandler : public eng::Component {
 public:
  void OnCreate() override;
  // Shows the stored language when one is stored.
  void OnEnable() override;

  void OnLanguageChanged(int index);

  eng::Ref<eng::Dropdown> languageDropdown;
};
