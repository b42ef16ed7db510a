#pragma once
// A flock of birds that crosses the village again and again: it rests, then
// flies one of the designer's paths, chosen at random, fading in as it sets
// out and out before it arrives.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "village/ambient/AmbientRandom.h"

// One path of the flock: its points in flying order.
struct BirdsWayPointData {
  std::vector<eng::Ref<eng::Transform>> Points;
};

class BirdsController : public eng::Component {
 public:
  static constexpr float kLookAhead = 0.01f;
  static constexpr int kPathResolution = 10;
  static constexpr float kHiddenFade = 0.01f;

  eng::Ref<eng::Transform> _birdsParent;
  eng::AssetRef<eng::Material> _birdsMaterial;
  std::vector<BirdsWayPointData> _ways;
  float _duration = 20;
  float _loopTimer = 10;
  float _fadeDuration = 2;
  // The scenery's own draws.
  AmbientRandom Draws{0xB1D5F10C};

  // The flock starts invisible.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Starts a crossing after the rest.
  void Launcher();
  void StartTrip();

 private:
  void Fade(float alpha, float duration);
  eng::Sequence _tripSequence;
  eng::Tween _launcherTween;
};
