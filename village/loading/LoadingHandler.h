#pragma once
// The small bar that times a piece of village work (a cart loading, a worker
// planting, a production cycle): its owner gives it a speed and the durations
// at the lowest and highest speed, starts it, and on its single completion
// event moves on. The bar shows its object while it fills, hides it at the end
// and only then raises OnUpdateFinished, so the bar already reads inactive in
// the owners' handlers. Its length is fixed when a run starts.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

class LoadingHandler : public eng::Component {
 public:
  // The bar's object, shown while the bar runs, and the image whose fill
  // amount shows the progress.
  eng::Ref<eng::SceneObject> _loadingObject;
  eng::Ref<eng::Image> _fillImage;
  double Speed = 0;
  // The run's length at the lowest and at the highest speed.
  double MaxValue = 0;
  double MinValue = 0;
  // Raised when a run completes; owners listen while they are enabled.
  eng::Event<> OnUpdateFinished;

  void SetData(double speed, double minVal, double maxVal);
  // Starts a run from an empty bar, or restarts the running one from 0 with a
  // fresh length. A bar missing its object or image never runs.
  void ActivateProduction();
  // Shows the bar and starts its fill, or only hides it.
  void ActivateLoadingBar(bool isActive);
  bool IsLoadingActive() const;
  // Seconds: 5 while the player watches the first hand cart, otherwise
  // (MinValue + MaxValue - Speed) x the village time speed, never below 0.
  float GetLoadingDuration() const;
  // Switches the collider on the same object, when there is one.
  void ActivateCollider(bool isActive);

  // The bar hides itself.
  void OnStart() override;

  static constexpr float kHandCartWatchDuration = 5.0f;
};
