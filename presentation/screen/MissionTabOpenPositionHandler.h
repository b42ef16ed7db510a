#pragma once
// Places the mission tab: at its dice-board position in ROLL_DICE, at the
// position it had in the scene in every other state, each time at scale 1.
// Its canvas may first show after the scene start (the dice board opening
// it): the start step then places the tab for the state the game is in.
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
  void OnStart() override;
  void OnStateChangeCallback(GameStates state) override;
  void SetAnchorPosition(eng::Vec2 position);
  void SetScale(eng::Vec3 scale);
};
