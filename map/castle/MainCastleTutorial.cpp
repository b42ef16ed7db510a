/*
 * Runs a tutorial that a saved key limits to one start. After a short delay the info areas pop in,
 * the overlay and the raised canvas sorting go on and the started event is raised; once the pop-in
 * completes, the hand and the unmask go to the mine's button. While the component is enabled, a
 * building upgrade event switches all of this off again and raises the completed event. Enabling
 * also picks the canvas and info area scales by whether a banner is active.
 */
#include "map/castle/MainCastleTutorial.h"

#include "core/neighbours/IBannerAdManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/tween/Tw.h"

namespace {

// Visits farm, barracks, wall and mine in that order, passing over a building that is unset or has
// no info transform, so callers get only usable areas.
template <class F>
void ForEachInfoArea(const MainCastleTutorial& tutorial, F&& f) {
  for (const auto* ref :
       {&tutorial.farmBuilding, &tutorial.barracksBuilding, &tutorial.wallBuilding, &tutorial.mineBuilding})
    if (MainCastle::BuildingBase* building = ref->Get())
      if (eng::RectTransform* info = building->InfoTransform()) f(*info);
}

}  // namespace

void MainCastleTutorial::OnEnable() {
  // The flag keeps a repeated enable from adding the handler twice. The cast picks the overload
  // that takes a building, and OnDisable must name the same one to remove it.
  if (!subscribed_) {
    subscribed_ = true;
    MainCastle::BuildingBase::OnBuildingUpgrade
        ->Add<static_cast<void (MainCastleTutorial::*)(MainCastle::BuildingBase&)>(
            &MainCastleTutorial::DeactivateTutorial)>(this);
  }
  SetScale();
}

void MainCastleTutorial::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  MainCastle::BuildingBase::OnBuildingUpgrade
      ->Remove<static_cast<void (MainCastleTutorial::*)(MainCastle::BuildingBase&)>(
          &MainCastleTutorial::DeactivateTutorial)>(this);
}

void MainCastleTutorial::TryActivateTutorial() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || game->GetInt(TutorialCompletedKey, 0) == 1) return;
  // Set before the delay, not at the end, so a second call during the 0.1 s wait already reads 1
  // and returns.
  game->SetInt(TutorialCompletedKey, 1);
  eng::tw::After(
      *this, kStartDelay,
      [this] {
        SetInfoAreaEffect();
        SetTutorialActive(true);
        OnMapCastleTutorialStarted->Raise();
      },
      eng::TimeMode::Scaled);
}

bool MainCastleTutorial::IsTutorialActive() const {
  const eng::SceneObject* overlay = tutorialOverlay.Get();
  return overlay && overlay->ActiveSelf();
}

void MainCastleTutorial::SetTutorialActive(bool active) {
  if (eng::SceneObject* overlay = tutorialOverlay.Get()) overlay->SetActive(active);
  if (eng::Canvas* canvas = buildingCanvas.Get()) {
    canvas->SetOverrideSorting(active);
    canvas->SetSortingOrder(active ? TutorialSortingOrder : DefaultSortingOrder);
  }
}

void MainCastleTutorial::DeactivateTutorial(MainCastle::BuildingBase&) {
  DeactivateTutorial();
}

void MainCastleTutorial::DeactivateTutorial() {
  SetTutorialActive(false);
  if (ITycoonTutorialManager* tutorials = ITycoonTutorialManager::Current()) {
    tutorials->CloseHand();
    tutorials->CloseUnmask();
  }
  OnMapCastleTutorialCompleted->Raise();
}

void MainCastleTutorial::SetScale() {
  const IBannerAdManager* banner = IBannerAdManager::Current();
  const bool shown = banner && banner->IsBannerActive();
  const float canvasScale = shown ? 0.8f : 1.0f, infoScale = shown ? 1.2f : 1.35f;
  if (eng::Canvas* canvas = buildingCanvas.Get())
    canvas->Owner().GetTransform().SetLocalScale({canvasScale, canvasScale, canvasScale});
  ForEachInfoArea(*this, [infoScale](eng::RectTransform& info) {
    info.SetLocalScale({infoScale, infoScale, infoScale});
  });
}

void MainCastleTutorial::SetInfoAreaEffect() {
  // Shrunk to nothing at once, so the areas stay hidden through the 0.4 s wait rather than
  // vanishing when the growth starts.
  ForEachInfoArea(*this, [](eng::RectTransform& info) { info.SetLocalScale({0, 0, 0}); });
  eng::Sequence sequence = eng::tw::NewSequence();
  sequence.AppendInterval(kPopInWait);
  bool first = true;
  ForEachInfoArea(*this, [&](eng::RectTransform& info) {
    eng::Tween grow = eng::tw::Scale(info, kPopInScale, kPopInTime).SetEase(eng::Ease::OutBack);
    // The first growth is appended after the wait and the others join it, so all of them run
    // together from 0.4 s to 0.9 s; appending four would stretch the pop-in to 2 s.
    if (first)
      sequence.Append(grow);
    else
      sequence.Join(grow);
    first = false;
  });
  // The callback holds the reference and resolves it when the sequence ends, since the building or
  // its button may be missing by then.
  const eng::Ref<MainCastle::BuildingBase> mine = mineBuilding;
  sequence.OnComplete([mine] {
    MainCastle::BuildingBase* building = mine.Get();
    eng::Transform* button = building ? building->PanelbuttonTransform() : nullptr;
    ITycoonTutorialManager* tutorials = ITycoonTutorialManager::Current();
    if (!button || !tutorials) return;
    tutorials->ActivateHand(*button);
    tutorials->ActivateUnmask(*button);
  });
  sequence.SetTarget(*this);
}
