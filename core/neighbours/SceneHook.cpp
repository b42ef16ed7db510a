/*
 * Keeps the process-wide list of seams behind one mutex, which enlisting, delisting and reading
 * all take.
 */
#include "core/neighbours/SceneHook.h"

#include <algorithm>
#include <mutex>

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<const SceneSeam*> seams;
};

// Built at the first enlisting, so it outlives every static hook.
Registry& Seams() {
  static Registry registry;
  return registry;
}

}  // namespace

// Returns a copy, so the lock ends here; the pointers hold only while their seams live.
std::vector<const SceneSeam*> SceneSeam::All() {
  Registry& r = Seams();
  std::lock_guard lock(r.mutex);
  return r.seams;
}

void SceneSeam::Enlist() const {
  Registry& r = Seams();
  std::lock_guard lock(r.mutex);
  r.seams.push_back(this);
}

void SceneSeam::Delist() const {
  Registry& r = Seams();
  std::lock_guard lock(r.mutex);
  r.seams.erase(std::remove(r.seams.begin(), r.seams.end(), this), r.seams.end());
}
