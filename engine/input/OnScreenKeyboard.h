#pragma once
// The on-screen text keyboard: Open gives a handle whose text the input feed
// types into and which the feed submits (Done) or cancels.
#include <memory>
#include <string>

namespace eng {

enum class KeyboardType { Default, NumberPad, Email };

struct KeyboardOptions {
  KeyboardType type = KeyboardType::Default;
  bool autocorrection = false;
  bool multiline = false;
  bool secure = false;
};

class KeyboardHandle {
 public:
  enum class Status { Visible, Done, Canceled };
  struct State {
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0: none
    KeyboardOptions options;
    Status status = Status::Visible;
  };
  KeyboardHandle() = default;
  explicit KeyboardHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
  explicit operator bool() const { return state_ != nullptr; }
  const std::string& Text() const { return state_->text; }
  const std::string& Placeholder() const { return state_->placeholder; }
  int CharacterLimit() const { return state_->characterLimit; }
  Status GetStatus() const { return state_->status; }
  bool IsVisible() const { return state_ && state_->status == Status::Visible; }
  State& Mutable() { return *state_; }
  bool operator==(const KeyboardHandle& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<State> state_;
};

class OnScreenKeyboard {
 public:
  // Opens the keyboard with a starting text, cut to the limit (in characters).
  // A keyboard still open is canceled.
  KeyboardHandle Open(const std::string& text, KeyboardOptions options = {},
                      const std::string& placeholder = {}, int characterLimit = 0);
  // The open keyboard, or an empty handle.
  KeyboardHandle Active() const { return active_.IsVisible() ? active_ : KeyboardHandle{}; }

  // Used by the input feed at the input step.
  void Type(const std::string& text);
  void Backspace();
  void Submit();
  void Cancel();

 private:
  KeyboardHandle active_;
};

// Number of UTF-8 characters in text, and the text cut to at most n characters.
int Utf8Length(const std::string& text);
std::string Utf8Prefix(const std::string& text, int n);

}  // namespace eng
