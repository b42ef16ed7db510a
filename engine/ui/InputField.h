#pragma once
// A text input field. A click opens the on-screen keyboard with the current
// text; what is typed there comes back each frame (OnValueChanged), and the
// keyboard's submit ends the edit (OnEndEdit, OnSubmit). Characters outside
// the content type and beyond the character limit are dropped.
#include <string>

#include "engine/core/SceneEvent.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace eng {

enum class ContentType {
  Standard,
  Autocorrected,
  IntegerNumber,
  DecimalNumber,
  Alphanumeric,
  Name,
  EmailAddress,
  Password,
  Pin
};

class InputField : public Selectable, public PointerClickHandler {
 public:
  SceneEvent<const std::string&> OnValueChanged;
  SceneEvent<const std::string&> OnEndEdit;
  SceneEvent<const std::string&> OnSubmit;
  Ref<TextLabel> textComponent;
  Ref<Graphic> placeholder;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType t) { contentType_ = t; }
  bool IsFocused() const { return focused_; }

  // Opens the keyboard (a click does this).
  void ActivateInputField();
  void DeactivateInputField();

  // The text kept of `text` under the content type and limit.
  std::string Validate(const std::string& text) const;

  void OnPointerClick(const PointerEvent& e) override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Set(const std::string& text, bool notify);
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false;
  KeyboardHandle keyboard_;
};

}  // namespace eng
