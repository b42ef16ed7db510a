/*
 * Each text carries a pointer to the block that counts its holders, either a block of its own or
 * one shared by a whole pool. With a shared block, a single surviving string keeps all the pool's
 * texts in memory.
 */
#include "engine/serial/NetString.h"

namespace eng {

namespace {

class SingleText final : public SharedBlock {
 public:
  explicit SingleText(std::string text) : text_{this, std::move(text)} {}
  const NetString::Text* Text() const { return &text_; }

 private:
  NetString::Text text_;
};

}  // namespace

NetString NetString::Single(std::string text) {
  // Freed by the last holder of its text.
  return NetString(std::make_unique<SingleText>(std::move(text)).release()->Text());
}

class NetStringPool::Texts final : public SharedBlock {
 public:
  explicit Texts(std::size_t capacity) { texts_.reserve(capacity); }
  // Null when full: the texts never move, since strings point at them.
  const NetString::Text* Add(std::string_view text) {
    // Growing past the capacity would reallocate the vector and leave existing strings pointing at
    // freed texts.
    if (texts_.size() == texts_.capacity()) return nullptr;
    return &texts_.emplace_back(NetString::Text{this, std::string(text)});
  }

 private:
  std::vector<NetString::Text> texts_;
};

NetStringPool::NetStringPool(std::size_t capacity) {
  auto texts = std::make_unique<Texts>(capacity);
  // The pool counts as a holder itself, so the block outlives moments when no string uses it.
  texts->Hold();
  texts_ = texts.release();
}

NetStringPool::~NetStringPool() {
  // Gives up only the pool's own hold; strings still in use keep the block alive.
  texts_->Drop();
}

NetString NetStringPool::Add(std::string_view text) {
  if (const NetString::Text* t = texts_->Add(text)) return NetString(t);
  return NetString(std::string(text));
}

}  // namespace eng
