/*
 * Drops the unlocked object from its start position to its resting place once, then plays the
 * landing effects. OnEnable does all the checks and starts the tween, and the tween's completion
 * leads to OnLanded.
 */
#include "village/buildings/BuildingComeDownAnimation.h"

#include <string>

#include "core/state/GameStateManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tw.h"
#include "village/buildings/UnlockStateHandler.h"
#include "village/buildings/UpgradeEffects.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingComeDownAnimation::OnEnable() {
  UnlockStateHandler* unlocked = _unlockObject.Get();
  if (!unlocked) return;
  // The state objects all stand active until the building enters its saved
  // state; only the Unlocked state's own enabling counts.
  const UpgradeableBuilding* building = unlocked->GetComponentInParent<UpgradeableBuilding>();
  if (!building || !building->IsUnlocked()) return;
  const std::string key = std::string(UnlockEffectKeyPrefix) + building->Id;
  if (eng::Prefs::GetInt(key, 0) != 0) return;
  // The mark is written before the tween starts, so a drop that is cut short is not played again
  // on the next enable.
  eng::Prefs::SetInt(key, 1);
  eng::Transform& t = unlocked->GetTransform();
  t.SetLocalPosition(_initialLocalPosition);
  drop_.Kill(false);
  drop_ = eng::tw::MoveLocal(t, _finalLocalPosition, _duration).SetEase(_easeType).OnComplete([this] {
    OnLanded();
  });
  drop_.SetTarget(*this);
}

void BuildingComeDownAnimation::OnLanded() {
  const GameStateManager* states = GameStateManager::Instance();
  // Without a game state manager the flag is false, so the landing stays silent.
  PlayUpgradeEffects(_particleSystems, states && states->CheckGameState(GameStates::TYCOON));
}
