#pragma once
// The blocks that a saved game's immutable data lives in (the texts of
// NetString, the name pairs of TypeRef), shared by the handles that hold them.
// A block counts its holders and is freed with the last one. Saved data lives
// on the frame thread, so the count is a plain counter, not an atomic one.
//
//   struct Names : eng::SharedBlock { std::string first, second; };
//   eng::BlockRef<Names> a(std::make_unique<Names>().release());  // one holder
//   eng::BlockRef<Names> b = a;                                    // two, one block
#include <cstddef>
#include <memory>
#include <utility>

namespace eng {

class SharedBlock {
 public:
  SharedBlock() = default;
  SharedBlock(const SharedBlock&) = delete;
  SharedBlock& operator=(const SharedBlock&) = delete;
  virtual ~SharedBlock() = default;

  void Hold() const noexcept { ++holders_; }
  void Drop() const noexcept {
    if (--holders_ == 0) Free();
  }

 private:
  [[gnu::noinline]] void Free() const noexcept { std::unique_ptr<const SharedBlock> last(this); }
  mutable std::size_t holders_ = 0;
};

// The block of a thing that is a block itself. A thing kept inside another
// block names it with a BlockOf of its own, found beside its type.
inline const SharedBlock& BlockOf(const SharedBlock& block) {
  return block;
}

// One holder of a `T` kept by a block (null or pointing at it): copies hold it
// too, and the last one to let go frees the block.
template <class T>
class BlockRef {
 public:
  BlockRef() = default;
  // Takes a hold of `item`; a block just made is held by nobody before this.
  explicit BlockRef(const T* item) noexcept : item_(item) { Hold(); }
  BlockRef(const BlockRef& o) noexcept : item_(o.item_) { Hold(); }
  BlockRef(BlockRef&& o) noexcept : item_(std::exchange(o.item_, nullptr)) {}
  BlockRef& operator=(const BlockRef& o) noexcept {
    o.Hold();  // first, so that assigning a holder of the same block keeps it
    Drop();
    item_ = o.item_;
    return *this;
  }
  BlockRef& operator=(BlockRef&& o) noexcept {
    if (this != &o) {
      Drop();
      item_ = std::exchange(o.item_, nullptr);
    }
    return *this;
  }
  ~BlockRef() { Drop(); }

  const T* get() const { return item_; }
  void reset() noexcept {
    Drop();
    item_ = nullptr;
  }

 private:
  void Hold() const noexcept {
    if (item_) BlockOf(*item_).Hold();
  }
  void Drop() const noexcept {
    if (item_) BlockOf(*item_).Drop();
  }

  const T* item_ = nullptr;
};

}  // namespace eng
