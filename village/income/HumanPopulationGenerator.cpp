/*
 * Does for population what the member's income source does for money: it loads the saved rate,
 * mirrors later changes into the record and pays into the member's current land. Listeners are
 * added at start and removed on destruction, and death takes the member off the population list.
 */
#include "village/income/HumanPopulationGenerator.h"

#include "core/save/CharacterResourceData.h"
#include "core/save/LandData.h"
#include "core/save/NodeData.h"
#include "court/family/Character.h"
#include "court/family/Node.h"
#include "engine/log/Log.h"
#include "village/income/MemberRecord.h"
#include "village/income/PopulationManager.h"

void HumanPopulationGenerator::OnCreate() {
  _node = GetComponent<Node>();
  _character = GetComponent<Character>();
}

void HumanPopulationGenerator::OnStart() {
  _nodeData = MemberRecord::Find(_node, _character);
  // The saved rate is loaded before the change listener is added, so loading does not write the
  // record back.
  if (_nodeData && _nodeData->Resource) LoadPopulation(_nodeData->Resource->PopulationPerSeconds);
  IPopulationManager::OnPopulationChange->Add<&HumanPopulationGenerator::OnPopulationChanged>(this);
  if (_character) _character->OnCharacterDead.Add<&HumanPopulationGenerator::OnCharacterDead>(this);
  subscribed_ = true;
  // A member who was dead before the listener was added would raise no event here, so the removal
  // is done by hand.
  if (_character && _character->IsDead) OnCharacterDead();
}

void HumanPopulationGenerator::OnDestroy() {
  if (!subscribed_) return;
  IPopulationManager::OnPopulationChange->Remove<&HumanPopulationGenerator::OnPopulationChanged>(this);
  if (_character) _character->OnCharacterDead.Remove<&HumanPopulationGenerator::OnCharacterDead>(this);
  subscribed_ = false;
}

void HumanPopulationGenerator::ProducePopulation() {
  if (!_character) return;
  const save::Ptr<LandData> land = _character->GetLandData();
  if (!land) {
    eng::Log::Warning("Character " + _character->Name +
                      " does not have an assigned land to add population to.");
    return;
  }
  // The product is passed on unrounded: a population of 3 at multiplier 0.5 adds 1.5.
  land->AddToPopulation(PopulationManager::PopulationMultiplier() * static_cast<float>(Population()));
}

void HumanPopulationGenerator::OnPopulationChanged() {
  if (_nodeData && _nodeData->Resource) _nodeData->Resource->PopulationPerSeconds = Population();
}

void HumanPopulationGenerator::OnCharacterDead() {
  // Manager() is null once the manager is no longer the scene's, and then there is no list to
  // leave.
  if (PopulationManager* manager = Manager()) manager->RemoveFromPopulationList(*this);
}
