#pragma once
// A particle system in the world, as counts only: after Play it emits at
// emissionRate for `duration` seconds (again and again when looping), each
// particle lives startLifetime seconds, and once emission is over (the
// duration ran out or Stop) and the last particle died it has finished: the
// "all particles finished" event is raised and the stop action runs (with
// Callback, the components of the object that take it are told). A
// non-looping system so finishes duration + lifetime after Play. Its calls
// are kept in a history for tests.
#include <string>
#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Components beside a system whose stop action is Callback.
class ParticleStopHandler {
 public:
  virtual ~ParticleStopHandler() = default;
  virtual void OnParticleSystemStopped() = 0;
};

struct ParticleCall {
  long frame = 0;
  std::string what;  // "Play", "Stop", "Clear", "Emit", "Finished"
  Vec3 position;     // where the system was
  int count = 0;     // particles alive at the call (Emit: particles asked for)
};

class ParticleSystem : public Component {
 public:
  static constexpr std::size_t kHistoryLimit = 1024;

  float duration = 5;
  bool loop = true;
  float startLifetime = 5;
  float emissionRate = 10;  // particles per second while emitting
  int maxParticles = 1000;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  ParticleStopAction stopAction = ParticleStopAction::None;

  SceneEvent<> OnAllParticlesFinished;

  // Starts emitting from the beginning unless already playing; with children,
  // the systems below it too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes the living particles.
  void Clear(bool withChildren = true);
  // Adds particles at once.
  void Emit(int count);

  // From Play until Stop or its own finish.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  // Emitting or with particles alive.
  bool IsAlive() const { return emitting_ || !ages_.empty(); }
  int ParticleCount() const { return static_cast<int>(ages_.size()); }
  // Seconds into the current emission cycle.
  float Time() const { return time_; }
  Vec3 Position() const;

  const std::vector<ParticleCall>& History() const { return history_; }
  std::vector<ParticleCall> Calls(const std::string& what) const;

  // One step of the scaled and unscaled frame times (the frame loop calls it).
  void Advance(float dt, float unscaledDt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleSystems;
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void Record(const char* what, int count);
  void AddParticles(int n);
  void Finish();

  std::vector<float> ages_;
  std::vector<ParticleCall> history_;
  float time_ = 0;
  float pending_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool finishDue_ = false;  // played since the last finish
  int systemIndex_ = -1;
};

}  // namespace eng
