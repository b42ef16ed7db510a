/*
 * Builds the state machine's data and looks it up: AddState stores each name's hash beside it, and
 * FindState compares only those hashes, so animators can search by number. Lookups are linear and
 * the first match wins, which hides later duplicates.
 */
#include "engine/animation/AnimatorController.h"

#include <cstdint>

namespace eng {

int AnimatorHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  // Bytes are read as unsigned, so names beyond ASCII hash alike on platforms where char is
  // signed.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                    float defaultValue) {
  parameters.push_back({std::move(name), type, defaultValue});
  return parameters.back();
}

AnimatorState& AnimatorController::AddState(std::string name, AssetRef<AnimationClip> clip, int layer) {
  if (layer < 0) layer = 0;
  // Fills gaps too: layer 2 on an empty controller makes "Base Layer", "Layer 1" and "Layer 2".
  while (static_cast<int>(layers.size()) <= layer)
    layers.push_back({layers.empty() ? "Base Layer" : "Layer " + std::to_string(layers.size()), {}, {}, {}});
  AnimatorState s;
  // Must come before the name is moved away.
  s.hash = AnimatorHash(name);
  s.name = std::move(name);
  s.clip = std::move(clip);
  auto& states = layers[static_cast<std::size_t>(layer)].states;
  states.push_back(std::move(s));
  return states.back();
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

int AnimatorController::FindState(int layer, int hash) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

}  // namespace eng
