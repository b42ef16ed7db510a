#pragma once
// The brick display on a trade building: the delivery progress of the current
// order as a stack of brick pieces, a fixed number of bricks per delivered
// item (the bricks over the amount, at least one), and the count label
// "<delivered>/<amount>". Arriving bricks pop up one after another, 0.075 s
// apart on real time.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

class BrickShowHandler : public eng::Component {
 public:
  static constexpr float kBrickDelay = 0.075f;
  static constexpr float kBrickTweenDuration = 0.2f;

  // The brick pieces in fill order.
  std::vector<eng::Ref<eng::SceneObject>> _bricks;
  eng::Ref<eng::TextLabel> _orderCountText;
  int TotalOrderCount = 0;
  int CurrentOrderCount = 0;

  int Increment() const { return _increment; }
  int ShownBricks() const { return _currentOrderIndex; }

  // Starts or restores the display of an order; an amount of 0 changes nothing.
  void InitOrder(int totalOrder, int collected);
  // A delivery of `increase` items arrived (a negative value removes).
  void ActivateBricks(int increase);
  // Every brick shown; the count display is left as it is.
  void FullActive();
  // Every brick and the count display hidden.
  void FullClose();
  void SetActiveOrderCountText(bool value);
  void SetText();
  void SetInitialActive();

 private:
  void Appear(eng::SceneObject& brick);
  void Disappear(eng::SceneObject& brick);

  int _increment = 1;
  int _currentOrderIndex = 0;
};
