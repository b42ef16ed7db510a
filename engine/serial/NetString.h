#pragma once
// A saved string: null or an immutable text that its copies share, as a .NET
// string reference is. Copying one costs no allocation, so the many records
// that hold the same names (field lists, type names, keys read from one save)
// hold one text. It reads like std::optional<std::string>:
//
//   eng::NetString s = std::string("Deradur");
//   if (s) Use(*s);          // const std::string&
//   s = std::nullopt;        // null again
//   bool same = s == "Deradur";
//
// A saved game lives on the frame thread, and so do its texts: the count of a
// text's holders is a plain counter, not an atomic one (a read save copies and
// drops some ten thousand of them). Hand another thread bytes, not NetStrings.
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

class NetString {
 public:
  // A shared text, counted on one thread.
  using Text = std::__shared_ptr<const std::string, __gnu_cxx::_S_single>;
  // Makes a text to share.
  template <class... A>
  static Text MakeText(A&&... args) {
    return std::__make_shared<const std::string, __gnu_cxx::_S_single>(std::forward<A>(args)...);
  }

  NetString() = default;
  NetString(std::nullopt_t) {}
  NetString(std::string text) : text_(MakeText(std::move(text))) {}
  NetString(const char* text) : NetString(std::string(text)) {}
  NetString(std::string_view text) : NetString(std::string(text)) {}
  NetString(const std::optional<std::string>& text) {
    if (text) text_ = MakeText(*text);
  }
  // Shares a text that is already held (the reader's one text per string record).
  explicit NetString(Text text) : text_(std::move(text)) {}

  NetString& operator=(std::nullopt_t) {
    text_.reset();
    return *this;
  }

  bool has_value() const { return text_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  // The text; only for a string that is not null.
  const std::string& operator*() const { return *text_; }
  const std::string* operator->() const { return text_.get(); }
  const std::string& value() const {
    if (!text_) throw std::bad_optional_access();
    return *text_;
  }
  std::string value_or(std::string_view fallback) const { return text_ ? *text_ : std::string(fallback); }
  void reset() { text_.reset(); }

  // Identity of the shared text (null for a null string), for caches keyed by it.
  const std::string* Identity() const { return text_.get(); }
  const Text& Shared() const { return text_; }

  // Equal when both are null or both hold the same text.
  friend bool operator==(const NetString& a, const NetString& b) {
    if (a.text_ == b.text_) return true;
    return a.text_ && b.text_ && *a.text_ == *b.text_;
  }
  friend bool operator==(const NetString& a, std::string_view b) { return a.text_ && *a.text_ == b; }
  friend bool operator==(const NetString& a, const std::string& b) { return a.text_ && *a.text_ == b; }
  friend bool operator==(const NetString& a, const char* b) { return a.text_ && *a.text_ == b; }
  friend bool operator==(const NetString& a, std::nullopt_t) { return !a.text_; }
  friend bool operator==(const NetString& a, const std::optional<std::string>& b) {
    return b ? a == *b : !a.text_;
  }
  // Null first, then by text.
  friend bool operator<(const NetString& a, const NetString& b) {
    if (!b.text_) return false;
    if (!a.text_) return true;
    return *a.text_ < *b.text_;
  }
  friend std::ostream& operator<<(std::ostream& o, const NetString& s) {
    return s.text_ ? o << '"' << *s.text_ << '"' : o << "null";
  }

 private:
  Text text_;
};

}  // namespace eng
