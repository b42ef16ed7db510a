/*
 * Steps a building through its looks and keeps the stage reached in the save. Load settles the
 * save key and the index, on enable or at the first index query if that comes earlier. Upgrade
 * then moves the index on, stores it and leaves the visible change to Transition, whose callbacks
 * fire later.
 */
#include "village/buildings/BuildViewUpgrade.h"

#include "core/save/GameData.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"
#include "village/buildings/BaseBuilding.h"
#include "village/buildings/UpgradeEffects.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildViewUpgrade::Load() {
  loaded_ = true;
  // A name already set on the component wins over the search. GetID(-1) yields the bare Id,
  // without a layer name.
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
  // With three looks and a saved index of 1, piling looks show 0 and 1, while replacing looks show
  // only 1.
  if (_dontTurnOffBeforeView) {
    for (int i = 0; i <= _currentIndex && i < count; ++i)
      if (eng::SceneObject* view = _views[i].Get()) view->SetActive(true);
  } else if (_currentIndex >= 0 && _currentIndex < count) {
    if (eng::SceneObject* view = _views[_currentIndex].Get()) view->SetActive(true);
  }
}

bool BuildViewUpgrade::IsLastView() {
  // An empty list counts as finished (0 >= -1), so Upgrade never indexes into it.
  return GetCurrentIndex() >= static_cast<int>(_views.size()) - 1;
}

int BuildViewUpgrade::GetCurrentIndex() {
  if (!loaded_) Load();
  return _currentIndex;
}

void BuildViewUpgrade::Upgrade() {
  // This query also loads the saved index if needed, so the increment below never starts from an
  // unloaded 0.
  if (IsLastView()) return;
  const int before = _currentIndex++;
  // Saved before the animation starts, so a slide that gets killed does not lose the step.
  if (GameData* game = BaseBuilding::Game()) game->SetInt(SaveKey(), _currentIndex);
  eng::SceneObject* previous =
      before >= 0 && before < static_cast<int>(_views.size()) ? _views[before].Get() : nullptr;
  Transition(_views[_currentIndex].Get(), previous);
  OnBuildViewUpgrade->Raise();
}

void BuildViewUpgrade::Transition(eng::SceneObject* activeView, eng::SceneObject* beforeView) {
  _transitionSequence.Kill(false);
  _activeView = activeView;
  _beforeView = beforeView;
  _transitionSequence = eng::tw::NewSequence();
  _transitionSequence.SetTarget(*this);
  if (activeView) {
    eng::Transform& t = activeView->GetTransform();
    t.SetLocalPosition(_effectTargetPos);
    activeView->SetActive(true);
    _transitionSequence.Insert(0,
                               eng::tw::MoveLocal(t, {0, 0, 0}, _effectPosDuration).SetEase(_effectPosEase));
  }
  _transitionSequence.InsertCallback(_effectPosDuration,
                                     [this] { PlayUpgradeEffects(_upgradeCompleteParticles, true); });
  if (_dontTurnOffBeforeView || !beforeView) return;
  eng::Transform& old = beforeView->GetTransform();
  _transitionSequence.Insert(
      0, eng::tw::Scale(old, kShrunkScale, _effectScaleDuration).SetEase(_effectScaleEase));
  // The scale is put back to 1 once the look is hidden, so it would appear at full size if shown
  // again.
  _transitionSequence.InsertCallback(_effectScaleDuration, [this] {
    if (eng::SceneObject* view = _beforeView.Get()) {
      view->SetActive(false);
      view->GetTransform().SetLocalScale({1, 1, 1});
    }
  });
}
