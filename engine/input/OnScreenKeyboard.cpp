/*
 * Edits the text of the one keyboard that can be open, counting in UTF-8 characters so that limits
 * and erasing do not cut a character in half. Open makes a new shared state, and later edits reach
 * it through active_, so the caller's handle sees them. Once submitted or canceled, a keyboard
 * ignores further edits.
 */
#include "engine/input/OnScreenKeyboard.h"

namespace eng {

namespace {
// Continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}
}  // namespace

int Utf8Length(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Prefix(const std::string& text, int n) {
  // A negative n means no cut at all, while 0 gives an empty string.
  if (n < 0) return text;
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
      // Cuts just before the lead byte of character n: for a one-byte letter followed by a
      // two-byte one, n = 1 stops at i = 1.
      if (seen == n) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

KeyboardHandle OnScreenKeyboard::Open(const std::string& text, KeyboardOptions options,
                                      const std::string& placeholder, int characterLimit) {
  // Must run before active_ is replaced: holders of the old handle share its state and learn of
  // the cancel through it.
  if (active_.IsVisible()) active_.Mutable().status = KeyboardHandle::Status::Canceled;
  auto state = std::make_shared<KeyboardHandle::State>();
  state->characterLimit = characterLimit > 0 ? characterLimit : 0;
  state->text = state->characterLimit ? Utf8Prefix(text, state->characterLimit) : text;
  state->placeholder = placeholder;
  state->options = options;
  active_ = KeyboardHandle(std::move(state));
  return active_;
}

void OnScreenKeyboard::Type(const std::string& text) {
  if (!active_.IsVisible()) return;
  auto& s = active_.Mutable();
  s.text += text;
  // Cut after appending, so text over the limit loses its tail and the part that fits is kept.
  if (s.characterLimit) s.text = Utf8Prefix(s.text, s.characterLimit);
}

void OnScreenKeyboard::Backspace() {
  if (!active_.IsVisible()) return;
  auto& s = active_.Mutable();
  const int n = Utf8Length(s.text);
  if (n > 0) s.text = Utf8Prefix(s.text, n - 1);
}

void OnScreenKeyboard::Submit() {
  if (active_.IsVisible()) active_.Mutable().status = KeyboardHandle::Status::Done;
}

void OnScreenKeyboard::Cancel() {
  if (active_.IsVisible()) active_.Mutable().status = KeyboardHandle::Status::Canceled;
}

}  // namespace eng
