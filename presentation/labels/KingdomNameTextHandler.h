#pragma once
// The kingdom's name ("<name> Kingdom") and its renaming through the
// on-screen keyboard. The rename field's button opens the keyboard with the
// current name; its accept button takes what was typed, cut to the first 12
// characters (whole characters, never half of one), as the new name. Nothing
// is saved at once: the next periodic save writes the name.
#include "engine/core/Ref.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class KingdomNameTextHandler : public eng::Component {
 public:
  static constexpr int kNameLimit = 12;
  static constexpr const char* kPlaceholder = "New Kingdom Name";
  static constexpr const char* kNameSuffix = " Kingdom";

  eng::Ref<eng::TextLabel> _kingdomNameText;
  // The label of the rename field.
  eng::Ref<eng::TextLabel> displayText;
  // The open on-screen keyboard, or none.
  eng::KeyboardHandle _keyboard;

  // Shows the saved name.
  void OnStart() override;

  // Opens the keyboard with the current name: default keyboard, no
  // autocorrection, single line, not secure, the placeholder "New Kingdom
  // Name" and a limit of 12 characters.
  void OnNameChangeButtonOpened();
  // With an open keyboard holding some text: that text, cut to 12
  // characters, becomes the kingdom's name; the rename field is emptied, the
  // keyboard dropped and the name label refreshed. Otherwise nothing.
  void OnAccept();
  // The name label: FamilyData.KingdomName + " Kingdom".
  void Refresh();

  // The text cut to its first `limit` characters (UTF-8 code points).
  static std::string CutName(const std::string& text, int limit = kNameLimit);
};
