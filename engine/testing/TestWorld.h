#pragma once
// A fresh simulated process for one test: an Engine with manual clocks, seed 1,
// a fresh temporary data folder (removed at the end), log capture and frames
// of 1/64 s.
//
//   eng::testing::TestWorld w;
//   BuildThings(w.NewScene());
//   w.Frames(1);          // creation, enable and start steps
//   w.Seconds(10);
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Haptics.h"
#include "engine/drive/FrameDriver.h"
#include "engine/log/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/UiSnapshot.h"

namespace eng::testing {

struct TestWorldOptions {
  std::uint64_t seed = 1;
  float dt = 1.0f / 64;
  DateTime wallStart = DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc);
  bool wallFollowsFrames = true;
  // Defaults to the repository's content folder.
  std::filesystem::path contentDir;
  bool developmentBuild = true;
};

class TestWorld {
 public:
  TestWorld();
  explicit TestWorld(TestWorldOptions options);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  eng::Engine& Engine() { return *engine_; }
  FrameDriver& Driver() { return driver_; }

  void Frames(int n = 1) { driver_.Frames(n); }
  void Frames(int n, float dt) { driver_.Frames(n, dt); }
  void Seconds(double s) { driver_.Seconds(s); }
  bool Until(const std::function<bool()>& pred, double maxSeconds = 60) {
    return driver_.Until(pred, maxSeconds);
  }

  // Quits the game (quit steps, scenes torn down, key-value store saved) and
  // starts a new engine on the same data folder, the wall clock moved on by
  // advanceWallSeconds. Process-wide statics start over.
  void Restart(double advanceWallSeconds = 0);

  // A new empty scene, made active, inside a build scope that closes at the
  // next frame (or Scene::FinishBuild()).
  Scene& NewScene(std::string name = "Test");

  // The object at "Root/Child/..." in any loaded scene (inactive ones too), or
  // its component T; null when missing.
  template <class T = SceneObject>
  T* Find(std::string_view path) const {
    for (Scene* s : engine_->Scenes().LoadedScenes())
      if (SceneObject* o = s->Find(path)) return Pick<T>(o);
    return nullptr;
  }
  // Relative to `root`: "Panel/Button".
  template <class T = SceneObject>
  T* Find(SceneObject& root, std::string_view path) const {
    Transform* t = root.GetTransform().Find(path);
    return t ? Pick<T>(&t->Owner()) : nullptr;
  }
  // Every component T of the loaded scenes in creation order.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = true) const {
    return FindObjectsOfType<T>(includeInactive);
  }

  DeviceServices& Device() { return engine_->Device(); }
  // What is on screen (the interactive mode's listing), for assertions and failure messages.
  UiSnapshot Snapshot() const { return UiSnapshot::Take(engine_->Scenes()); }
  eng::Sdks& Sdk() { return engine_->Device().Sdks(); }
  AudioLog& Audio() { return engine_->Device().Audio(); }
  eng::Haptics& Haptics() { return engine_->Device().Haptics(); }
  LogCapture& Logs() { return logs_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }
  bool DataFileExists(const std::string& name) const;

 private:
  EngineConfig MakeConfig(DateTime wallStart) const;
  template <class T>
  static T* Pick(SceneObject* o) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return o;
    } else {
      return o->GetComponent<T>();
    }
  }

  TestWorldOptions options_;
  std::filesystem::path dataDir_;
  LogCapture logs_;
  std::unique_ptr<eng::Engine> engine_;
  FrameDriver driver_;
};

}  // namespace eng::testing
