#pragma once
// Places the mission tab: at its dice-board position in ROLL_DICE, at the
// position it had in the scene in every other state, each time at scale 1.
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/RectTransform.h"

class MissionTabOpenPositionHandler : public GameStateDependency {
 public:
  eng::Vec2 _dicePosition;
  eng::Vec2 _defaultPosition;                   // taken at creation
  eng::Ref<eng::RectTransform> _rectTransform;  // its own

  void OnCreate() override;
  void OnStateChangeCallback(GameStates state) override;
  void SetAnchorPosition(eng::Vec2 position);
  void SetScale(eng::Vec3 scale);
};
