#pragma once
// One group of clouds over a part of the village the village tutorial has
// not opened yet. A tutorial step blows it away (DisperseAllClouds: each
// cloud drifts outward and fades) and, when the step completes, remembers
// that it did (SetPrefs), so the group stays gone in later sessions. A cloud
// fades when its renderer has a material (its colour); a renderer without
// one only drifts away, and a cloud without a renderer is removed once it
// has drifted.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class CloudDisperser : public eng::Component {
 public:
  static constexpr const char* SaveKeyPrefix = "cloud_";
  // 1/sqrt(2): the clouds drift along the diagonals.
  static constexpr float kDiagonal = 0.70710677f;
  static constexpr float kShowDelay = 0.1f;

  std::vector<eng::Ref<eng::Transform>> clouds;
  float fadeDuration = 2;
  float moveDuration = 5;
  float moveDistance = 120;

  // "cloud_" + the group's number, in the engine's key-value store.
  std::string SaveKey() const { return SaveKeyPrefix + std::to_string(_id); }
  // Hides a dispersed group; otherwise shows it a moment later, or hides it
  // when the village tutorial is skipped (only while there is a village
  // tutorial).
  void OnStart() override;
  // After the group's delay, sets every cloud drifting.
  void DisperseAllClouds();
  // Remembers the group as dispersed.
  void SetPrefs();
  void SetId(int id) { _id = id; }
  int Id() const { return _id; }
  void SetDelay(float delay) { _delay = delay; }
  void AnimateAndDestroyCloud(eng::Transform* cloud);

 private:
  float _delay = 0;
  int _id = 0;
};
