/*
 * Keeps one land's money, population, happiness, rates and people, and tells listeners when they
 * change. Changes go through the AddTo methods, which fold in the legacy whole-number amounts,
 * apply the limits and, for the player's land, also credit gains to the game's resource record
 * while its addition counters are active. Per-second rates are summed in 64 bits and cut to 32
 * only at the end. The events are static, so a listener hears of changes on every land. Some
 * methods reach the current game through GlobalVariables and skip that part when none is loaded.
 */
#include "core/save/LandData.h"

#include <algorithm>
#include <cmath>

#include "core/neighbours/ILand.h"
#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// Starting amounts go straight into the double fields, leaving the legacy ones alone.
LandData::LandData(std::int32_t landID, KingdomFamily family, double money, double population,
                   std::int32_t happiness, LandLevel level, std::int32_t price, std::int32_t baseIncomePerSec,
                   std::int32_t basePopulationPerSec, std::int32_t rewardedNeeded, std::int32_t attackLevel,
                   std::int32_t defenceLevel, std::int32_t incomeBoostLevel,
                   std::int32_t populationBoostLevel, ::LandType landType)
    : LandID(landID),
      Family(family),
      LandPeopleList(save::NewList<save::Ptr<NodeData>>()),
      PopulationDouble(population),
      MoneyDouble(money),
      Happiness(happiness),
      Price(price),
      RewardedNeeded(rewardedNeeded),
      Level(level),
      buildingHealths(save::NewList<save::Ptr<BuildingHealthData>>()),
      AIStealMoeny(-1),
      BaseIncomePerSec(baseIncomePerSec),
      BasePopulationPerSec(basePopulationPerSec),
      AttackLevel(attackLevel),
      DefenceLevel(defenceLevel),
      IncomeBoostLevel(incomeBoostLevel),
      PopulationBoostLevel(populationBoostLevel),
      LandType(landType) {
  // Runs last, so the migration sees the values passed in and the two new lists.
  CheckNewFields();
}

// A zero MoneyDouble is taken as not yet converted. With Money 250 and MoneyDouble 0, the first
// call moves 250 over, clears Money and returns 250. Clearing matters: otherwise the old amount
// would come back whenever the balance reached zero.
double LandData::GetMoney() {
  if (MoneyDouble == 0) {
    MoneyDouble = Money;
    Money = 0;
  }
  return MoneyDouble;
}

// Converts in the same way as GetMoney, so the first read may change the record.
double LandData::GetPopulation() {
  if (PopulationDouble == 0) {
    PopulationDouble = Population;
    Population = 0;
  }
  return PopulationDouble;
}

// Raises no event, unlike AddToMoney.
void LandData::SetMoney(double money) {
  MoneyDouble = money;
}

void LandData::AddToLandList(const save::Ptr<NodeData>& node) {
  if (!node) return;
  if (!LandPeopleList) LandPeopleList = save::NewList<save::Ptr<NodeData>>();
  // Compares pointers, not IDs: the same object is never added twice, but two objects with one ID
  // can both get in. PeopleSum deals with that case.
  if (std::find(LandPeopleList->begin(), LandPeopleList->end(), node) == LandPeopleList->end())
    LandPeopleList->push_back(node);
}

// Takes a raw pointer because it only compares identity. An absent member or a missing list is no
// error, and LandOwner is left as it is even when that member is the landlord.
void LandData::RemoveFromLandList(const NodeData* node) {
  if (!LandPeopleList) return;
  const auto it = std::find_if(LandPeopleList->begin(), LandPeopleList->end(),
                               [node](const save::Ptr<NodeData>& p) { return p.get() == node; });
  if (it != LandPeopleList->end()) LandPeopleList->erase(it);
}

namespace {

// Null when no game is loaded or the game has no resource record. The game keeps ownership, so the
// pointer is fetched anew for each use.
ResourceData* Resources() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Resource.get() : nullptr;
}

// Adds in 64 bits, so the sum cannot overflow before it is cut to the range from -limit to limit.
// With limit 100, 90 plus 20 gives 100 and -90 minus 20 gives -100.
std::int32_t AddWithin(std::int32_t value, std::int32_t addition, std::int32_t limit) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{value} + addition, -limit, limit));
}

// Cuts to the nearest 32-bit bound instead of wrapping round to the opposite sign.
std::int32_t ToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The per-second sums of the members on a land, each ID once.
template <class Get>
std::int64_t PeopleSum(const save::List<save::Ptr<NodeData>>& people, Get get) {
  if (!people) return 0;
  std::int64_t sum = 0;
  std::vector<std::int32_t> seen;
  for (const save::Ptr<NodeData>& member : *people) {
    // An ID is marked as seen even if its member has no resource record, so the first entry with
    // an ID decides what that ID contributes.
    if (!member || std::find(seen.begin(), seen.end(), member->ID) != seen.end()) continue;
    seen.push_back(member->ID);
    if (member->Resource) sum += get(*member->Resource);
  }
  return sum;
}

}  // namespace

