/*
 * Links one family member's income to the save record, the member's land and the kingdom's income
 * list. At start it loads the saved figure, then listens for income changes and for the member's
 * death. Each payment goes to the land the member has at that moment, so a reassignment takes
 * effect on the next tick.
 */
#include "village/income/HumanIncomeGenerator.h"

#include "core/save/CharacterResourceData.h"
#include "core/save/LandData.h"
#include "core/save/NodeData.h"
#include "court/family/Character.h"
#include "court/family/Node.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"
#include "village/income/IncomeManager.h"
#include "village/income/MemberRecord.h"

void HumanIncomeGenerator::OnCreate() {
  _node = GetComponent<Node>();
  _character = GetComponent<Character>();
}

void HumanIncomeGenerator::OnStart() {
  _nodeData = MemberRecord::Find(_node, _character);
  // The saved value as it stands: a post restored before this start must not
  // add its addition once more at every launch.
  if (_nodeData && _nodeData->Resource) LoadIncome(_nodeData->Resource->IncomePerSeconds);
  IIncomeManager::OnIncomeChange->Add<&HumanIncomeGenerator::OnIncomeChanged>(this);
  if (_character) _character->OnCharacterDead.Add<&HumanIncomeGenerator::OnCharacterDead>(this);
  subscribed_ = true;
  // A member already dead in the save is no source of the kingdom.
  if (_character && _character->IsDead) OnCharacterDead();
}

void HumanIncomeGenerator::OnDestroy() {
  // A component destroyed before its start has no listeners to remove.
  if (!subscribed_) return;
  IIncomeManager::OnIncomeChange->Remove<&HumanIncomeGenerator::OnIncomeChanged>(this);
  if (_character) _character->OnCharacterDead.Remove<&HumanIncomeGenerator::OnCharacterDead>(this);
  subscribed_ = false;
}

void HumanIncomeGenerator::ProduceIncome() {
  if (!_character) return;
  const save::Ptr<LandData> land = _character->GetLandData();
  if (!land) {
    eng::Log::Warning("Character " + Owner().Name() + " has no assigned land data to add income to.");
    return;
  }
  const IncomeManager* manager = Manager();
  const float boost = manager ? manager->GetIncomeBoost() : 1.0f;
  const float income = static_cast<float>(Income());
  // A boost helps in both directions: at 2, an income of 100 pays 200 and a loss of 100 costs 50.
  // The level multiplier comes after the truncation, so 15 at boost 1.5 gives 22, then 22 × the
  // multiplier.
  const int paid = eng::CompatMath::ToInt(income >= 0 ? income * boost : income / boost);
  land->AddToMoney(static_cast<float>(paid) * IncomeManager::IncomeMultiplier());
}

void HumanIncomeGenerator::OnIncomeChanged() {
  // The event names no source, so this also runs when another source changes and then rewrites the
  // same value.
  if (_nodeData && _nodeData->Resource) _nodeData->Resource->IncomePerSeconds = Income();
}

void HumanIncomeGenerator::OnCharacterDead() {
  if (IncomeManager* manager = Manager()) manager->RemoveFromIncomeList(*this);
}
