/*
 * Works out what an absence was worth, offers it in a pop-up and pays the chosen multiple into the
 * first land. The start sequence loads the ratios, compares the stored time with the clock, shows
 * the offer or asks for the shop's panel, and stores the new time last, since storing it earlier
 * would wipe out the absence being measured. The result stays in offlineEarnings until a collect
 * method multiplies it and passes it to FinalizeCollection, which pays, closes the pop-up and asks
 * for the shop's panel.
 */
#include "village/offline/OfflineEarningManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/IIAPManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/Engine.h"
#include "engine/core/CompatMath.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tw.h"
#include "presentation/effects/CanvasEffectManager.h"
#include "presentation/effects/CurrencyFlyAnimator.h"
#include "village/income/IncomeManager.h"

namespace {

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

void SetLabel(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

void Show(const eng::Ref<eng::Button>& button, bool shown) {
  if (eng::Button* b = button.Get()) b->Owner().SetActive(shown);
}

std::string Caption(const eng::AssetRef<TextSO>& text) {
  return text ? text->Text : std::string();
}

}  // namespace

void OfflineEarningManager::OnStart() {
  // A second instance must not run the sequence, or it would make its own offer and write the time
  // as well.
  if (IsDuplicate()) return;
  StartRoutine(StartSequence());
}

eng::Routine OfflineEarningManager::StartSequence() {
  // The loop waits 30 s before its first save, so starting it here does not overwrite the old time
  // before the calculation below has read it.
  StartRoutine(TimestampLoop());
  co_await eng::WaitSeconds(eng::Time::DeltaTime());
  // Has to precede the calculation, which prints the ratios and the gem price on the pop-up.
  LoadSettingsFromDataManager();
  CalculateAndShowOfflineEarnings();
  SaveTimestamp();
}

eng::Routine OfflineEarningManager::TimestampLoop() {
  for (;;) {
    co_await eng::WaitSeconds(30);
    SaveTimestamp();
  }
}

void OfflineEarningManager::LoadSettingsFromDataManager() {
  const DataManager* data = DataManager::RegisteredInstance();
  if (!data) return;
  if (const auto row = data->GetIntData(REWARDED_RATIO_KEY)) RewardedRatio = row->Value;
  if (const auto row = data->GetIntData(GEM_RATIO_KEY)) GemRatio = row->Value;
  if (const auto row = data->GetIntData(GEM_NEEDED_KEY)) GemNeeded = row->Value;
}

void OfflineEarningManager::SaveTimestamp() {
  if (GameData* game = Game())
    game->SetLong(LAST_PLAYED_BINARY_KEY, eng::Engine::Current().Wall().Now().ToBinary());
}

void OfflineEarningManager::CalculateAndShowOfflineEarnings() {
  const IncomeManager* income = IncomeManager::RegisteredInstance();
  // At least 1 per second, so a missing income manager or an income of zero still leads to an
  // offer.
  earningsPerSecond =
      std::max(1.0, income ? static_cast<double>(income->GetIncomePerSecondForRewarded()) : 0.0);
  GameData* game = Game();
  // Without a stored time there is no absence to measure, so neither the pop-up nor the shop's
  // panel follows.
  if (!game || !game->HasKeyExist(LAST_PLAYED_BINARY_KEY)) return;
  const eng::DateTime last = eng::DateTime::FromBinary(game->GetLong(LAST_PLAYED_BINARY_KEY, 0));
  const double away = (eng::Engine::Current().Wall().Now() - last).TotalSeconds();
  // A clock set back counts as a short absence.
  if (away < _minOfflineTimeToTriggerSeconds) {
    ActivateIAPPanel();
    return;
  }
  // At 100 per second, an hour away gives 3600 x 100 x 0.008 = 2880, below the cap of 100 x 60 =
  // 6000. The cap is reached after 60 / 0.008 = 7500 s whatever the income. The inner max keeps
  // the upper bound from dropping below the lower one, which std::clamp requires.
  offlineEarnings = std::clamp(
      away * earningsPerSecond * _offlineEarningFactor, static_cast<double>(_lowestEarning),
      std::max(static_cast<double>(_lowestEarning), earningsPerSecond * _maxOfflineEarningsDurationSeconds));
  SetUI(away);
  SetOfflineEarningPopUp(true);
}

void OfflineEarningManager::SetUI(double awaySeconds) {
  SetLabel(offlineEarningText, Utility::FormatCash(offlineEarnings));
  SetLabel(offlineEarningRewardedText, Utility::FormatCash(offlineEarnings * RewardedRatio));
  SetLabel(offlineEarningRewardedButtonText,
           fmt::format("{} {}x", Caption(offlineEarningRewardedEarning), RewardedRatio));
  // Whole seconds, so the divisions below cut off the remainder: 3725 s away reads as 1h 2m.
  const long long whole = static_cast<long long>(awaySeconds);
  SetLabel(offlineEarningWaitingText, fmt::format("{} {}h {}m", Caption(offlineEarningWaitingBubble),
                                                  whole / 3600 % 24, whole / 60 % 60));
  // The gem labels are filled in either case; ActivateState then decides whether the gem button is
  // shown.
  SetGemUI();
  ActivateState();
}

void OfflineEarningManager::SetGemUI() {
  SetLabel(offlineEarningGemRewardText, Utility::FormatCash(offlineEarnings * GemRatio));
  SetLabel(offlineEarningGemEarningText, fmt::format("{} {}x", Caption(offlineEarningGemEarning), GemRatio));
  SetLabel(offlineEarningGemNeededText, std::to_string(GemNeeded));
}

void OfflineEarningManager::ActivateState() {
  const GameData* game = Game();
  // Missing game or tutorial data counts as the village not being active.
  const bool village = game && game->Tutorial && game->Tutorial->IsTycoonActive;
  Show(offlineEarningContinueButton, !village);
  Show(offlineEarningTycoonContinueButton, village);
  Show(offlineEarningGemButton, village);
  Show(offlineEarningRewardedButton, true);
  // With the village active the button moves from x 200 to x -200, at the same time as the gem
  // button appears.
  if (eng::Button* rewarded = offlineEarningRewardedButton.Get())
    rewarded->GetTransform().SetLocalPosition(village ? _rewardedButtonTycoonPosition
                                                      : _rewardedButtonDefaultPosition);
}

void OfflineEarningManager::SetOfflineEarningPopUp(bool isActive) {
  if (eng::SceneObject* popUp = offlineEarningPopUp.Get()) popUp->SetActive(isActive);
  // Raised even when there is no pop-up object, so listeners hear of the change either way.
  OnPopUpActivated->Raise(isActive);
}

void OfflineEarningManager::CollectOfflineEarnings() {
  FinalizeCollection(offlineEarnings, true);
}

void OfflineEarningManager::CollectOfflineEarningsRewardedComplete() {
  FinalizeCollection(offlineEarnings * RewardedRatio, false);
}

void OfflineEarningManager::CollectOfflineEarningsGemComplete() {
  auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance();
  // UseItem both checks and spends the gems, so the multiplied amount is paid only once they are
  // gone.
  if (inventory && inventory->UseItem(InventoryItemTypes::GEM, GemNeeded)) {
    FinalizeCollection(offlineEarnings * GemRatio, true);
    return;
  }
  if (IIAPManager* shop = IIAPManager::Current()) shop->ShowIAPPanel(shop->GetGemHeight());
}

void OfflineEarningManager::FinalizeCollection(double amount, bool withEffect) {
  GameData* game = Game();
  // Only the payment depends on the land; closing the pop-up and asking for the shop's panel
  // happen regardless.
  if (const save::Ptr<LandData> land = game && game->Map ? game->Map->GetInitialLandData() : nullptr)
    land->AddToMoney(eng::CompatMath::ToInt(amount));
  SetOfflineEarningPopUp(false);
  if (withEffect)
    if (const CanvasEffectManager* effects = CanvasEffectManager::RegisteredInstance())
      if (CurrencyFlyAnimator* flights = effects->CurrencyFlyAnimator()) flights->FlyMoney({0, 0}, 0);
  ActivateIAPPanel();
}

void OfflineEarningManager::ActivateIAPPanel() {
  // Unscaled time keeps the delay at one real second when the game's time scale changes. The shop
  // is looked up when the delay ends, so it need not exist at the call.
  eng::tw::After(
      *this, 1.0f,
      [] {
        if (IIAPManager* shop = IIAPManager::Current()) shop->ForceActivatePanel();
      },
      eng::TimeMode::Unscaled);
}