void LandData::AddToMoney(double addition) {
  // Reads through GetMoney, so a legacy amount is converted before the addition instead of being
  // lost behind a nonzero balance.
  MoneyDouble = GetMoney() + addition;
  // Only gains on the player's land are credited; a loss lowers the balance but never the addition
  // counter.
  if (addition >= 0 && IsPlayer())
    if (ResourceData* r = Resources(); r && r->IsAdditionMoneyActive) r->AdditionMoney += addition;
  // Raised after both values are updated, and also for an addition of zero.
  OnMoneyChanged->Raise();
}

// Keeps the population at kMinPopulation or above, and raises no event by itself.
void LandData::SetPopulation(double population) {
  PopulationDouble = std::max(population, kMinPopulation);
}

void LandData::AddToPopulation(double addition) {
  // A loss larger than the population ends at the minimum instead of going negative.
  SetPopulation(GetPopulation() + addition);
  if (addition >= 0 && IsPlayer())
    if (ResourceData* r = Resources(); r && r->IsAdditionPopulationActive) r->AdditionPopulation += addition;
  OnPopulationChanged->Raise();
}

void LandData::AddToHappiness(std::int32_t addition) {
  // Widened before adding, then kept within 0 to 100: 95 plus 10 gives 100, and 5 minus 20 gives
  // 0.
  Happiness = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{Happiness} + addition, 0, 100));
  OnHappinessChanged->Raise();
}

// Changes the permanent base rate, while AddToIncomeBoost changes the separate increase on top of
// it. Each has its own limit.
void LandData::AddToBaseIncome(std::int32_t addition) {
  BaseIncomePerSec = AddWithin(BaseIncomePerSec, addition, kBasePerSecLimit);
}

void LandData::AddToBasePopulation(std::int32_t addition) {
  BasePopulationPerSec = AddWithin(BasePopulationPerSec, addition, kBasePerSecLimit);
}

void LandData::AddToIncomeBoost(std::int32_t addition) {
  IncomePerSecIncrease = AddWithin(IncomePerSecIncrease, addition, kBoostLimit);
}

void LandData::AddToPopulationBoost(std::int32_t addition) {
  PopulationPerSecIncrease = AddWithin(PopulationPerSecIncrease, addition, kBoostLimit);
}

// The land's own rate without its people; GetLandIncomePerSec adds those.
std::int32_t LandData::GetBaseIncomePerSec() const {
  return ToInt32(std::int64_t{BaseIncomePerSec} + IncomePerSecIncrease);
}

std::int32_t LandData::GetBasePopulationPerSec() const {
  return ToInt32(std::int64_t{BasePopulationPerSec} + PopulationPerSecIncrease);
}

// TownHallLevel is not part of the sum.
std::int32_t LandData::GetTotalUpgradeCount() const {
  return ToInt32(std::int64_t{AttackLevel} + DefenceLevel + IncomeBoostLevel + PopulationBoostLevel);
}

// The square root makes each further point worth less: 25 gives 5, but it takes 100 to give 10.
float LandData::GetAttackBonus() const {
  return std::sqrt(Attack);
}

float LandData::GetDefenceBonus() const {
  return std::sqrt(Defence);
}

// Sets the landlord, a family member. The kingdom that holds the land is changed by
// ChangeLandOwner, and the people list is not touched here.
void LandData::SetLandOwner(const save::Ptr<NodeData>& owner) {
  LandOwner = owner;
}

void LandData::ChangeLandOwner(const ILand& land) {
  // Set first, so that the map's SetOwnedLandList and the listeners run with the new kingdom
  // already in place.
  Family = land.KingdomFamily();
  if (const auto& game = GlobalVariables::GameData.Get(); game && game->Map) game->Map->SetOwnedLandList();
  // The bought attack chance is dropped once the land is the player's.
  if (Family == KingdomFamily::DERADUR) AttackChanceIncrease = 0;
  OnLandOwnerChanged->Raise(land.LandID());
}

// For members earning 3 and 4, a base of 10 and an increase of 2, the result is 19.
std::int32_t LandData::GetLandIncomePerSec() const {
  return ToInt32(
      PeopleSum(LandPeopleList, [](const CharacterResourceData& r) { return r.IncomePerSeconds; }) +
      BaseIncomePerSec + IncomePerSecIncrease);
}

std::int32_t LandData::GetLandPopulationPerSec() const {
  return ToInt32(
      PeopleSum(LandPeopleList, [](const CharacterResourceData& r) { return r.PopulationPerSeconds; }) +
      BasePopulationPerSec + PopulationPerSecIncrease);
}

