#include "engine/serial/OwnershipCycles.h"

#include <cstdint>
#include <deque>
#include <span>
#include <utility>
#include <vector>

#include "engine/serial/AddressTable.h"

namespace eng {
namespace {

// Depth-first walk over the owning members. An object is "open" while it is
// on the current path and "done" after all its members were walked; a member
// that reaches an open object closes a cycle.
class OwnershipWalk {
 public:
  struct Cut {
    const FieldBase* field;
    void* owner;
  };

  OwnershipWalk() : state_(1024), classes_(64) {
    stack_.reserve(64);
    owned_.reserve(256);
    reached_.reserve(1024);
    // An object met before keeps its state while a member is walked (one on
    // the path stays open, one done stays done): it is settled at once; only
    // the new ones are kept for the walk.
    visit_ = [this](const ClassInfo& c, const std::shared_ptr<void>& o) {
      if (const std::int32_t* state = state_.Find(o.get(), nullptr)) {
        if (*state == kOpen) MarkCut(stack_.back());
        return;
      }
      owned_.push_back(Owned{&c, o});
    };
  }

  void Run(const ClassInfo& cls, void* root) {
    *state_.Insert(root, nullptr).first = kOpen;
    stack_.push_back(Frame{OwningFields(cls), root, 0});
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next < owned_.size()) {
        Owned& item = owned_[top.next++];
        auto [state, added] = state_.Insert(item.object.get(), nullptr);
        if (added) {
          *state = kOpen;
          void* object = item.object.get();
          const std::span<const FieldBase* const> fields = OwningFields(*item.cls);
          reached_.push_back(std::move(item.object));
          stack_.push_back(Frame{fields, object, owned_.size()});  // `top` and `item` are not used after this
        } else if (*state == kOpen) {
          MarkCut(top);
        }
        continue;
      }
      // The objects of the member just walked are done with: the frames above
      // this one are gone, so its owned objects are the last ones in the list.
      owned_.resize(top.firstOwned);
      if (top.fieldIndex < top.fields.size()) {
        top.field = top.fields[top.fieldIndex++];
        top.next = top.firstOwned;
        top.cutMarked = false;
        top.field->VisitOwned(top.object, visit_);
        continue;
      }
      *state_.Insert(top.object, nullptr).first = kDone;
      stack_.pop_back();
    }
  }

  // Every object reached; holding them keeps the graph alive while it is cut.
  std::vector<std::shared_ptr<void>>& Reached() { return reached_; }
  const std::vector<Cut>& Cuts() const { return cuts_; }

 private:
  struct Frame;
  // The member being walked refers back to an object on the path.
  void MarkCut(Frame& frame) {
    if (frame.cutMarked) return;
    cuts_.push_back(Cut{frame.field, frame.object});
    frame.cutMarked = true;
  }

  // The members of `cls` whose type may own described objects (pointers to
  // classes, lists, arrays and dictionaries), found once per class.
  std::span<const FieldBase* const> OwningFields(const ClassInfo& cls) {
    auto [index, fresh] = classes_.Insert(&cls, nullptr);
    if (fresh) {
      *index = static_cast<std::int32_t>(owningFields_.size());
      std::vector<const FieldBase*>& fields = owningFields_.emplace_back();
      for (const auto& f : cls.Fields()) {
        switch (f->Type().kind) {
          case NetKind::Object:
          case NetKind::List:
          case NetKind::Array:
          case NetKind::Dictionary:
            fields.push_back(f.get());
            break;
          default:
            break;
        }
      }
    }
    return owningFields_[static_cast<std::size_t>(*index)];
  }

  static constexpr std::int32_t kOpen = 1;
  static constexpr std::int32_t kDone = 2;
  struct Owned {
    const ClassInfo* cls;
    std::shared_ptr<void> object;
  };
  // One object on the path: the member being walked and where its owned
  // objects start in `owned_` (they follow the owning frame's own ones).
  struct Frame {
    Frame(std::span<const FieldBase* const> f, void* o, std::size_t first)
        : fields(f), object(o), firstOwned(first), next(first) {}
    std::span<const FieldBase* const> fields;  // the class's members that may own objects
    void* object;
    std::size_t firstOwned;
    std::size_t next;
    std::size_t fieldIndex = 0;
    const FieldBase* field = nullptr;
    bool cutMarked = false;
  };

  std::vector<Frame> stack_;
  std::vector<Owned> owned_;  // the owned objects of every member on the path, in frame order
  AddressTable state_;        // object -> kOpen while on the path, kDone after
  std::vector<std::shared_ptr<void>> reached_;
  std::vector<Cut> cuts_;
  AddressTable classes_;                                    // class -> its position in owningFields_
  std::deque<std::vector<const FieldBase*>> owningFields_;  // stays in place as it grows
  OwnedObjectVisitor visit_;  // made once: the member being walked is the top frame's
};

}  // namespace

std::vector<std::shared_ptr<void>> OwnedObjects(const ClassInfo& cls, const void* root) {
  OwnershipWalk walk;
  walk.Run(cls, const_cast<void*>(root));
  return std::move(walk.Reached());
}

int CutOwnershipCycles(const ClassInfo& cls, void* root) {
  OwnershipWalk walk;
  walk.Run(cls, root);
  // Every reached object stays alive until all cuts are made, so a cut that
  // frees part of the graph never leaves a later cut's owner dangling.
  for (const auto& cut : walk.Cuts()) cut.field->Zero(cut.owner);
  return static_cast<int>(walk.Cuts().size());
}

}  // namespace eng
