/*
 * Moves a mine through its ready, targeted and regenerating states, counting the refill in frame
 * time.
 */
#include "village/metal/Mine.h"

#include "engine/time/Time.h"

void Mine::OnUpdate() {
  if (_currentState != MineState::Regenerating) return;
  // The multiplier speeds up the refill: at 2, a _regenerationTime of 10 is over after 5 s.
  _timer += eng::Time::DeltaTime() * _timerMultiplier;
  if (_timer >= _regenerationTime) {
    _timer = 0;
    _currentState = MineState::Ready;
  }
}

void Mine::SetWillCollect(bool willCollect) {
  if (willCollect && _currentState == MineState::Ready)
    _currentState = MineState::Targeted;
  else if (!willCollect && _currentState == MineState::Targeted)
    _currentState = MineState::Ready;
}

void Mine::Collect() {
  _timer = 0;
  _currentState = MineState::Regenerating;
}
