/*
 * Reads and writes a member's income and population through one of two places, looked up afresh on
 * each call. A generator component on the member's object comes first, and the saved resource
 * record is used only without one. With neither, reads give 0 and writes are dropped, so callers
 * that must tell a real 0 from a missing value ask HasIncome or HasPopulation first.
 */
#include "court/actions/MemberEconomy.h"

#include "core/neighbours/IIncomeGenerator.h"
#include "core/neighbours/IPopulationGenerator.h"
#include "core/save/CharacterResourceData.h"
#include "court/family/Character.h"

namespace {

CharacterResourceData* Record(const Character& member) {
  const save::Ptr<NodeData>& data = member.GetNodeData();
  return data ? data->Resource.get() : nullptr;
}

}  // namespace

bool MemberEconomy::HasIncome(const Character& member) {
  return member.GetComponent<IIncomeGenerator>() || Record(member);
}

bool MemberEconomy::HasPopulation(const Character& member) {
  return member.GetComponent<IPopulationGenerator>() || Record(member);
}

int MemberEconomy::Income(const Character& member) {
  if (const auto* source = member.GetComponent<IIncomeGenerator>()) return source->Income();
  const CharacterResourceData* record = Record(member);
  return record ? record->IncomePerSeconds : 0;
}

int MemberEconomy::Population(const Character& member) {
  if (const auto* source = member.GetComponent<IPopulationGenerator>()) return source->Population();
  const CharacterResourceData* record = Record(member);
  return record ? record->PopulationPerSeconds : 0;
}

void MemberEconomy::SetIncome(Character& member, int value) {
  // The source's own setter does the whole write; the record is not touched here as well, since
  // the source keeps it up to date.
  if (auto* source = member.GetComponent<IIncomeGenerator>()) return source->SetIncome(value);
  if (CharacterResourceData* record = Record(member)) record->IncomePerSeconds = value;
}

void MemberEconomy::SetPopulation(Character& member, int value) {
  if (auto* source = member.GetComponent<IPopulationGenerator>()) return source->SetPopulation(value);
  if (CharacterResourceData* record = Record(member)) record->PopulationPerSeconds = value;
}
