/*
 * Drives the steps that follow a conquest claim by asking each manager in turn and skipping those
 * not present. OnClick enters ClaimLand with false, a multiplied reward with true, and both finish
 * in OnLandRewardClaimed, whose event is raised last so that its listeners run after the dice and
 * label changes.
 */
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
  // Clears the button's whole listener list, not just this handler's entry.
  if (eng::Button* b = button.Get()) b->OnClick.RemoveAllListeners();
}

void LandTakenButtonHandler::ClaimLand(bool rewardMultiplied) {
  LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  LandTakenRewardHandler* popUp = panel ? panel->_landTakenRewardHandler.Get() : nullptr;
  // Read before ClosePopUp, so the label refresh below does not depend on what closing does to the
  // pop-up's current land.
  Land* shown = popUp ? popUp->CurrentLand() : nullptr;
  if (popUp) popUp->ClosePopUp(rewardMultiplied);
  if (panel) panel->PlayLandTakenEffect();
  if (ActionManager* actions = ActionManager::RegisteredInstance()) actions->CheckForPostActionTutorials();
  if (CanvasEffectManager* effects = CanvasEffectManager::RegisteredInstance()) effects->LandTakenEffect();
  if (rewardMultiplied && shown)
    if (LandTextHandler* label = shown->GetLandTextHandler()) {
      label->SetAllUI();
      label->SetPopulationText();
    }
  if (IDiceRollCounter* dice = IDiceRollCounter::Current()) dice->AddLandConquerSpin();
  const Land* land = panel ? panel->GetSelectedLand() : nullptr;
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  // Judged by the panel's selected land: a count of 0 lets a plain claim try the ad, 1 or more
  // does not, and a land without a record is skipped.
  if (!rewardMultiplied && record && record->totalRewardedCollected <= 0)
    if (IInterstitialAdsManager* ads = IInterstitialAdsManager::Current())
      ads->TryWatchInterstitialAd(kInterstitialPlacement);
  OnLandRewardClaimed();
}

void LandTakenButtonHandler::OnLandRewardClaimed() {
  // Without a view, or without a land in it, no event is raised.
  const NewLandConqueredUI* view = conqueredUI.Get();
  const Land* land = view ? view->selectedLand.Get() : nullptr;
  if (land) onRewardClaimed->Raise(land->LandID());
}
