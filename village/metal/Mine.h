#pragma once
// A mine of the metal chain: Ready, Targeted while a miner is on its way,
// then Regenerating once dug out, until it refills after 10 s of plain frame
// time (the village time speed does not apply). Nothing of it is saved: every
// start finds it Ready.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "village/roads/Waypoint.h"

class Mine : public eng::Component {
 public:
  enum class MineState { Regenerating = 0, Ready = 1, Targeted = 2 };

  float _regenerationTime = 10;
  float _timerMultiplier = 1;
  eng::Ref<Waypoint> _wayPoint;
  float _timer = 0;
  MineState _currentState = MineState::Ready;

  void OnUpdate() override;

  bool IsReadyForCollection() const { return _currentState == MineState::Ready; }
  // True turns Ready into Targeted, false Targeted back into Ready; other
  // states stay.
  void SetWillCollect(bool willCollect);
  // Dug out: the refill starts.
  void Collect();
  Waypoint* GetWayPoint() const { return _wayPoint.Get(); }
  MineState State() const { return _currentState; }
};
