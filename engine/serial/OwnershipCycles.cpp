#include "engine/serial/OwnershipCycles.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/serial/AddressTable.h"

namespace eng {

// What a walk does with the objects of each class reachable from its root:
// whether it walks them at all and which of their members it follows.
struct OwnershipPlan {
  // A member to follow; when every class it may hold is walked, its objects
  // need no look-up of their class.
  struct Step {
    const FieldBase* field;
    bool allWalked;
  };
  struct Class {
    bool walked = false;
    std::vector<Step> steps;
  };
  AddressIndex index{64};  // class -> its position in `classes`
  std::vector<Class> classes;

  const Class* Find(const ClassInfo* cls) const {
    const std::int32_t* at = index.Find(cls);
    return at ? &classes[static_cast<std::size_t>(*at)] : nullptr;
  }
};

namespace {

enum class WalkKind : std::size_t {
  Every,   // every object the root owns (OwnedObjects)
  Cycles,  // only the objects that may lie on a cycle or lead to one (CutOwnershipCycles)
};

// The classes a value of type `t` may hold objects of, as their runtime
// classes: a pointer's declared class and the derived classes it lists, or
// those of a list's, an array's or a dictionary's items.
void HeldClasses(const NetTypeInfo& t, std::vector<const ClassInfo*>& out) {
  switch (t.kind) {
    case NetKind::Object: {
      const ClassInfo& cls = t.cls();
      out.push_back(&cls);
      for (const auto& d : cls.Derived()) out.push_back(&d.cls());
      break;
    }
    case NetKind::List:
    case NetKind::Array:
    case NetKind::Dictionary:
      HeldClasses(t.element(), out);
      break;
    default:
      break;
  }
}

// The class graph seen from a root class: a class leads to the classes its
// members may hold. Objects can only close a cycle among classes that close one
// here, so the cutting walk follows only members that may lead to such classes.
class ClassGraph {
 public:
  explicit ClassGraph(const ClassInfo& root) {
    Add(&root);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      for (const auto& f : nodes_[i].cls->Fields()) {
        Member m{f.get(), {}};
        std::vector<const ClassInfo*> held;
        HeldClasses(f->Type(), held);
        if (held.empty()) continue;  // no member of this type owns an object
        for (const ClassInfo* c : held) m.targets.push_back(Add(c));
        nodes_[i].members.push_back(std::move(m));
      }
    }
    FindCycles();
  }

  std::shared_ptr<const OwnershipPlan> Plan(WalkKind kind) const {
    auto plan = std::make_shared<OwnershipPlan>();
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      *plan->index.Insert(nodes_[i].cls).first = static_cast<std::int32_t>(i);
      OwnershipPlan::Class& c = plan->classes.emplace_back();
      c.walked = kind == WalkKind::Every || nodes_[i].leadsToCycle;
      if (!c.walked) continue;
      const auto walked = [&](int t) {
        return kind == WalkKind::Every || nodes_[static_cast<std::size_t>(t)].leadsToCycle;
      };
      for (const Member& m : nodes_[i].members) {
        if (std::any_of(m.targets.begin(), m.targets.end(), walked))
          c.steps.push_back({m.field, std::all_of(m.targets.begin(), m.targets.end(), walked)});
      }
    }
    return plan;
  }

 private:
  struct Member {
    const FieldBase* field;
    std::vector<int> targets;
  };
  struct Node {
    const ClassInfo* cls;
    std::vector<Member> members;
    int order = -1;  // for finding the strongly connected classes
    int low = 0;
    bool onStack = false;
    bool leadsToCycle = false;
  };

  int Add(const ClassInfo* cls) {
    auto [at, added] = index_.Insert(cls);
    if (added) {
      *at = static_cast<std::int32_t>(nodes_.size());
      nodes_.push_back(Node{cls, {}});
    }
    return *at;
  }

