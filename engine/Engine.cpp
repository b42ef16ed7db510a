/*
 * Builds the engine's services, runs them in a fixed order once per Step, and takes them down
 * again. Engines can nest: each remembers the one that was current before it and hands the place
 * back when destroyed. Systems added with AddSystem run in the order of adding within their stage.
 * A quit asked for during a frame waits until the end of Step, and once it is done Step does
 * nothing.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/EngineParts.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Service.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/random/EngineRandom.h"
#include "engine/random/SeedSource.h"
#include "engine/res/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Paths.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenEngine.h"

namespace eng {
namespace {
ProcessStatic<Engine*> current{nullptr};
}  // namespace

Engine::Engine(EngineConfig cfg)
    : cfg_(std::move(cfg)),
      paths_(std::make_unique<eng::Paths>()),
      clock_(std::make_unique<FrameClock>()),
      wall_(std::make_unique<WallClock>()),
      seeds_(std::make_unique<SeedSource>(cfg_.seed)),
      random_(std::make_unique<EngineRandom>(cfg_.seed)),
      mainThread_(std::make_unique<MainThreadQueue>()),
      resources_(std::make_unique<eng::Resources>(cfg_.contentDir / "resources")) {
  // Saved before it is overwritten, since the destructor restores it. From here Current() returns
  // this engine, although the services made further down are still null.
  previous_ = *current;
  current = this;
  paths_->dataDir = cfg_.dataDir;
  paths_->contentDir = cfg_.contentDir;
  // Without the test an empty content folder would give the relative path "streaming".
  paths_->streamingDir = cfg_.contentDir.empty() ? std::filesystem::path{} : cfg_.contentDir / "streaming";
  if (!paths_->dataDir.empty()) {
    std::error_code ec;
    // The error_code form reports a failure here, so it is logged and construction goes on.
    std::filesystem::create_directories(paths_->dataDir, ec);
    if (ec) Log::Error("Cannot create the data folder " + paths_->dataDir.string() + ": " + ec.message());
  }
  if (cfg_.manualWallClock) {
    wall_->SetManual(cfg_.wallStart);
    wall_->SetFollowFrames(cfg_.wallFollowsFrames);
  }
  if (!cfg_.developmentBuild) Log::SetMinimumLevel(LogLevel::Error);
  clock_->SetFixedDeltaTime(cfg_.fixedDeltaTime);
  prefs_ = paths_->dataDir.empty()
               ? std::make_unique<KeyValueStore>()
               : std::make_unique<KeyValueStore>(paths_->dataDir / KeyValueStore::DefaultFileName);
  // The order matters: the scheduler takes the clock, and the scene manager takes the scheduler.
  routines_ = std::make_unique<RoutineScheduler>(*clock_);
  tweens_ = std::make_unique<TweenEngine>();
  // The same frame counter that Step passes to the tween update, so both agree on the current
  // frame.
  tweens_->SetFrameSource([this] { return clock_->FrameCount(); });
  scenes_ = std::make_unique<SceneManager>(*routines_);
  // The device: stamped by this clock, its input step at step 6 and its SDK
  // and web answers at step 10, its pause and quit requests handled here.
  device_ = std::make_unique<DeviceServices>(cfg_.device, [this] {
    return FrameStamp{clock_->FrameCount(), clock_->Now(), clock_->UnscaledNow()};
  });
  AddSystem(FrameStage::Input, [this] { device_->InputStep(); });
  AddSystem(FrameStage::Animation, [this] { device_->DeviceStep(); });
  device_->App().SetPauseHandler([this](bool paused) { SetPaused(paused); });
  device_->App().SetQuitHandler([this] { Quit(); });
  InstallServices();
  // Physics, animators, particles and world presses, after the device.
  parts_ = std::make_unique<EngineParts>(*this);
}

// Scenes go first, while every service still exists for their components. The parts must be
// released here by hand: their destructor calls RemoveSystem, and systems_, declared after parts_,
// would already be gone if the members were left to clean up by themselves.
Engine::~Engine() {
  scenes_->TeardownAll();
  parts_.reset();
  routines_->StopAll();
  tweens_->Clear();
  mainThread_->Clear();
  device_.reset();
  scenes_.reset();
  tweens_.reset();
  routines_.reset();
  prefs_.reset();
  current = previous_;
  Engine* keep = previous_;
  // current is itself a process static, so it is set once more after this reset.
  ProcessStatics::ResetAll();
  // The outer engine (if any) stays current, with its services.
  current = keep;
  // This engine's constructor pointed the service slots at its own objects; the outer engine has
  // to put its own back.
  if (keep) keep->InstallServices();
}

void Engine::InstallServices() {
  Service<FrameClock>::Install(clock_.get());
  Service<WallClock>::Install(wall_.get());
  Service<SeedSource>::Install(seeds_.get());
  Service<EngineRandom>::Install(random_.get());
  Service<KeyValueStore>::Install(prefs_.get());
  Service<RoutineScheduler>::Install(routines_.get());
  Service<TweenEngine>::Install(tweens_.get());
  Service<SceneManager>::Install(scenes_.get());
  device_->InstallServices();
}

Engine& Engine::Current() {
  Engine* e = *current;
  if (!e) throw std::logic_error("No engine is running");
  return *e;
}

bool Engine::HasCurrent() {
  return *current != nullptr;
}

int Engine::AddSystem(FrameStage stage, std::function<void()> fn) {
  // Ids start at 1 and grow, so an id of -1 matches no system.
  systems_.push_back({++nextSystemId_, stage, std::move(fn)});
  return nextSystemId_;
}

void Engine::RemoveSystem(int id) {
  // Only the callback is emptied; the entry stays until the end of Step, so a system may remove
  // itself or another while RunSystems is walking the list. An unknown id changes nothing.
  for (auto& s : systems_)
    if (s.id == id) s.fn = nullptr;
}

template <class F>
void Engine::Guarded(const char* what, F&& f) {
  // The frame goes on whatever a step lets escape.
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Exception(std::string(what) + ": unknown exception");
  }
}

void Engine::RunSystems(FrameStage stage) {
  // Index loop: a system may add another (it runs from the next frame).
  const std::size_t n = systems_.size();
  // The count is taken anew for each stage, so a system added during Input for the Animation stage
  // already runs in the same frame.
  for (std::size_t i = 0; i < n; ++i) {
    if (systems_[i].stage != stage || !systems_[i].fn) continue;
    // Run from a copy: the callback may add a system, which can reallocate the list, or remove
    // itself, which empties the stored function.
    auto fn = systems_[i].fn;
    Guarded("Engine system", fn);
  }
}

void Engine::Step(float dt) {
  if (quit_) return;
  inFrame_ = true;
  Lifecycle& life = scenes_->Life();
  // Objects destroyed during the frame are released when it ends.
  Lifecycle::ReleaseGuard releases(life);
  // 1. Clock.
  clock_->Advance(dt);
  // Takes the unscaled delta, so slowing or stopping game time does not affect the wall clock.
  wall_->OnFrame(clock_->UnscaledDeltaTime());
  Log::SetFrame(clock_->FrameCount());
  // 2. Main-thread queue.
  mainThread_->Drain();
  // 3. Scene switch (also closes scene build scopes left open).
  scenes_->ProcessSwitch();
  // 4. Start pass.
  life.StartPass();
  // 5. Fixed steps, each followed by physics.
  while (clock_->BeginFixedStep()) {
    // May run several times in one frame or not at all, so a Physics system must not count on one
    // call per frame.
    life.FixedUpdate();
    RunSystems(FrameStage::Physics);
    clock_->EndFixedStep();
  }
  // 6. Input.
  RunSystems(FrameStage::Input);
  // 7. Per-frame steps.
  life.Update();
  // 8. Tweens and delayed calls.
  Guarded("Tweens", [this] {
    tweens_->Update(clock_->DeltaTime(), clock_->UnscaledDeltaTime(), clock_->FrameCount());
  });
  // 9. Routines.
  Guarded("Routines", [this] { routines_->Update(); });
  // 10. Animators, particle systems, audio.
  RunSystems(FrameStage::Animation);
  // 11. Late steps.
  life.LateUpdate();
  // 12. Deferred destruction.
  life.ProcessDestroyed();
  RunSystems(FrameStage::EndOfFrame);
  // Removed systems are erased here because no RunSystems loop is walking the list at this point.
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const System& s) { return !s.fn; }),
                 systems_.end());
  inFrame_ = false;
  // Still inside the scope of the release guard, so objects torn down by the quit are covered by
  // it too.
  if (quitRequested_) DoQuit();
}

void Engine::SetPaused(bool paused) {
  // Set before the broadcast, so a component that asks IsPaused in its handler gets the new state.
  // Step does not test this flag.
  paused_ = paused;
  scenes_->Life().BroadcastPause(scenes_->AllObjects(), paused);
}

void Engine::Quit() {
  if (quit_) return;
  quitRequested_ = true;
  if (!inFrame_) DoQuit();
}

void Engine::DoQuit() {
  if (quit_) return;
  // Set before the broadcast, so a component that calls Quit from its quit handler returns at once
  // instead of starting a second shutdown.
  quit_ = true;
  scenes_->Life().BroadcastQuit(scenes_->AllObjects());
  scenes_->TeardownAll();
  // Saved last, to include what components write while quitting or being torn down.
  prefs_->Save();
}

}  // namespace eng
