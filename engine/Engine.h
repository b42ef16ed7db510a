#pragma once
// The engine context: one per simulated process (tests make one per test).
// It owns every service, runs the frame loop and, when destroyed, tears the
// scenes down and resets every process-wide static.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/DeviceConfig.h"
#include "engine/time/DateTime.h"

namespace eng {

class DeviceServices;
class EngineParts;
class EngineRandom;
class FrameClock;
class KeyValueStore;
class MainThreadQueue;
class Resources;
class RoutineScheduler;
class SceneManager;
class SeedSource;
class TweenEngine;
class WallClock;
struct Paths;

struct EngineConfig {
  std::filesystem::path dataDir;     // persistent data folder (created when missing)
  std::filesystem::path contentDir;  // the game's content folder (resources, streaming assets)
  std::uint64_t seed = 1;
  bool manualWallClock = false;  // tests: the wall clock only moves when told to
  DateTime wallStart;            // manual wall clock start (UTC)
  bool wallFollowsFrames = false;
  float fixedDeltaTime = 0.02f;
  bool developmentBuild = true;  // release builds log errors and exceptions only
  DeviceConfig device;           // screen, platform, system language of the simulated device
};

// Points of the frame loop where engine systems built on top of the core
// (physics, input, animators and audio) plug in.
enum class FrameStage {
  Physics,     // step 5, after each fixed step's OnFixedUpdate
  Input,       // step 6
  Animation,   // step 10: animators, particle systems, audio sources
  EndOfFrame,  // after deferred destruction
};

class Engine {
 public:
  explicit Engine(EngineConfig cfg = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this (simulated) process; throws std::logic_error without one.
  static Engine& Current();
  static bool HasCurrent();

  // The services, each declared in its own header (include what you use):
  // engine/time/FrameClock.h, engine/time/WallClock.h, engine/random/EngineRandom.h,
  // engine/random/SeedSource.h, engine/storage/KeyValueStore.h, engine/res/Resources.h,
  // engine/storage/Paths.h, engine/scene/SceneManager.h, engine/tween/TweenEngine.h,
  // engine/routine/RoutineScheduler.h, engine/core/MainThreadQueue.h and
  // engine/platform/DeviceServices.h.
  const EngineConfig& Config() const { return cfg_; }
  FrameClock& Clock() { return *clock_; }
  WallClock& Wall() { return *wall_; }
  EngineRandom& Random() { return *random_; }
  SeedSource& Seeds() { return *seeds_; }
  KeyValueStore& Prefs() { return *prefs_; }
  eng::Resources& Resources() { return *resources_; }
  const eng::Paths& Paths() const { return *paths_; }
  SceneManager& Scenes() { return *scenes_; }
  TweenEngine& Tweens() { return *tweens_; }
  RoutineScheduler& Routines() { return *routines_; }
  MainThreadQueue& MainThread() { return *mainThread_; }
  // Screen, input, audio and haptics recorders, SDKs, web client, application state.
  DeviceServices& Device() { return *device_; }
  // Physics, animators, particle systems and presses on world objects.
  EngineParts& Parts() { return *parts_; }

  // One frame in the documented order:
  //  1 clock  2 main-thread queue  3 scene switch  4 start pass  5 fixed steps
  //  (+ physics)  6 input  7 OnUpdate  8 tweens and delayed calls  9 routines
  //  10 animators/audio  11 OnLateUpdate  12 deferred destruction.
  void Step(float dt);

  // Engine systems: a callback at a stage of every frame. Returns an id for RemoveSystem.
  int AddSystem(FrameStage stage, std::function<void()> fn);
  void RemoveSystem(int id);

  // OnAppPause on every active component.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  // Ends the run after the current frame (at once outside a frame): OnAppQuit
  // on all components, every scene torn down, the key-value store saved.
  void Quit();
  bool HasQuit() const { return quit_; }
  bool QuitRequested() const { return quitRequested_; }
  bool InFrame() const { return inFrame_; }

 private:
  void RunSystems(FrameStage stage);
  template <class F>
  static void Guarded(const char* what, F&& f);
  void DoQuit();
  // Puts this engine's services (and its device's) where the facades find them.
  void InstallServices();

  EngineConfig cfg_;
  std::unique_ptr<eng::Paths> paths_;
  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<WallClock> wall_;
  std::unique_ptr<SeedSource> seeds_;
  std::unique_ptr<EngineRandom> random_;
  std::unique_ptr<MainThreadQueue> mainThread_;
  std::unique_ptr<eng::Resources> resources_;
  std::unique_ptr<KeyValueStore> prefs_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenEngine> tweens_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<DeviceServices> device_;
  std::unique_ptr<EngineParts> parts_;
  struct System {
    int id;
    FrameStage stage;
    std::function<void()> fn;
  };
  std::vector<System> systems_;
  int nextSystemId_ = 0;
  Engine* previous_ = nullptr;
  bool paused_ = false;
  bool quit_ = false;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

}  // namespace eng
