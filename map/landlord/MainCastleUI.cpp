/*
 * Opens and closes the castle page for one land and keeps the rewarded landlord's countdown
 * matched to it. The chosen land is passed through the slot's SelectedLand, which the countdown
 * check reads back.
 */
#include "map/landlord/MainCastleUI.h"

#include "core/neighbours/ILandCanvasHandler.h"
#include "engine/log/Log.h"
#include "map/landlord/LandOwner.h"
#include "map/landlord/RVTimerMainCastle.h"
#include "map/lands/Land.h"

void MainCastleUI::OnCreate() {
  Singleton<MainCastleUI>::OnCreate();
  // A duplicate returns before subscribing, so one start of a rewarded landlord is not handled
  // twice.
  if (IsDuplicate()) return;
  LandOwner::OnRVLandOwnerAssigned->Add<&MainCastleUI::RefreshRewardedTimer>(this);
}

void MainCastleUI::OnDestroy() {
  LandOwner::OnRVLandOwnerAssigned->Remove<&MainCastleUI::RefreshRewardedTimer>(this);
  Singleton<MainCastleUI>::OnDestroy();
}

void MainCastleUI::RefreshRewardedTimer() {
  RVTimerMainCastle* timer = rvTimerMainCastle.Get();
  const LandOwner* slot = selectedLandOwner.Get();
  const Land* land = slot ? slot->SelectedLand.Get() : nullptr;
  if (timer) timer->Owner().SetActive(land && land->hasRVLandLord());
}

// The panel hands out the general land interface, so the cast also turns away a selection that is
// not a Land.
void MainCastleUI::Open() {
  const ILandCanvasHandler* panel = ILandCanvasHandler::Current();
  auto* land = panel ? dynamic_cast<Land*>(panel->SelectedLand()) : nullptr;
  if (!land) {
    eng::Log::Warning("The castle page opens only for a land chosen on the map.", this);
    return;
  }
  Open(*land);
}

// An open page is hidden first so that showing it enables the slot again, which makes
// LandOwner::OnEnable load the new land.
void MainCastleUI::Open(Land& land) {
  eng::SceneObject* page = pageObject.Get();
  if (!page) return;
  // The slot is enabled with the page, after it knows its land.
  if (page->ActiveSelf()) page->SetActive(false);
  if (LandOwner* slot = selectedLandOwner.Get()) slot->SelectedLand = &land;
  page->SetActive(true);
  RefreshRewardedTimer();
}

void MainCastleUI::Close() {
  if (eng::SceneObject* page = pageObject.Get()) page->SetActive(false);
}

bool MainCastleUI::IsOpen() const {
  const eng::SceneObject* page = pageObject.Get();
  return page && page->ActiveSelf();
}

void MainCastleUI::OnLandTapped(Land& land) {
  if (ILandCanvasHandler::Current() || land.KingdomFamily() != KingdomFamily::DERADUR) return;
  Open(land);
}
