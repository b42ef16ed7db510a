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
// A string is one pointer wide: the records' name and type lists hold
// thousands of them.
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class NetStringPool;

class NetString {
 public:
  // Counts the holders of the texts it keeps and frees them with the last
  // one: a text made on its own is its own block; the texts of one save read
  // share one block (NetStringPool), so copying any of them counts on the same
  // counter.
  class Block {
   public:
    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    virtual ~Block() = default;
    void Hold() noexcept { ++holders_; }
    void Drop() noexcept {
      if (--holders_ == 0) Free();
    }

   private:
    [[gnu::noinline]] void Free() noexcept { std::unique_ptr<Block> last(this); }
    std::size_t holders_ = 0;
  };
  // A text and the block that counts its holders.
  struct Text {
    Block* block;
    std::string text;
  };

  NetString() = default;
  NetString(std::nullopt_t) {}
  NetString(std::string text) : NetString(Single(std::move(text))) {}
  NetString(const char* text) : NetString(std::string(text)) {}
  NetString(std::string_view text) : NetString(std::string(text)) {}
  NetString(const std::optional<std::string>& text) {
    if (text) *this = NetString(*text);
  }
  NetString(const NetString& o) noexcept : text_(o.text_) {
    if (text_) text_->block->Hold();
  }
  NetString(NetString&& o) noexcept : text_(std::exchange(o.text_, nullptr)) {}
  NetString& operator=(const NetString& o) noexcept {
    if (o.text_) o.text_->block->Hold();
    Drop();
    text_ = o.text_;
    return *this;
  }
  NetString& operator=(NetString&& o) noexcept {
    if (this != &o) {
      Drop();
      text_ = std::exchange(o.text_, nullptr);
    }
    return *this;
  }
  ~NetString() { Drop(); }

  NetString& operator=(std::nullopt_t) {
    reset();
    return *this;
  }

  bool has_value() const { return text_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  // The text; only for a string that is not null.
  const std::string& operator*() const { return text_->text; }
  const std::string* operator->() const { return &text_->text; }
  const std::string& value() const {
    if (!text_) throw std::bad_optional_access();
    return text_->text;
  }
  std::string value_or(std::string_view fallback) const {
    return text_ ? text_->text : std::string(fallback);
  }
  void reset() noexcept {
    Drop();
    text_ = nullptr;
  }

  // Identity of the shared text (null for a null string), for caches keyed by it.
  const std::string* Identity() const { return text_ ? &text_->text : nullptr; }

  // Equal when both are null or both hold the same text.
  friend bool operator==(const NetString& a, const NetString& b) {
    if (a.text_ == b.text_) return true;
    return a.text_ && b.text_ && a.text_->text == b.text_->text;
  }
  friend bool operator==(const NetString& a, std::string_view b) { return a.text_ && a.text_->text == b; }
  friend bool operator==(const NetString& a, const std::string& b) { return a.text_ && a.text_->text == b; }
  friend bool operator==(const NetString& a, const char* b) { return a.text_ && a.text_->text == b; }
  friend bool operator==(const NetString& a, std::nullopt_t) { return !a.text_; }
  friend bool operator==(const NetString& a, const std::optional<std::string>& b) {
    return b ? a == *b : !a.text_;
  }
  // Null first, then by text.
  friend bool operator<(const NetString& a, const NetString& b) {
    if (!b.text_) return false;
    if (!a.text_) return true;
    return a.text_->text < b.text_->text;
  }
  friend std::ostream& operator<<(std::ostream& o, const NetString& s) {
    return s.text_ ? o << '"' << s.text_->text << '"' : o << "null";
  }

 private:
  friend class NetStringPool;
  // One more holder of a text kept by its block.
  explicit NetString(const Text* text) noexcept : text_(text) {
    if (text_) text_->block->Hold();
  }
  // A text in a block of its own.
  static NetString Single(std::string text);
  void Drop() noexcept {
    if (text_) text_->block->Drop();
  }

  const Text* text_ = nullptr;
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
