#include "core/save/GameProgressData.h"

#include "core/save/SaveClassMaps.h"

GameProgressData::GameProgressData() : game_type(std::string("tree")) {
  CheckNewFields();
}

void GameProgressData::OnAllTimersUpdated() {
  if (OnTimerUpdated->HasListeners()) OnTimerUpdated->Raise();
}

void GameProgressData::OnActionCompleted() {
  OnActionDone->Raise();
}

const eng::ClassInfo& GameProgressData::RecordClass() const {
  return eng::ClassMap<GameProgressData>::Info();
}
