#pragma once
// The lifecycle bookkeeping of components: build scopes, creation/enable/
// disable steps, the start queue, the per-frame lists and deferred
// destruction. Owned by the SceneManager; the frame loop in Engine drives it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class RoutineScheduler;
class SceneObject;

class Lifecycle {
 public:
  explicit Lifecycle(RoutineScheduler& routines);

  // Build scopes nest; when the outermost one closes, the creation and
  // enable steps of every component added inside run in creation order.
  void BeginBuild();
  void EndBuild();
  bool InBuild() const { return buildDepth_ > 0; }

  // SceneObject / Component notifications.
  void ComponentAdded(Component& c);
  void ObjectActivated(SceneObject& root);
  void ObjectDeactivating(SceneObject& root);
  void EnabledChanged(Component& c);

  // Frame steps.
  void StartPass();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  // Step 12: disable and destroy steps of everything destroyed this frame, then release.
  void ProcessDestroyed();

  void QueueDestroy(SceneObject& o);
  void QueueDestroy(Component& c);
  bool HasPendingDestroy() const { return !destroyQueue_.empty(); }
  // Destroys these objects (with their subtrees) at once: scene unload and teardown.
  void DestroyNow(const std::vector<SceneObject*>& roots);

  void BroadcastPause(const std::vector<SceneObject*>& objects, bool paused);
  void BroadcastQuit(const std::vector<SceneObject*>& objects);

  std::size_t UpdateListSize() const { return updates_.size(); }
  std::size_t PendingStartCount() const { return startQueue_.size(); }

  // While a guard lives, destroyed objects keep their memory (they are already
  // dead and out of every list walk) and are released when the last guard
  // ends: no walk over components, routine or hook on the stack can meet freed memory.
  struct ReleaseGuard {
    explicit ReleaseGuard(Lifecycle& l);
    ~ReleaseGuard();
    ReleaseGuard(const ReleaseGuard&) = delete;
    ReleaseGuard& operator=(const ReleaseGuard&) = delete;
    Lifecycle& life;
  };

  // Calls a hook; an escaping exception is logged with the component's name.
  template <class F>
  static void Call(Component& c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogHookException(c, hook, e.what());
    } catch (...) {
      LogHookException(c, hook, "unknown exception");
    }
  }
  static void LogHookException(Component& c, const char* hook, const char* what);

 private:
  void CreateAndEnable(Component& c);
  void QueueStart(Component& c);
  void Disable(Component& c);
  void MergeAdded();
  void PurgeDead();
  static void Insert(std::vector<Component*>& list, Component* c);
  template <class F>
  void Tick(std::vector<Component*>& list, const char* hook, F&& call);

  RoutineScheduler& routines_;
  int iterating_ = 0;
  std::vector<std::shared_ptr<Object>> graveyard_;  // released when no list walk is running
  int buildDepth_ = 0;
  long nextSeq_ = 0;
  std::vector<Component*> pendingCreate_;  // added inside a build scope
  std::vector<Component*> startQueue_;
  std::vector<Component*> updates_, fixedUpdates_, lateUpdates_;
  std::vector<Component*> added_;  // waiting to join the per-frame lists
  std::vector<std::weak_ptr<Object>> destroyQueue_;
  bool purgeNeeded_ = false;
  // The memory of the (de)activation walks' lists, kept for the next walk.
  std::vector<SceneObject*> walkObjects_;
  std::vector<std::shared_ptr<Component>> walkComponents_;
};

}  // namespace eng
