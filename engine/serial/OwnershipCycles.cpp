#include "engine/serial/OwnershipCycles.h"

#include <unordered_map>
#include <utility>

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

  void Run(const ClassInfo& cls, void* root) {
    state_[root] = State::Open;
    stack_.emplace_back(&cls, root);
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next < top.owned.size()) {
        const std::shared_ptr<void>& object = top.owned[top.next].second;
        const ClassInfo& objectClass = *top.owned[top.next].first;
        ++top.next;
        auto [it, added] = state_.emplace(object.get(), State::Open);
        if (added) {
          reached_.push_back(object);
          stack_.emplace_back(&objectClass, object.get());
        } else if (it->second == State::Open && !top.cutMarked) {
          cuts_.push_back(Cut{top.field, top.object});
          top.cutMarked = true;
        }
        continue;
      }
      if (top.fieldIndex < top.cls->Fields().size()) {
        top.field = top.cls->Fields()[top.fieldIndex++].get();
        top.owned.clear();
        top.next = 0;
        top.cutMarked = false;
        top.field->VisitOwned(top.object, [&top](const ClassInfo& c, const std::shared_ptr<void>& o) {
          top.owned.emplace_back(&c, o);
        });
        continue;
      }
      state_[top.object] = State::Done;
      stack_.pop_back();
    }
  }

  // Every object reached; holding them keeps the graph alive while it is cut.
  std::vector<std::shared_ptr<void>>& Reached() { return reached_; }
  const std::vector<Cut>& Cuts() const { return cuts_; }

 private:
  enum class State { Open, Done };
  struct Frame {
    Frame(const ClassInfo* c, void* o) : cls(c), object(o) {}
    const ClassInfo* cls;
    void* object;
    std::size_t fieldIndex = 0;
    const FieldBase* field = nullptr;
    std::vector<std::pair<const ClassInfo*, std::shared_ptr<void>>> owned;
    std::size_t next = 0;
    bool cutMarked = false;
  };

  std::vector<Frame> stack_;
  std::unordered_map<const void*, State> state_;
  std::vector<std::shared_ptr<void>> reached_;
  std::vector<Cut> cuts_;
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
