#include "map/panel/LandTakenButtonHandler.h"

#include "core/neighbours/IDiceRollCounter.h"
#include "core/neighbours/IInterstitialAdsManager.h"
#include "court/actions/ActionManager.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/attack/NewLandConqueredUI.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"
#include "presentation/effects/CanvasEffectManager.h"

void LandTakenButtonHandler::OnCreate() {
  button = GetComponent<eng::Button>();
  if (eng::Button* b = button.Get()) b->OnClick.AddPersistent<&LandTakenButtonHandler::OnClick>(this);
}

void LandTakenButtonHandler::OnDestroy() {
  if (eng::Button* b = button.Get()) b->OnClick.RemoveAllListeners();
}

void LandTakenButtonHandler::OnClick() {
  LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  if (panel)
    if (LandTakenRewardHandler* popUp = panel->_landTakenRewardHandler.Get()) popUp->ClosePopUp(false);
  if (panel) panel->PlayLandTakenEffect();
  if (ActionManager* actions = ActionManager::RegisteredInstance()) actions->CheckForPostActionTutorials();
  if (CanvasEffectManager* effects = CanvasEffectManager::RegisteredInstance()) effects->LandTakenEffect();
  if (IDiceRollCounter* dice = IDiceRollCounter::Current()) dice->AddLandConquerSpin();
  const Land* land = panel ? panel->GetSelectedLand() : nullptr;
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  if (record && record->totalRewardedCollected <= 0)
    if (IInterstitialAdsManager* ads = IInterstitialAdsManager::Current())
      ads->TryWatchInterstitialAd(kInterstitialPlacement);
  OnLandRewardClaimed();
}

void LandTakenButtonHandler::OnLandRewardClaimed() {
  const NewLandConqueredUI* view = conqueredUI.Get();
  const Land* land = view ? view->selectedLand.Get() : nullptr;
  if (land) onRewardClaimed->Raise(land->LandID());
}