  // Tarjan's strongly connected components. A component closes a cycle when it
  // has two classes or a class that holds its own kind; a class leads to a
  // cycle when its component closes one or holds a class that leads to one.
  // Components are finished after every component they reach, so that is known
  // when a component is finished.
  void FindCycles() {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].order < 0) Connect(static_cast<int>(i));
  }

  void Connect(int v) {
    Node& n = nodes_[static_cast<std::size_t>(v)];
    n.order = n.low = next_++;
    n.onStack = true;
    stack_.push_back(v);
    for (const Member& m : n.members) {
      for (int w : m.targets) {
        Node& t = nodes_[static_cast<std::size_t>(w)];
        if (t.order < 0) {
          Connect(w);
          n.low = std::min(n.low, t.low);
        } else if (t.onStack) {
          n.low = std::min(n.low, t.order);
        }
      }
    }
    if (n.low != n.order) return;
    std::vector<int> component;
    for (;;) {
      int w = stack_.back();
      stack_.pop_back();
      nodes_[static_cast<std::size_t>(w)].onStack = false;
      component.push_back(w);
      if (w == v) break;
    }
    bool leads = component.size() > 1;
    for (int c : component) {
      for (const Member& m : nodes_[static_cast<std::size_t>(c)].members) {
        for (int t : m.targets) {
          if (t == c || nodes_[static_cast<std::size_t>(t)].leadsToCycle) leads = true;
        }
      }
    }
    for (int c : component) nodes_[static_cast<std::size_t>(c)].leadsToCycle = leads;
  }

  std::vector<Node> nodes_;  // `nodes_` grows while members are added: refer to nodes by index
  AddressIndex index_{64};
  std::vector<int> stack_;
  int next_ = 0;
};

const OwnershipPlan& PlanFor(const ClassInfo& root, WalkKind kind) {
  ClassInfo::OwnershipPlanSlot& slot = root.OwnershipPlans(static_cast<std::size_t>(kind));
  std::call_once(slot.made, [&] { slot.plan = ClassGraph(root).Plan(kind); });
  return *slot.plan;
}

// Depth-first walk over the members the plan follows. An object is "open"
// while it is on the current path and "done" after all its members were
// walked; a member that reaches an open object closes a cycle. An object
// listed by a member but not walked yet is "pending".
class OwnershipWalk {
 public:
  struct Cut {
    const FieldBase* field;
    void* owner;
    std::shared_ptr<void> keep;  // keeps the owner alive while other cuts are made
  };

  OwnershipWalk(const ClassInfo& root, WalkKind kind, bool listReached)
      : plan_(PlanFor(root, kind)), root_(&root), listReached_(listReached), ids_(256) {
    stack_.reserve(32);
    listed_.reserve(64);
    pending_.reserve(256);
    state_.reserve(256);
  }