// Random drift in proportion to the current amounts: money of 1000 changes by something between -2
// and 2.5. The upper bound is the wider one, so growth can outpace loss.
void LandData::SetAIProgression() {
  const double m = GetMoney();
  AddToMoney(Utility::GetRandomDouble(-m / 500.0, m / 400.0));
  const double p = GetPopulation();
  AddToPopulation(Utility::GetRandomDouble(-p / 500.0, p / 400.0));
  // Adding zero keeps happiness as it is but still raises its event.
  AddToHappiness(0);
}

// A larger one-time gain: at a divisor of 60, money of 6000 grows by 100. Happiness may also fall.
void LandData::SetAIBonus() {
  AddToMoney(GetMoney() / Utility::GetRandomInt(60, 75));
  AddToPopulation(GetPopulation() / Utility::GetRandomInt(60, 75));
  AddToHappiness(Utility::GetRandomInt(-2, 3));
}

const eng::ClassInfo& LandData::RecordClass() const {
  return eng::ClassMap<LandData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<LandData>::Describe(eng::ClassMap<LandData>& m) {
  using T = LandData;
  // The strings are the names in the save file, so a member can be renamed in C++ while its string
  // stays unchanged.
  m.Type("LandData").Base<BaseData>();
  m.Field("LandID", &T::LandID);  // 1-based; -1 only for the synthetic last land
  m.Field("Family", &T::Family);
  m.Field("LandOwner", &T::LandOwner);  // the landlord, or null (a back reference into the family: a cycle)
  m.Field("LandPeopleList", &T::LandPeopleList);  // members assigned to the land, none twice
  // a rewarded landlord doubles the base rates; cleared at each start
  m.Field("hasRVLandLord", &T::hasRVLandLord);
  m.Field("Population", &T::Population);  // legacy whole-number population, read by the migration only
  m.Field("Money", &T::Money);            // legacy whole-number money, read by the migration only
  m.Field("PopulationDouble", &T::PopulationDouble);
  m.Field("MoneyDouble", &T::MoneyDouble);  // may become negative
  m.Field("Happiness", &T::Happiness);      // 0..100
  m.Field("Price", &T::Price);
  m.Field("AttackChanceIncrease", &T::AttackChanceIncrease);  // percent points bought for the next attack
  m.Field("RewardedNeeded", &T::RewardedNeeded);  // rewarded views needed for the current rewarded step
  m.Field("RewardedCollected", &T::RewardedCollected);
  m.Field("totalRewardedCollected", &T::totalRewardedCollected);
  m.Field("Level", &T::Level);
  m.Field("IsCapturedOnce", &T::IsCapturedOnce);
  m.Field("buildingHealths", &T::buildingHealths);
  m.Field("DiplomacyAcceptCount", &T::DiplomacyAcceptCount);
  // The spelling belongs to the file format; with another string, the value in existing saves
  // would no longer match.
  m.Field("AIStealMoeny", &T::AIStealMoeny);        // -1 until the simulated leaderboard first updates it
  m.Field("LastUpdatedUnix", &T::LastUpdatedUnix);  // Unix time in seconds of that update
  m.Field("Attack", &T::Attack);
  m.Field("Defence", &T::Defence);
  m.Field("IncomePerSecIncrease", &T::IncomePerSecIncrease);
  m.Field("PopulationPerSecIncrease", &T::PopulationPerSecIncrease);
  m.Field("Attack_Next", &T::Attack_Next);  // the ..._Next values: at the next castle level
  m.Field("Defence_Next", &T::Defence_Next);
  m.Field("IncomePerSecIncrease_Next", &T::IncomePerSecIncrease_Next);
  m.Field("PopulationPerSecIncrease_Next", &T::PopulationPerSecIncrease_Next);
  m.Field("IsLandInitialized", &T::IsLandInitialized);  // the curve values above are set
  m.Field("BaseIncomePerSec", &T::BaseIncomePerSec);
  m.Field("BasePopulationPerSec", &T::BasePopulationPerSec);
  m.Field("TownHallLevel", &T::TownHallLevel);  // castle building levels
  m.Field("AttackLevel", &T::AttackLevel);
  m.Field("DefenceLevel", &T::DefenceLevel);
  m.Field("IncomeBoostLevel", &T::IncomeBoostLevel);
  m.Field("PopulationBoostLevel", &T::PopulationBoostLevel);
  m.Field("IsShielded", &T::IsShielded);
  m.Field("shieldedTime", &T::shieldedTime);  // seconds of shield left
  m.Field("LandType", &T::LandType);
  m.StaticName("OnMoneyChanged");
  m.StaticName("OnPopulationChanged");
  m.StaticName("OnHappinessChanged");
  // Unlike the three events above, this one carries an argument, the land's ID, so its entry also
  // names the argument type.
  m.StaticName("OnLandOwnerChanged", eng::ActionTypeName("System.Int32", eng::kCoreAssembly));
}
