#pragma once
// Opens the population pop-up after _popUpTime seconds counted only while
// nothing else is showing, the map is unlocked with its tutorial completed,
// the village is locked or its steps are done, and the dice board is not the
// view. While opening is not allowed the timer holds its value.
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class PopulationPopUpManager : public Singleton<PopulationPopUpManager> {
 public:
  eng::Ref<eng::SceneObject> _populationPopUp;
  float _popUpTime = 120.0f;

  // Seconds counted towards the next opening.
  float Timer() const { return _timer; }
  bool _CanActivatePopUp() const;
  void ActivatePopUp();

  void OnUpdate() override;

 private:
  float _timer = 0.0f;
};
