#pragma once
// The state machine an animator plays, as a designer asset: parameters
// (float, int, bool, trigger), layers of named states, each with a clip (or
// clips picked by a float parameter, the nearest threshold winning), a speed
// and transitions that fire when all their conditions hold (and, with an
// exit time, once the state has played that far). Transitions are instant.
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/res/Asset.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // a bool or trigger is set when non-zero
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
};

struct ClipChoice {
  float threshold = 0;
  AssetRef<AnimationClip> clip;
};

struct AnimatorState {
  std::string name;
  int hash = 0;
  AssetRef<AnimationClip> clip;
  // When set: the clip whose threshold lies nearest to this float parameter.
  std::string clipParameter;
  std::vector<ClipChoice> clipChoices;
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying the speed
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::string defaultState;  // the first state when unset
  std::vector<AnimatorTransition> fromAnyState;
};

class AnimatorController : public Asset {
 public:
  using Asset::Asset;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  // Adds a state to a layer (made when missing, "Base Layer" first); the
  // reference holds until the next state is added.
  AnimatorState& AddState(std::string name, AssetRef<AnimationClip> clip = nullptr, int layer = 0);
  const AnimatorParameter* FindParameter(const std::string& name) const;
  // Index of the state with that hash in the layer, or -1.
  int FindState(int layer, int hash) const;
};

// The hash animators know states by (stable across runs).
int AnimatorHash(std::string_view name);

}  // namespace eng
