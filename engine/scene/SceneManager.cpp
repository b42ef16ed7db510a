/*
 * Keeps the registry of scene builders, the loaded scenes and the queue of pending loads. Load
 * calls only add to the queue; ProcessSwitch later picks an entry whose activation is allowed, and
 * Switch unloads the old scenes and builds the new one inside a build scope. The persistent scene
 * is held apart from the scene list, so switches leave it alone and only TeardownAll empties it.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace eng {

SceneManager::SceneManager(RoutineScheduler& routines)
    : routines_(routines),
      life_(routines),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() {
  TeardownAll();
}

void SceneManager::Register(std::string name, SceneBuilder builder, int buildIndex) {
  if (buildIndex < 0) buildIndex = static_cast<int>(registry_.size());
  for (auto& e : registry_) {
    if (e.name == name) {
      e.builder = std::move(builder);
      e.buildIndex = buildIndex;
      return;
    }
  }
  registry_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return Lookup(name) != nullptr;
}

std::vector<std::string> SceneManager::RegisteredNames() const {
  std::vector<const Entry*> sorted;
  for (const auto& e : registry_) sorted.push_back(&e);
  // The stable sort keeps registration order among entries that share a build index.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Entry* a, const Entry* b) { return a->buildIndex < b->buildIndex; });
  std::vector<std::string> out;
  for (const Entry* e : sorted) out.push_back(e->name);
  return out;
}

const SceneManager::Entry* SceneManager::Lookup(std::string_view name) const {
  for (const auto& e : registry_)
    if (e.name == name) return &e;
  return nullptr;
}

const SceneManager::Entry* SceneManager::Lookup(int buildIndex) const {
  for (const auto& e : registry_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

AsyncLoadRef SceneManager::Request(const Entry* entry, bool async) {
  auto load = std::make_shared<AsyncLoad>();
  if (!entry) {
    Log::Error("Scene couldn't be loaded because it has not been added to the build settings.");
    // The caller gets a finished handle rather than null, so code polling isDone does not wait
    // forever. The completed event is not raised.
    load->isDone = true;
    load->progress = 1;
    return load;
  }
  load->allowActivation = true;
  // A synchronous load is queued with its first frame already marked done, which skips the
  // first-pass block in ProcessSwitch.
  pending_.push_back({entry, load, !async});
  return load;
}

void SceneManager::LoadScene(std::string_view name) {
  Request(Lookup(name), false);
}
void SceneManager::LoadScene(int buildIndex) {
  Request(Lookup(buildIndex), false);
}
AsyncLoadRef SceneManager::LoadSceneAsync(std::string_view name) {
  return Request(Lookup(name), true);
}
AsyncLoadRef SceneManager::LoadSceneAsync(int buildIndex) {
  return Request(Lookup(buildIndex), true);
}

Scene& SceneManager::CreateScene(std::string name, bool openBuild) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), -1));
  SceneChanges::Note();
  Scene& s = *scenes_.back();
  active_ = &s;
  if (openBuild) {
    // The flag makes this scene responsible for closing the scope, through FinishBuild,
    // UnloadScene or the next ProcessSwitch.
    s.openBuild_ = true;
    life_.BeginBuild();
  }
  return s;
}

void SceneManager::UnloadScene(Scene& scene) {
  if (&scene == persistent_.get()) return;
  // Closes a scope left open by CreateScene, since the build depth is shared by all scenes and
  // would otherwise stay raised after this one is gone.
  scene.FinishBuild();
  life_.DestroyNow(scene.RootObjects());
  scene.loaded_ = false;
  // Searched only after the destroy hooks have run, because a hook that creates a scene could
  // invalidate an earlier iterator.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Keeps the scene alive until the function returns, so the reference passed in and the
  // comparison with active_ stay valid.
  std::unique_ptr<Scene> hold = std::move(*it);
  scenes_.erase(it);
  SceneChanges::Note();
  if (active_ == hold.get()) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
}

Scene& SceneManager::ActiveScene() {
  // Created on demand, so callers get a usable scene even before the first load or after the last
  // unload.
  if (!active_) CreateScene("Untitled");
  return *active_;
}

void SceneManager::SetActiveScene(Scene& scene) {
  active_ = &scene;
}

Scene* SceneManager::FindScene(std::string_view name) const {
  // Ordinary scenes are checked first and win over the persistent one if the names are equal.
  for (const auto& s : scenes_)
    if (s->Name() == name) return s.get();
  if (persistent_->Name() == name) return persistent_.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  if (!persistent_->objects_.empty()) out.push_back(persistent_.get());
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

std::vector<SceneObject*> SceneManager::AllObjects() const {
  std::vector<SceneObject*> out;
  for (Scene* s : LoadedScenes())
    for (const auto& o : s->objects_) out.push_back(o.get());
  return out;
}

void SceneManager::MoveToScene(SceneObject& root, Scene& target) {
  Scene& from = root.OwnerScene();
  if (&from == &target) return;
  for (SceneObject* o : root.Subtree(true)) {
    auto& v = from.objects_;
    auto it = std::find_if(v.begin(), v.end(), [o](const auto& p) { return p.get() == o; });
    if (it == v.end()) continue;
    // Ownership moves between the two lists and scene_ is updated with it; the two must agree,
    // because destruction and child creation find their scene through the object.
    target.objects_.push_back(std::move(*it));
    v.erase(it);
    SceneChanges::Note();
    o->scene_ = &target;
  }
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
  Transform& root = object.GetTransform().Root();
  if (&root != &object.GetTransform())
    Log::Warning(
        "DontDestroyOnLoad only works for root objects; keeping the root of \"" + object.Name() + "\".",
        &object);
  // The whole tree moves from its root, so parent and children stay in the same scene.
  MoveToScene(root.Owner(), *persistent_);
}

void SceneManager::ProcessSwitch() {
  for (const auto& s : scenes_) s->FinishBuild();
  if (pending_.empty()) return;
  // Only the most recent request replaces the scenes; earlier ones complete with it.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    Pending& p = pending_[i];
    // First pass of an asynchronous load. Progress goes to 0.9, and if activation is allowed the
    // code falls through and switches in this same pass.
    if (!p.firstFrameDone) {
      p.firstFrameDone = true;
      p.load->progress = 0.9f;
      if (!p.load->allowActivation) continue;
    }
    if (p.load->progress < 0.9f) p.load->progress = 0.9f;
    // A held-back load stays in the queue without blocking the ones after it.
    if (!p.load->allowActivation) continue;
    // Copied because p refers into pending_: the erase shifts the elements, and hooks run by
    // Switch may request loads and grow the vector.
    Pending done = p;
    pending_.erase(pending_.begin() + static_cast<long>(i));
    Switch(*done.entry);
    done.load->progress = 1.0f;
    done.load->isDone = true;
    // Raised last, so listeners find the new scene built, its creation and enable steps run, and
    // isDone set.
    done.load->completed.Raise();
    return;  // one switch per frame
  }
}

void SceneManager::Switch(const Entry& entry) {
  // Old scenes: disable and destroy steps.
  while (!scenes_.empty()) UnloadScene(*scenes_.front());
  scenes_.push_back(std::make_unique<Scene>(*this, entry.name, entry.buildIndex));
  SceneChanges::Note();
  Scene& s = *scenes_.back();
  // Made active before the builder runs, so a parentless Instantiate inside it lands in the new
  // scene.
  active_ = &s;
  life_.BeginBuild();
  try {
    if (entry.builder) entry.builder(s);
  } catch (const std::exception& e) {
    // A failed build is logged and not passed on; what was built so far stays as the active scene,
    // and its hooks run at EndBuild.
    Log::Exception("Building scene \"" + entry.name + "\" failed: " + e.what());
  }
  life_.EndBuild();
}

void SceneManager::TeardownAll() {
  // Dropped first so that no queued load outlives the teardown.
  pending_.clear();
  while (!scenes_.empty()) UnloadScene(*scenes_.back());
  // UnloadScene refuses the persistent scene, so its objects are destroyed directly, after those
  // of the ordinary scenes.
  life_.DestroyNow(persistent_->RootObjects());
  active_ = nullptr;
}

}  // namespace eng
