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
// drops some ten thousand of them; see SharedBlock.h). Hand another thread
// bytes, not NetStrings. A string is one pointer wide: the records' name and
// type lists hold thousands of them.
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/SharedBlock.h"

namespace eng {

class NetStringPool;

class NetString {
 public:
  // A text and the block that counts its holders: a text made on its own is
  // its own block; the texts of one save read share one (NetStringPool), so
  // copying any of them counts on the same counter.
  struct Text {
    const SharedBlock* block;
    std::string text;
    friend const SharedBlock& BlockOf(const Text& t) { return *t.block; }
  };

  NetString() = default;
  NetString(std::nullopt_t) {}
  NetString(std::string text) : NetString(Single(std::move(text))) {}
  NetString(const char* text) : NetString(std::string(text)) {}
  NetString(std::string_view text) : NetString(std::string(text)) {}
  NetString(const std::optional<std::string>& text) {
    if (text) *this = NetString(*text);
  }

  NetString& operator=(std::nullopt_t) {
    reset();
    return *this;
  }

  bool has_value() const { return text_.get() != nullptr; }
  explicit operator bool() const { return has_value(); }
  // The text; only for a string that is not null.
  const std::string& operator*() const { return text_.get()->text; }
  const std::string* operator->() const { return &text_.get()->text; }
  const std::string& value() const {
    if (!has_value()) throw std::bad_optional_access();
    return **this;
  }
  std::string value_or(std::string_view fallback) const {
    return has_value() ? **this : std::string(fallback);
  }
  void reset() noexcept { text_.reset(); }

  // Identity of the shared text (null for a null string), for caches keyed by it.
  const std::string* Identity() const { return has_value() ? &**this : nullptr; }

  // Equal when both are null or both hold the same text.
  friend bool operator==(const NetString& a, const NetString& b) {
    if (a.text_.get() == b.text_.get()) return true;
    return a && b && *a == *b;
  }
  friend bool operator==(const NetString& a, std::string_view b) { return a && *a == b; }
  friend bool operator==(const NetString& a, const std::string& b) { return a && *a == b; }
  friend bool operator==(const NetString& a, const char* b) { return a && *a == b; }
  friend bool operator==(const NetString& a, std::nullopt_t) { return !a; }
  friend bool operator==(const NetString& a, const std::optional<std::string>& b) { return b ? a == *b : !a; }
  // Null first, then by text.
  friend bool operator<(const NetString& a, const NetString& b) {
    if (!b) return false;
    if (!a) return true;
    return *a < *b;
  }
  friend std::ostream& operator<<(std::ostream& o, const NetString& s) {
    return s ? o << '"' << *s << '"' : o << "null";
  }

 private:
  friend class NetStringPool;
  // One more holder of a text kept by its block.
  explicit NetString(const Text* text) noexcept : text_(text) {}
  // A text in a block of its own.
  static NetString Single(std::string text);

  BlockRef<Text> text_;
};

// The texts of one save read, made one by one in a block sized up front, so
// that every string read from the file is one shared text and all of them
// count their holders together. A text added to a full pool gets a block of
// its own.
class NetStringPool {
 public:
  explicit NetStringPool(std::size_t capacity);
  NetStringPool(const NetStringPool&) = delete;
  NetStringPool& operator=(const NetStringPool&) = delete;
  ~NetStringPool();

  NetString Add(std::string_view text);

 private:
  class Texts;
  Texts* texts_;  // held as one of its block's holders
};

}  // namespace eng
