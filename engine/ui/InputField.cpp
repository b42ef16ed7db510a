/*
 * Moves text between a field, its label and the on-screen keyboard. Changes to the text go through
 * Set, which filters them with Validate, refreshes the label and then raises the change event if
 * asked to. Activation opens the keyboard and sets the focus flag; while that is set, OnUpdate
 * copies the keyboard's text and watches its status until the edit ends.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Service.h"
#include "engine/input/OnScreenKeyboard.h"

namespace eng {

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Filters the current text again, so a lower limit shortens it at once and listeners hear of it.
  Set(text_, true);
}

std::string InputField::Validate(const std::string& text) const {
  std::string out;
  bool dot = false;
  for (char ch : text) {
    // The cctype functions need a non-negative value, and a plain char may be signed.
    const unsigned char c = static_cast<unsigned char>(ch);
    bool keep = true;
    switch (contentType_) {
      case ContentType::IntegerNumber:
        keep = std::isdigit(c) || (c == '-' && out.empty());
        break;
      case ContentType::DecimalNumber:
        // Keeps a leading minus and the first dot: "-1.2.3" becomes "-1.23".
        keep = std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && !dot);
        dot = dot || c == '.';
        break;
      case ContentType::Pin:
        keep = std::isdigit(c);
        break;
      case ContentType::Alphanumeric:
        keep = std::isalnum(c) || c >= 0x80;
        break;
      case ContentType::Name:
        keep = std::isalpha(c) || c == ' ' || c == '\'' || c == '-' || c >= 0x80;
        break;
      default:
        keep = c != '\n' && c != '\r';
        break;
    }
    if (keep) out += ch;
  }
  // Cut after filtering, so dropped characters use up none of the limit; 0 means no limit.
  return characterLimit_ > 0 ? Utf8Prefix(out, characterLimit_) : out;
}

void InputField::Set(const std::string& text, bool notify) {
  std::string v = Validate(text);
  if (v == text_) {
    // Refreshed even for equal text, since a new content type may have changed the masking.
    UpdateLabel();
    return;
  }
  text_ = std::move(v);
  UpdateLabel();
  if (notify) OnValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (TextLabel* label = textComponent.Get()) {
    const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    label->SetText(masked ? std::string(static_cast<std::size_t>(Utf8Length(text_)), '*') : text_);
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  KeyboardOptions options;
  options.secure = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
  if (contentType_ == ContentType::IntegerNumber || contentType_ == ContentType::DecimalNumber ||
      contentType_ == ContentType::Pin)
    options.type = KeyboardType::NumberPad;
  std::string hint;
  if (auto* p = dynamic_cast<TextLabel*>(placeholder.Get())) hint = p->PlainText();
  keyboard_ = Service<OnScreenKeyboard>::Get().Open(text_, options, hint, characterLimit_);
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so OnUpdate returns early and does not answer the Done status with a second
  // OnEndEdit and an OnSubmit.
  focused_ = false;
  if (keyboard_.IsVisible()) keyboard_.Mutable().status = KeyboardHandle::Status::Done;
  OnEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  ActivateInputField();
}

void InputField::OnUpdate() {
  if (!focused_ || !keyboard_) return;
  // Copied before the status is read, so the end events carry the last text typed.
  if (keyboard_.Text() != text_) SetText(keyboard_.Text());
  switch (keyboard_.GetStatus()) {
    case KeyboardHandle::Status::Visible:
      break;
    case KeyboardHandle::Status::Done:
      focused_ = false;
      OnEndEdit.Invoke(text_);
      OnSubmit.Invoke(text_);
      break;
    case KeyboardHandle::Status::Canceled:
      focused_ = false;
      OnEndEdit.Invoke(text_);
      break;
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling the field cancels the keyboard without raising OnEndEdit.
  if (focused_ && keyboard_.IsVisible()) keyboard_.Mutable().status = KeyboardHandle::Status::Canceled;
  focused_ = false;
}

}  // namespace eng
