/*
 * Builds the village at creation, then reacts to a closing tab and to the village becoming active
 * while this object is enabled. The singleton base's OnCreate has to run first, because the
 * duplicate test relies on it; a duplicate then builds nothing, subscribes to nothing and starts
 * no capital check. The capital check does not show the village directly: it sets the save flag
 * and raises the event that this class also listens to, so both ways of opening the village end in
 * ActivateTycoon.
 */
#include "village/tycoon/TycoonManager.h"

#include <utility>

#include "core/neighbours/ILandManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "village/tycoon/TycoonLockInfo.h"

namespace {

// Gives null both without a game and for a game without tutorial data, so callers need one test.
// The save keeps ownership.
TutorialData* Tutorial() {
  GameData* game = GlobalVariables::GameData.Get().get();
  return game ? game->Tutorial.get() : nullptr;
}

}  // namespace

TycoonManager::TycoonManager(VillageBuilder tycoonMapTemplate)
    : _tycoonMapTemplate(std::move(tycoonMapTemplate)) {}

void TycoonManager::OnCreate() {
  Singleton<TycoonManager>::OnCreate();
  if (IsDuplicate()) return;
  ITycoonManager::Register(*this, *this);
  CreateTycoonMap();
}

void TycoonManager::OnDestroy() {
  ITycoonManager::Unregister(this);
  Singleton<TycoonManager>::OnDestroy();
}

void TycoonManager::CreateTycoonMap() {
  if (_tycoonMapInstance || !_tycoonMapTemplate) return;
  _tycoonMapInstance.emplace(_tycoonMapTemplate(Owner().OwnerScene()));
}

void TycoonManager::OnEnable() {
  // The flag keeps a repeated enable from adding the handlers twice, and lets OnDisable skip the
  // removal when nothing was added.
  if (IsDuplicate() || subscribed_) return;
  UITabOpenerEffect::OnTabClose->Add<&TycoonManager::ActivateTreeBackInfo>(this);
  IPopulationManager::OnTycoonActive->Add<&TycoonManager::ActivateTycoon>(this);
  subscribed_ = true;
}

void TycoonManager::OnDisable() {
  if (!subscribed_) return;
  UITabOpenerEffect::OnTabClose->Remove<&TycoonManager::ActivateTreeBackInfo>(this);
  IPopulationManager::OnTycoonActive->Remove<&TycoonManager::ActivateTycoon>(this);
  subscribed_ = false;
}

void TycoonManager::OnStart() {
  if (IsDuplicate()) return;
  _capitalCheck = eng::tw::After(
      *this, kCapitalCheckDelay, [this] { CheckTycoonLandTaken(); }, eng::TimeMode::Unscaled);
}

void TycoonManager::SetMapActive(bool isActive) {
  if (_tycoonMapInstance) _tycoonMapInstance->finder.Owner().SetActive(isActive);
}

void TycoonManager::ActivateTycoon() {
  SetMapActive(true);
}

void TycoonManager::CheckTycoonLandTaken() {
  GameData* game = GlobalVariables::GameData.Get().get();
  const ILandManager* lands = ILandManager::Current();
  if (!game || !game->Map || !game->Tutorial || !lands) return;
  bool ownsCapital = false;
  for (const auto& land : game->Map->GetLandList(KingdomFamily::DERADUR))
    if (land && land->LandID == lands->CAPITAL_ID()) ownsCapital = true;
  if (!ownsCapital || game->Tutorial->IsTycoonActive) return;
  // Set before the event goes out, since VillageWithoutTutorial::Open returns early while this
  // flag is false. It also makes later checks stop at the test above.
  game->Tutorial->IsTycoonActive = true;
  IPopulationManager::OnTycoonActive->Raise();
}

bool TycoonManager::CanShowTreeBackInfo() const {
  const GameStateManager* states = GameStateManager::Instance();
  const TutorialData* tutorial = Tutorial();
  // Counts 0, 1 and 2 pass, so a third showing is still possible; a kingdom holding exactly 25000
  // gets no hint.
  return states && tutorial && states->CheckGameState(GameStates::TYCOON) && tutorial->TycoonStepsCompleted &&
         tutorial->TreeBackInfoActivatedCount <= kTreeBackInfoMaxCount &&
         ResourceData::GetTotalMoney(KingdomFamily::DERADUR) < kTreeBackInfoMoneyLimit &&
         tutorial->CanTreeBackInfoActivate;
}

void TycoonManager::ActivateTreeBackInfo() {
  if (!CanShowTreeBackInfo()) return;
  // Not null here, because CanShowTreeBackInfo returns true only with tutorial data present.
  TutorialData* tutorial = Tutorial();
  tutorial->CanTreeBackInfoActivate = false;
  tutorial->TreeBackInfoActivatedCount += 1;
  if (TycoonLockInfo* info = _treeBackInfo.Get()) info->OnClick();
}