  void Run(void* root) {
    *ids_.Insert(root).first = 0;
    state_.push_back(kOpen);
    Push(*root_, root, nullptr, nullptr, 0);
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next < pending_.size()) {
        const Pending& p = pending_[top.next++];
        std::uint8_t& state = state_[static_cast<std::size_t>(p.id)];
        if (state == kPending) {  // not reached deeper in the meantime
          state = kOpen;
          if (listReached_) reached_.push_back(p.share(p.holder, p.object));
          Push(*p.cls, p.object, p.share, p.holder, p.id);  // `top` and `p` are not used after this
        }
        continue;
      }
      // The objects of the member just walked are done with: the frames above
      // this one are gone, so its pending objects are the last ones.
      pending_.resize(top.firstPending);
      if (top.step != top.end) {
        const bool allWalked = top.step->allWalked;
        ++top.step;
        top.cutMarked = false;
        List(top, allWalked);
        continue;
      }
      state_[static_cast<std::size_t>(top.id)] = kDone;
      stack_.pop_back();
    }
  }

  // Every object reached, when asked for.
  std::vector<std::shared_ptr<void>>& Reached() { return reached_; }
  const std::vector<Cut>& Cuts() const { return cuts_; }

 private:
  static constexpr std::uint8_t kPending = 0;
  static constexpr std::uint8_t kOpen = 1;
  static constexpr std::uint8_t kDone = 2;

  using Share = std::shared_ptr<void> (*)(const void* holder, void* object);

  // An object a member on the path listed, to be walked after the ones before it.
  struct Pending {
    const ClassInfo* cls;
    void* object;
    Share share;
    const void* holder;
    std::int32_t id;
  };
  // One object on the path: the member being walked and where its pending
  // objects start in `pending_` (they follow the owning frame's own ones).
  struct Frame {
    const OwnershipPlan::Step* step;  // the next of the members the plan follows
    const OwnershipPlan::Step* end;
    void* object;
    Share share;  // how its owner holds it (null for the root)
    const void* holder;
    std::uint32_t firstPending;
    std::uint32_t next;
    std::int32_t id;
    bool cutMarked = false;
    const FieldBase* Field() const { return step[-1].field; }  // the member being walked
  };

  const OwnershipPlan::Class& ClassPlan(const ClassInfo& cls) {
    if (&cls != lastClass_) LookUp(cls);
    return *lastPlan_;
  }
  void LookUp(const ClassInfo& cls) {
    lastClass_ = &cls;
    lastPlan_ = plan_.Find(&cls);
    if (!lastPlan_) lastPlan_ = &Unplanned(cls);
  }

  // A class the plan does not know (a member's runtime class is always one):
  // every member that may own objects is walked.
  const OwnershipPlan::Class& Unplanned(const ClassInfo& cls) {
    for (const auto& [known, c] : unplanned_)
      if (known == &cls) return c;
    OwnershipPlan::Class& c = unplanned_.emplace_back(&cls, OwnershipPlan::Class{}).second;
    c.walked = true;
    for (const auto& f : cls.Fields()) {
      std::vector<const ClassInfo*> held;
      HeldClasses(f->Type(), held);
      if (!held.empty()) c.steps.push_back({f.get(), false});
    }
    return c;
  }

  void Push(const ClassInfo& cls, void* object, Share share, const void* holder, std::int32_t id) {
    const auto first = static_cast<std::uint32_t>(pending_.size());
    const std::vector<OwnershipPlan::Step>& steps = ClassPlan(cls).steps;
    stack_.push_back(
        Frame{steps.data(), steps.data() + steps.size(), object, share, holder, first, first, id});
  }

  // Lists the objects of the member now walked and keeps those to walk: an
  // object of a class the plan does not walk is dropped, one met before keeps
  // its state while the member is walked (one on the path stays open, one done
  // stays done) and is settled at once.
  void List(Frame& top, bool allWalked) {
    listed_.clear();
    top.Field()->AppendOwned(top.object, listed_);
    top.next = static_cast<std::uint32_t>(pending_.size());
    for (const OwnedObject& o : listed_) {
      if (!allWalked && !ClassPlan(*o.cls).walked) continue;
      auto [id, added] = ids_.Insert(o.object);
      if (added) {
        *id = static_cast<std::int32_t>(state_.size());
        state_.push_back(kPending);
      } else if (const std::uint8_t state = state_[static_cast<std::size_t>(*id)]; state != kPending) {
        if (state == kOpen) MarkCut(top);
        continue;
      }
      pending_.push_back(Pending{o.cls, o.object, o.share, o.holder, *id});
    }
  }

  // The member being walked refers back to an object on the path.
  void MarkCut(Frame& frame) {
    if (frame.cutMarked) return;
    cuts_.push_back(Cut{frame.Field(), frame.object,
                        frame.share ? frame.share(frame.holder, frame.object) : std::shared_ptr<void>()});
    frame.cutMarked = true;
  }

  const OwnershipPlan& plan_;
  const ClassInfo* root_;
  bool listReached_;
  std::vector<Frame> stack_;
  std::vector<OwnedObject> listed_;  // what the member now walked owns
  std::vector<Pending> pending_;     // the pending objects of every member on the path, in frame order
  AddressIndex ids_;                 // object -> its number, in the order they were met
  std::vector<std::uint8_t> state_;  // by number: pending, open or done
  std::vector<std::shared_ptr<void>> reached_;
  std::vector<Cut> cuts_;
  const ClassInfo* lastClass_ = nullptr;
  const OwnershipPlan::Class* lastPlan_ = nullptr;
  std::deque<std::pair<const ClassInfo*, OwnershipPlan::Class>> unplanned_;  // stays in place as it grows
};

}  // namespace

std::vector<std::shared_ptr<void>> OwnedObjects(const ClassInfo& cls, const void* root) {
  OwnershipWalk walk(cls, WalkKind::Every, true);
  walk.Run(const_cast<void*>(root));
  return std::move(walk.Reached());
}

int CutOwnershipCycles(const ClassInfo& cls, void* root) {
  OwnershipWalk walk(cls, WalkKind::Cycles, false);
  walk.Run(root);
  // Every cut's owner is kept alive until all cuts are made, so a cut that
  // frees part of the graph never leaves a later cut's owner dangling.
  for (const auto& cut : walk.Cuts()) cut.field->Zero(cut.owner);
  return static_cast<int>(walk.Cuts().size());
}

}  // namespace eng
