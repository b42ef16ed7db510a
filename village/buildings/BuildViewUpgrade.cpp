#include "village/buildings/BuildViewUpgrade.h"

#include "core/save/GameData.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "village/buildings/BaseBuilding.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildViewUpgrade::Load() {
  loaded_ = true;
  if (_houseName.empty()) {
    const eng::Transform* parent = GetTransform().Parent();
    for (int depth = 0; parent && depth < kOwnerSearchDepth; ++depth, parent = parent->Parent()) {
      if (const auto* building = parent->Owner().GetComponent<UpgradeableBuilding>()) {
        _houseName = building->GetID(-1);
        break;
      }
    }
    if (_houseName.empty())
      eng::Log::Error("Could not find UpgradeableBuilding in parents to set a house name for saving.");
  }
  GameData* game = BaseBuilding::Game();
  _currentIndex = game ? game->GetInt(SaveKey(), 0) : 0;
}

void BuildViewUpgrade::OnEnable() {
  Load();
  ShowInitialLook();
}

void BuildViewUpgrade::ShowInitialLook() {
  const int count = static_cast<int>(_views.size());
  if (_dontTurnOffBeforeView) {
    for (int i = 0; i <= _currentIndex && i < count; ++i)
      if (eng::SceneObject* view = _views[i].Get()) view->SetActive(true);
  } else if (_currentIndex >= 0 && _currentIndex < count) {
    if (eng::SceneObject* view = _views[_currentIndex].Get()) view->SetActive(true);
  }
}

bool BuildViewUpgrade::IsLastView() {
  return GetCurrentIndex() >= static_cast<int>(_views.size()) - 1;
}

int BuildViewUpgrade::GetCurrentIndex() {
  if (!loaded_) Load();
  return _currentIndex;
}

void BuildViewUpgrade::Upgrade() {
  if (IsLastView()) return;
  const int before = _currentIndex++;
  if (GameData* game = BaseBuilding::Game()) game->SetInt(SaveKey(), _currentIndex);
  if (eng::SceneObject* view = _views[_currentIndex].Get()) view->SetActive(true);
  if (!_dontTurnOffBeforeView && before >= 0 && before < static_cast<int>(_views.size()))
    if (eng::SceneObject* previous = _views[before].Get()) previous->SetActive(false);
  OnBuildViewUpgrade->Raise();
}
