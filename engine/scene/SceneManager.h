#pragma once
// Scenes by name and build index, each with a builder; the active scene; the
// persistent pseudo-scene that keeps objects across loads; scene switches at
// step 3 of the frame loop, including loads in the background whose
// activation is held back.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace eng {

class RoutineScheduler;

// A scene load in progress. progress reaches 0.9 one frame after the request
// and stays there until allowActivation is true; the switch then happens at
// the next scene-switch step, isDone becomes true and `completed` is raised.
struct AsyncLoad {
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
  Event<> completed;
};
using AsyncLoadRef = std::shared_ptr<AsyncLoad>;

class SceneManager {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  explicit SceneManager(RoutineScheduler& routines);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Registers a scene that LoadScene can build; build indices are the order
  // of registration unless given.
  void Register(std::string name, SceneBuilder builder, int buildIndex = -1);
  bool IsRegistered(std::string_view name) const;
  std::vector<std::string> RegisteredNames() const;
  int SceneCountInBuild() const { return static_cast<int>(registry_.size()); }

  // Replaces the loaded scenes (except the persistent one) with this scene
  // at the next scene-switch step. Unknown names are logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  AsyncLoadRef LoadSceneAsync(std::string_view name);
  AsyncLoadRef LoadSceneAsync(int buildIndex);

  // A new empty scene made at run time, added to the loaded scenes and made
  // active. With openBuild it starts inside a build scope (see Scene::FinishBuild).
  Scene& CreateScene(std::string name, bool openBuild = false);
  // Tears the scene down at once (disable and destroy steps).
  void UnloadScene(Scene& scene);

  Scene& ActiveScene();
  void SetActiveScene(Scene& scene);
  Scene* FindScene(std::string_view name) const;
  // Loaded scenes in load order, the persistent one first when it holds objects.
  std::vector<Scene*> LoadedScenes() const;
  Scene& Persistent() { return *persistent_; }

  // Moves the object's hierarchy into the persistent scene.
  void DontDestroyOnLoad(SceneObject& object);

  Lifecycle& Life() { return life_; }

  // Step 3 of the frame loop: closes open build scopes and performs a pending
  // scene switch whose activation is allowed.
  void ProcessSwitch();
  // Tears down every scene, the persistent one too (engine shutdown).
  void TeardownAll();

  // Every object of every loaded scene, persistent scene included.
  std::vector<SceneObject*> AllObjects() const;

  void MoveToScene(SceneObject& root, Scene& target);

  // The cameras whose enable step ran and whose disable step has not (the
  // main camera's look-up walks these instead of every object).
  std::vector<Ref<Component>>& LiveCameras() { return liveCameras_; }

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  struct Pending {
    const Entry* entry;
    AsyncLoadRef load;
    bool firstFrameDone = false;
  };
  const Entry* Lookup(std::string_view name) const;
  const Entry* Lookup(int buildIndex) const;
  AsyncLoadRef Request(const Entry* entry, bool async);
  void Switch(const Entry& entry);

  RoutineScheduler& routines_;
  Lifecycle life_;
  std::vector<Ref<Component>> liveCameras_;
  std::vector<Entry> registry_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace eng
