#pragma once
// Plays an animator controller on its object. Each frame (at the animation
// step, after the routines) every layer's state advances by the scaled frame
// time × Speed × the state's speed: transitions whose conditions hold fire,
// the clip's curves move the named child transforms, and the clip's events
// reach the components of this object that take them, each exactly once as
// its time passes, however large the step. A history of the calls made on it
// (plays, parameters, speed, events) is kept for tests.
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {

class Transform;

struct AnimatorStateInfo {
  int shortNameHash = 0;
  std::string name;
  float normalizedTime = 0;  // counts on past 1 for a looping clip
  float length = 0;          // seconds
  bool loop = false;
  bool IsName(std::string_view n) const { return AnimatorHash(n) == shortNameHash; }
};

struct AnimatorCall {
  long frame = 0;
  std::string what;  // "Play", "SetFloat", "SetInteger", "SetBool", "SetTrigger", "ResetTrigger",
                     // "SetSpeed", "Transition", "Event"
  std::string name;  // state, parameter or event function
  float value = 0;   // normalised time, parameter value, speed or event time
  int layer = 0;
};

class Animator : public Component {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  static constexpr std::size_t kHistoryLimit = 1024;

  AssetRef<AnimatorController> controller;

  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  // Switches the layer (-1: the first layer that has the state) to the state,
  // at normalizedTime; with the default, a state already playing keeps its
  // time and another starts from its beginning. An unknown state is logged.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Set until a transition uses it up (or ResetTrigger).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  float Speed() const { return speed_; }
  void SetSpeed(float speed);

  int LayerCount() const;
  bool HasState(int layer, int stateHash) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);

  // The last kHistoryLimit calls, oldest first.
  std::vector<AnimatorCall> History() const;
  // The calls of one kind ("Play", "Event", ...), oldest first.
  std::vector<AnimatorCall> Calls(std::string_view what) const;
  void ClearHistory() {
    history_.clear();
    historyStart_ = 0;
  }

  // One animation step of dt seconds (the frame loop calls it).
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = -1;
    float time = 0;     // seconds into the state
    bool fresh = true;  // events at the state's start time are still due
  };
  struct Binding {
    Ref<Transform> target;
    bool resolved = false;
  };
  friend class AnimatorSystem;

  void Record(const char* what, std::string_view name, float value, int layer = 0);
  void EnsureLayers();
  void Enter(int layer, int state, float seconds);
  bool TryTransitions(int layer);
  bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
  void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
  const AnimatorState* StateOf(int layer) const;
  AssetRef<AnimationClip> ClipOf(const AnimatorState& s) const;
  float StateSpeed(const AnimatorState& s) const;
  void FireEvents(int layer, const AnimationClip& clip, float from, float to, bool includeFrom);
  void Dispatch(const AnimationEvent& e);
  void ApplyCurves(const AnimationClip& clip, float time);
  float Parameter(const std::string& name) const;
  void SetParameter(const char* what, const std::string& name, float value, AnimatorParameterType type);
  // Logs a warning once per animator and text.
  void Warn(const std::string& message);

  std::vector<LayerState> layers_;
  std::map<std::string, float> parameters_;
  std::map<const AnimationClip*, std::vector<Binding>> bindings_;
  std::vector<std::string> warned_;
  // A ring of the last calls: once full, the oldest entry (at historyStart_)
  // is written over, so that recording reuses its memory.
  std::vector<AnimatorCall> history_;
  std::size_t historyStart_ = 0;
  // The memory of the events fired and of their receivers, kept for the
  // next step (a step started inside a step makes its own).
  std::vector<AnimationEvent> firing_;
  std::vector<Ref<Component>> receivers_;
  float speed_ = 1;
  long serial_ = 0;  // changes whenever a layer switches state
  int systemIndex_ = -1;
  bool wasDisabled_ = false;
};

}  // namespace eng
