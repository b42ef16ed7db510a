/*
 * Runs the state machine layer by layer: a step takes at most one transition per layer, moves the
 * state's time on, dispatches the clip's events that fall in the span just covered, and last
 * writes the clip's curves to the transforms. Playback state lives in layers_, which EnsureLayers
 * sizes to the controller before Play, Advance or a state query reads it. Switches of state go
 * through Enter, whose serial_ count tells a running event loop that its state is over. Event
 * receivers may call back into the animator mid-step, so the step looks its state up again after
 * them.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Borrowed.h"
#include "engine/log/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Bounds the passes over a looping clip whose events one step replays, since a large dt on a very
// short clip would otherwise loop for very long. Earlier passes are skipped, and their events with
// them.
constexpr long kMaxLoopsPerStep = 10000;

// The transform values a clip writes this step, gathered per transform so
// that a rotation's four parts are set together.
struct Pose {
  Transform* target;
  Vec3 position, euler, scale;
  Quat rotation;
  // Mark the groups a curve has written. The other values are only what was read from the
  // transform and are not set back.
  bool position_ = false, euler_ = false, scale_ = false, rotation_ = false;
};

// Splits a name such as "localPosition.y" at the dot into the group and the part, here index 1.
// Without a dot the part is x; a letter other than x, y or z gives 3, the w of a rotation. An
// unknown group changes nothing.
void Write(Pose& p, const std::string& property, float v) {
  const std::size_t dot = property.find('.');
  const std::string group = property.substr(0, dot);
  const char axis = dot == std::string::npos ? 'x' : property[dot + 1];
  const int i = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : 3;
  if (group == "localPosition") {
    p.position[i] = v;
    p.position_ = true;
  } else if (group == "localEulerAngles") {
    p.euler[i] = v;
    p.euler_ = true;
  } else if (group == "localScale") {
    p.scale[i] = v;
    p.scale_ = true;
  } else if (group == "localRotation") {
    (i == 0 ? p.rotation.x : i == 1 ? p.rotation.y : i == 2 ? p.rotation.z : p.rotation.w) = v;
    p.rotation_ = true;
  }
}

}  // namespace

// Appends until the ring is full, then overwrites the oldest slot and moves historyStart_ past it.
// After call 1025 the newest entry sits in slot 0 and historyStart_ is 1, so reading from there
// still gives the oldest first.
void Animator::Record(const char* what, std::string_view name, float value, int layer) {
  if (history_.size() < kHistoryLimit) {
    history_.push_back({Time::FrameCount(), what, std::string(name), value, layer});
    return;
  }
  AnimatorCall& c = history_[historyStart_];
  historyStart_ = (historyStart_ + 1) % history_.size();
  c.frame = Time::FrameCount();
  c.what = what;
  c.name = name;
  c.value = value;
  c.layer = layer;
}

std::vector<AnimatorCall> Animator::History() const {
  std::vector<AnimatorCall> out;
  out.reserve(history_.size());
  // historyStart_ stays 0 until the ring is full, so the same walk suits a part-filled history.
  for (std::size_t i = 0; i < history_.size(); ++i)
    out.push_back(history_[(historyStart_ + i) % history_.size()]);
  return out;
}

std::vector<AnimatorCall> Animator::Calls(std::string_view what) const {
  std::vector<AnimatorCall> out;
  for (std::size_t i = 0; i < history_.size(); ++i)
    if (const AnimatorCall& c = history_[(historyStart_ + i) % history_.size()]; c.what == what)
      out.push_back(c);
  return out;
}

// Starts each layer that has no state yet in its default state, or in its first one when the
// default's name is not found. Layers already playing are kept, so repeated calls do not restart
// them. A layer without states stays at -1 and is passed over by the step.
void Animator::EnsureLayers() {
  if (!controller) return;
  layers_.resize(controller->layers.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].state >= 0) continue;
    const AnimatorLayer& l = controller->layers[i];
    if (l.states.empty()) continue;
    const int def =
        l.defaultState.empty() ? 0 : controller->FindState(static_cast<int>(i), AnimatorHash(l.defaultState));
    Enter(static_cast<int>(i), def < 0 ? 0 : def, 0);
  }
}

// Raises serial_ even when the state is entered anew from itself, so a restart also ends an event
// loop in progress. Setting fresh makes events lying exactly at the start time due.
void Animator::Enter(int layer, int state, float seconds) {
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  l.state = state;
  l.time = seconds;
  l.fresh = true;
  ++serial_;
}

// Returns null for a missing controller, a layer out of range or a layer without a state, so a
// non-null result also proves that controller is set. The pointer leads into the controller's own
// vector and does not outlast a change to it.
const AnimatorState* Animator::StateOf(int layer) const {
  if (!controller || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  const int s = layers_[static_cast<std::size_t>(layer)].state;
  const auto& states = controller->layers[static_cast<std::size_t>(layer)].states;
  return s >= 0 && s < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(s)] : nullptr;
}

// Chosen anew at each call, so a changed parameter can swap the clip while the state's time in
// seconds runs on. On a tie the earlier choice wins: with thresholds 0 and 1, a value of 0.5 picks
// the first.
AssetRef<AnimationClip> Animator::ClipOf(const AnimatorState& s) const {
  if (s.clipParameter.empty() || s.clipChoices.empty()) return s.clip;
  const float v = Parameter(s.clipParameter);
  const ClipChoice* best = &s.clipChoices.front();
  for (const ClipChoice& c : s.clipChoices)
    if (std::fabs(c.threshold - v) < std::fabs(best->threshold - v)) best = &c;
  return best->clip;
}

// A speed parameter known neither here nor to the controller reads as 0 and holds the state still.
float Animator::StateSpeed(const AnimatorState& s) const {
  return s.speed * (s.speedParameter.empty() ? 1.0f : Parameter(s.speedParameter));
}

// The call is recorded before anything is checked, so a play that fails also shows in the history.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const int hash = AnimatorHash(stateName);
  Record("Play", stateName, normalizedTime, layer);
  if (!controller) {
    Warn(fmt::format("Animator on \"{}\" has no controller to play \"{}\".", Owner().Name(), stateName));
    return;
  }
  EnsureLayers();
  int found = -1, at = -1;
  // A negative layer searches upward from 0 and stops at the first match; a given layer is tried
  // alone. One past the end never enters the loop and is reported as not found.
  for (int l = layer < 0 ? 0 : layer; l < static_cast<int>(layers_.size()) && found < 0; ++l) {
    found = controller->FindState(l, hash);
    at = l;
    if (layer >= 0) break;
  }
  if (found < 0) {
    Warn(fmt::format("Animator on \"{}\": state \"{}\" not found.", Owner().Name(), stateName));
    return;
  }
  LayerState& l = layers_[static_cast<std::size_t>(at)];
  // Leaves a state that is already playing wholly untouched, its time and serial_ included. An
  // explicit 0 goes on below and restarts it.
  if (normalizedTime == kKeepTime || std::isnan(normalizedTime)) {
    if (l.state != found) Enter(at, found, 0);
    return;
  }
  const AnimatorState& s =
      controller->layers[static_cast<std::size_t>(at)].states[static_cast<std::size_t>(found)];
  const auto clip = ClipOf(s);
  // Layer time is kept in seconds: 0.5 into a clip of 4 seconds enters at 2. Without a clip the
  // length counts as 0.
  Enter(at, found, normalizedTime * (clip ? clip->Length() : 0));
}

// Turns the hash into a name and leaves the rest to the other overload, so the call is recorded
// once. An unknown hash is passed on as text such as "#42", which gets it recorded and warned
// about there.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (controller)
    for (int l = layer < 0 ? 0 : layer; l < static_cast<int>(controller->layers.size()); ++l) {
      const int s = controller->FindState(l, stateHash);
      if (s >= 0)
        return Play(controller->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].name,
                    l, normalizedTime);
      if (layer >= 0) break;
    }
  Play(fmt::format("#{}", stateHash), layer, normalizedTime);
}

// A value set on this animator comes first, then the controller's default, then 0.
float Animator::Parameter(const std::string& name) const {
  if (auto it = parameters_.find(name); it != parameters_.end()) return it->second;
  if (controller)
    if (const AnimatorParameter* p = controller->FindParameter(name)) return p->defaultValue;
  return 0;
}

// An unknown name or a wrong type only warns; the value is stored all the same and Parameter will
// return it. All types share one float map, with bools and triggers as 0 or 1.
void Animator::SetParameter(const char* what, const std::string& name, float value,
                            AnimatorParameterType type) {
  Record(what, name, value);
  if (controller) {
    const AnimatorParameter* p = controller->FindParameter(name);
    if (!p) {
      Warn(fmt::format("Animator on \"{}\": parameter \"{}\" does not exist.", Owner().Name(), name));
    } else if (p->type != type) {
      Warn(fmt::format("Animator on \"{}\": parameter \"{}\" is of another type.", Owner().Name(), name));
    }
  }
  parameters_[name] = value;
}

void Animator::SetFloat(const std::string& name, float value) {
  SetParameter("SetFloat", name, value, AnimatorParameterType::Float);
}
float Animator::GetFloat(const std::string& name) const {
  return Parameter(name);
}
void Animator::SetInteger(const std::string& name, int value) {
  SetParameter("SetInteger", name, static_cast<float>(value), AnimatorParameterType::Int);
}
int Animator::GetInteger(const std::string& name) const {
  return static_cast<int>(Parameter(name));
}
void Animator::SetBool(const std::string& name, bool value) {
  SetParameter("SetBool", name, value ? 1.0f : 0.0f, AnimatorParameterType::Bool);
}
bool Animator::GetBool(const std::string& name) const {
  return Parameter(name) != 0;
}
void Animator::SetTrigger(const std::string& name) {
  SetParameter("SetTrigger", name, 1, AnimatorParameterType::Trigger);
}
void Animator::ResetTrigger(const std::string& name) {
  SetParameter("ResetTrigger", name, 0, AnimatorParameterType::Trigger);
}

void Animator::SetSpeed(float speed) {
  Record("SetSpeed", {}, speed);
  speed_ = speed;
}

int Animator::LayerCount() const {
  return controller ? static_cast<int>(controller->layers.size()) : 0;
}

bool Animator::HasState(int layer, int stateHash) const {
  return controller && controller->FindState(layer, stateHash) >= 0;
}

// Not const, because a query before the first step has to enter the default states. Without a
// state it returns the empty info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  EnsureLayers();
  AnimatorStateInfo info;
  const AnimatorState* s = StateOf(layer);
  if (!s) return info;
  info.shortNameHash = s->hash;
  info.name = s->name;
  const auto clip = ClipOf(*s);
  info.length = clip ? clip->Length() : 0;
  info.loop = clip && clip->loop;
  const float t = layers_[static_cast<std::size_t>(layer)].time;
  // A state without length counts as played to its end, as in TryTransitions. A time of 5 in a
  // clip of 2 seconds gives 2.5.
  info.normalizedTime = info.length > 0 ? t / info.length : 1;
  return info;
}

// An empty list holds, which lets a transition depend on its exit time alone. Greater and Less are
// strict, so a value equal to the threshold meets neither.
bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
  for (const AnimatorCondition& c : conditions) {
    const float v = Parameter(c.parameter);
    switch (c.mode) {
      case ConditionMode::If:
        if (v == 0) return false;
        break;
      case ConditionMode::IfNot:
        if (v != 0) return false;
        break;
      case ConditionMode::Greater:
        if (!(v > c.threshold)) return false;
        break;
      case ConditionMode::Less:
        if (!(v < c.threshold)) return false;
        break;
      case ConditionMode::Equals:
        if (v != c.threshold) return false;
        break;
      case ConditionMode::NotEqual:
        if (v == c.threshold) return false;
        break;
    }
  }
  return true;
}

// Clears only the triggers among the conditions of the transition taken, without a history entry.
// Layers share the parameters, so a trigger used up by one layer is no longer set for the layers
// after it in the same step.
void Animator::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
  for (const AnimatorCondition& c : conditions)
    if (const AnimatorParameter* p = controller->FindParameter(c.parameter);
        p && p->type == AnimatorParameterType::Trigger)
      parameters_[c.parameter] = 0;
}

// Tries the from-any transitions first, then the state's own, each in list order, and stops at the
// first that fires.
bool Animator::TryTransitions(int layer) {
  const AnimatorState* s = StateOf(layer);
  if (!s) return false;
  const AnimatorLayer& l = controller->layers[static_cast<std::size_t>(layer)];
  const auto clip = ClipOf(*s);
  const float len = clip ? clip->Length() : 0;
  const float normalized = len > 0 ? layers_[static_cast<std::size_t>(layer)].time / len : 1;
  auto attempt = [&](const AnimatorTransition& t, bool fromAny) {
    // Normalised time is not wrapped per loop: with an exit time of 0.75, a looping state at 1.2
    // still passes.
    if (t.hasExitTime && normalized < t.exitTime) return false;
    if (!ConditionsHold(t.conditions)) return false;
    const int dest = controller->FindState(layer, AnimatorHash(t.destination));
    // A from-any transition into the current state is refused, or it would restart that state each
    // step while its conditions hold. This comes before the triggers are consumed, so a refused
    // transition leaves them set.
    if (dest < 0 || (fromAny && dest == layers_[static_cast<std::size_t>(layer)].state)) return false;
    ConsumeTriggers(t.conditions);
    Record("Transition", t.destination, 0, layer);
    Enter(layer, dest, 0);
    return true;
  };
  for (const AnimatorTransition& t : l.fromAnyState)
    if (attempt(t, true)) return true;
  for (const AnimatorTransition& t : s->transitions)
    if (attempt(t, false)) return true;
  return false;
}

void Animator::Advance(float dt) {
  if (!controller) return;
  EnsureLayers();
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    if (!StateOf(layer)) continue;
    // Comes before the time moves, so exit times are judged by the time reached in the last step
    // and a newly entered state gets this step's whole dt. The state must be looked up again
    // afterwards.
    TryTransitions(layer);
    const AnimatorState& s = *StateOf(layer);
    const auto clip = ClipOf(s);
    LayerState& l = layers_[static_cast<std::size_t>(layer)];
    const float from = l.time;
    float to = from + dt * speed_ * StateSpeed(s);
    // Holds a clip that does not loop at its end: from 1.9 with a step of 0.2 and a length of 2,
    // it stops at 2. Later steps then cover no new time, so an event at the end does not repeat.
    if (clip && !clip->loop) to = std::clamp(to, 0.0f, clip->Length());
    l.time = to;
    // Taken and cleared before the events run: a receiver may enter a state on this layer, and
    // clearing afterwards would wipe the flag Enter has just set.
    const bool fresh = l.fresh;
    l.fresh = false;
    // Backward steps fire no events. A receiver can cause layers_ to be rebuilt, so l is not used
    // past this call.
    if (clip && to >= from) FireEvents(layer, *clip, from, to, fresh);
    // Events may have switched the state: the curves are those playing now.
    if (const AnimatorState* now = StateOf(layer))
      if (const auto c = ClipOf(*now)) ApplyCurves(*c, layers_[static_cast<std::size_t>(layer)].time);
  }
}

// Goes over the windows twice: first only to learn whether an event is due, so that steps without
// one copy nothing, then to dispatch. The lower bound is left out unless the state is fresh, since
// the previous step already covered it.
void Animator::FireEvents(int, const AnimationClip& clip, float from, float to, bool includeFrom) {
  const auto& events = clip.Events();
  if (events.empty()) return;
  const auto due = [](const AnimationEvent& e, float lo, float hi, bool withLo) {
    return !((withLo ? e.time < lo : e.time <= lo) || e.time > hi);
  };
  // Calls window(lo, hi, withLo) for each pass over the clip in this step
  // until it returns false.
  const float len = clip.Length();
  const auto eachWindow = [&](auto&& window) {
    if (!clip.loop || len <= 0) {
      window(from, to, includeFrom);
      return;
    }
    // With a length of 2, a step from 1.5 to 4.5 gives passes 0 to 2 and the windows 1.5 to 2, 0
    // to 2 and 0 to 0.5. Passes after the first include their start, so an event at 0 fires on
    // each wrap.
    const long last = static_cast<long>(std::floor(to / len));
    const long first = std::max(static_cast<long>(std::floor(from / len)), last - kMaxLoopsPerStep);
    for (long c = first; c <= last; ++c) {
      const float base = static_cast<float>(c) * len;
      const float lo = c == first ? from - base : 0, hi = c == last ? to - base : len;
      if (!window(lo, hi, c == first ? includeFrom : true)) return;
    }
  };
  bool any = false;
  eachWindow([&](float lo, float hi, bool withLo) {
    for (const AnimationEvent& e : events)
      if (due(e, lo, hi, withLo)) any = true;
    return !any;
  });
  if (!any) return;
  const long serial = serial_;
  // Copies: a receiver may change the clip.
  Borrowed<AnimationEvent> list(firing_);
  list.items.assign(events.begin(), events.end());
  eachWindow([&](float lo, float hi, bool withLo) {
    for (const AnimationEvent& e : list.items) {
      if (!due(e, lo, hi, withLo)) continue;
      Dispatch(e);
      // A switch of state or a disabled animator drops the events still waiting, as they belong to
      // playback that has ended.
      if (serial_ != serial || !IsActiveAndEnabled()) return false;
    }
    return true;
  });
}

// Collects the receivers before calling them, because a handler may add or remove components while
// the list is walked. Each is checked again just before its call, so one that an earlier handler
// disabled is passed over.
void Animator::Dispatch(const AnimationEvent& e) {
  Record("Event", e.functionName, e.time);
  Borrowed<Ref<Component>> receivers(receivers_);
  for (const auto& c : Owner().Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<AnimationEventReceiver*>(c.get()))
      receivers.items.emplace_back(*c);
  if (receivers.items.empty())
    Warn(fmt::format("Animation event \"{}\" on \"{}\" has no receiver.", e.functionName, Owner().Name()));
  for (auto& r : receivers.items)
    if (Component* c = r.Get(); c && c->IsActiveAndEnabled())
      Lifecycle::Call(*c, "OnAnimationEvent",
                      [&] { dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e); });
}

// Layers are applied in order, so where two animate the same property the later one has the last
// word.
void Animator::ApplyCurves(const AnimationClip& clip, float time) {
  const auto& curves = clip.Curves();
  if (curves.empty()) return;
  const float len = clip.Length();
  const float t = clip.loop && len > 0 ? std::fmod(time, len) : time;
  auto& binds = bindings_[&clip];
  // A changed number of curves discards the cached targets of this clip, and all of them are
  // looked up again.
  if (binds.size() != curves.size()) binds.assign(curves.size(), Binding{});
  std::vector<Pose> poses;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const CurveBinding& cb = curves[i];
    Binding& b = binds[i];
    if (!b.resolved) {
      // Set before the lookup, so a path that fails is not searched for on each step. It is tried
      // again only once the bindings are reset, as on re-enabling.
      b.resolved = true;
      Transform* target = cb.path.empty() ? &GetTransform() : GetTransform().Find(cb.path);
      if (!target) {
        Warn(
            fmt::format("Clip \"{}\" on \"{}\": no object at \"{}\".", clip.Name(), Owner().Name(), cb.path));
      } else if (!AnimationClip::IsAnimatable(cb.property)) {
        Warn(fmt::format("Clip \"{}\" on \"{}\": \"{}\" cannot be animated.", clip.Name(), Owner().Name(),
                         cb.property));
      } else {
        b.target = target;
      }
    }
    Transform* target = b.target.Get();
    if (!target) continue;
    auto it = std::find_if(poses.begin(), poses.end(), [&](const Pose& p) { return p.target == target; });
    if (it == poses.end()) {
      // Starts from the transform's present values, so a clip with a curve for x alone leaves y
      // and z as they are.
      poses.push_back({target, target->LocalPosition(), target->LocalEulerAngles(), target->LocalScale(),
                       target->LocalRotation()});
      // Adding to the vector may move its elements, which makes the old iterator unusable.
      it = std::prev(poses.end());
    }
    Write(*it, cb.property, cb.curve.Evaluate(t));
  }
  for (Pose& p : poses) {
    if (p.position_) p.target->SetLocalPosition(p.position);
    if (p.rotation_) p.target->SetLocalRotation(p.rotation);
    if (p.euler_) p.target->SetLocalEulerAngles(p.euler);
    if (p.scale_) p.target->SetLocalScale(p.scale);
  }
}

// Keeps a fault that recurs each step, such as an event without a receiver in a looping clip, from
// flooding the log.
void Animator::Warn(const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  Log::Warning(message, this);
}

void Animator::OnEnable() {
  // Re-enabled, it starts over from the default states; parameters stay.
  if (wasDisabled_) {
    layers_.clear();
    bindings_.clear();
  }
  AnimatorSystem::Current().Add(*this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  // Uses Find, not Current, because the system may already be gone and Current would throw.
  if (AnimatorSystem* system = AnimatorSystem::Find()) system->Remove(*this);
}

}  // namespace eng
