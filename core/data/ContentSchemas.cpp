/*
 * Links each column name of the content pages to the struct member it fills. Every accessor builds
 * its table on the first call, keeps it in a function-local static and hands out a const reference
 * to that one object. PageReader::Read matches a page's header line against the names, then sets
 * the matched members of a new row cell by cell. The names are therefore part of the page format
 * and compared letter for letter, while the member pointer beside each name decides where the
 * value lands.
 */
#include "core/data/ContentSchemas.h"

namespace {

// The four price and value multiplier steps shared by the two upgrade curves.
template <class T>
void AddCurveSteps(RowSchema<T>& s) {
  // Add changes the schema it is called on, so the caller's s grows here and nothing has to be
  // returned. T needs all sixteen members under these names; a row type lacking one does not
  // compile.
  s.Add("pricemulti1", &T::pricemulti1).Add("pricemulti2", &T::pricemulti2);
  s.Add("pricemulti3", &T::pricemulti3).Add("pricemulti4", &T::pricemulti4);
  s.Add("pricestart1", &T::pricestart1).Add("pricestart2", &T::pricestart2);
  s.Add("pricestart3", &T::pricestart3).Add("pricestart4", &T::pricestart4);
  s.Add("valuemulti1", &T::valuemulti1).Add("valuemulti2", &T::valuemulti2);
  s.Add("valuemulti3", &T::valuemulti3).Add("valuemulti4", &T::valuemulti4);
  s.Add("valuestart1", &T::valuestart1).Add("valuestart2", &T::valuestart2);
  s.Add("valuestart3", &T::valuestart3).Add("valuestart4", &T::valuestart4);
}

}  // namespace

// No column here is called Id. On a page without such a header PageReader drops only lines that
// are blank throughout, so a line with a single filled cell still becomes a mission row.
const RowSchema<ContainerMissionData>& ContentSchemas::Mission() {
  using T = ContainerMissionData;
  // The lambda runs once, on the first call; C++ makes other threads wait for it to finish. Later
  // calls return the same object, so callers may keep the reference.
  static const RowSchema<T> s = [] {
    RowSchema<T> r("ContainerMissionData");
    r.Add("Description", &T::Description).Add("TargetCount", &T::TargetCount).Add("Reward", &T::Reward);
    r.Add("TargetType", &T::TargetType)
        .Add("MissionType", &T::MissionType)
        .Add("VehicleType", &T::VehicleType);
    r.Add("StateType", &T::StateType).Add("Family", &T::Family).Add("MissionLevel", &T::MissionLevel);
    r.Add("GemNeed", &T::GemNeed)
        .Add("SkipItCost", &T::SkipItCost)
        .Add("AdditionUpgrade", &T::AdditionUpgrade);
    r.Add("CurrentValue", &T::CurrentValue).Add("MissionActionIndex", &T::MissionActionIndex);
    r.Add("Checked", &T::Checked).Add("EventId", &T::EventId);
    return r;
  }();
  return s;
}

const RowSchema<ContainerUpgradeData>& ContentSchemas::Upgrade() {
  using T = ContainerUpgradeData;
  static const RowSchema<T> s = [] {
    RowSchema<T> r("ContainerUpgradeData");
    r.Add("Id", &T::Id).Add("baseLevel", &T::baseLevel).Add("maxLvl", &T::maxLvl);
    r.Add("basePrice", &T::basePrice).Add("maxPrice", &T::maxPrice);
    r.Add("baseValue", &T::baseValue).Add("maxValue", &T::maxValue);
    // Puts the step columns between the values and the last two columns, as in the struct. The
    // order only sets the field index: a sheet with reordered columns still loads, because they
    // are found by name.
    AddCurveSteps(r);
    r.Add("freeCount", &T::freeCount).Add("equalDistanceValue", &T::equalDistanceValue);
    return r;
  }();
  return s;
}

const RowSchema<ContainerBuildingData>& ContentSchemas::Building() {
  using T = ContainerBuildingData;
  static const RowSchema<T> s = [] {
    RowSchema<T> r("ContainerBuildingData");
    r.Add("Id", &T::Id).Add("countdownTimer", &T::countdownTimer).Add("stoneCollection", &T::stoneCollection);
    r.Add("waterConsumption", &T::waterConsumption).Add("earningTimer", &T::earningTimer);
    r.Add("fastUnlock", &T::fastUnlock).Add("stoneUnlock", &T::stoneUnlock);
    return r;
  }();
  return s;
}

const RowSchema<ContainerExpandData>& ContentSchemas::Expand() {
  using T = ContainerExpandData;
  static const RowSchema<T> s = [] {
    RowSchema<T> r("ContainerExpandData");
    r.Add("Id", &T::Id).Add("baseLevel", &T::baseLevel).Add("maxLvl", &T::maxLvl);
    r.Add("baseValue", &T::baseValue).Add("maxValue", &T::maxValue).Add("increment", &T::increment);
    r.Add("price", &T::price);
    return r;
  }();
  return s;
}

const RowSchema<ContainerIntData>& ContentSchemas::Int() {
  using T = ContainerIntData;
  // s is an object, not a reference, so it outlives the temporary schema on which the Add calls
  // are chained.
  static const RowSchema<T> s = RowSchema<T>("ContainerIntData").Add("Id", &T::Id).Add("Value", &T::Value);
  return s;
}

const RowSchema<ContainerFloatData>& ContentSchemas::Float() {
  using T = ContainerFloatData;
  static const RowSchema<T> s = RowSchema<T>("ContainerFloatData").Add("Id", &T::Id).Add("Value", &T::Value);
  return s;
}

const RowSchema<ContainerStringData>& ContentSchemas::String() {
  using T = ContainerStringData;
  static const RowSchema<T> s = RowSchema<T>("ContainerStringData").Add("Id", &T::Id).Add("Value", &T::Value);
  return s;
}

const RowSchema<ContainerLandData>& ContentSchemas::Land() {
  using T = ContainerLandData;
  static const RowSchema<T> s = [] {
    RowSchema<T> r("ContainerLandData");
    // Id is an int here, so its cell has to convert: text the setter refuses is reported and
    // leaves Id at 0 with the row kept, whereas an empty Id cell makes PageReader skip the line.
    r.Add("Id", &T::Id).Add("Family", &T::Family).Add("Money", &T::Money).Add("Population", &T::Population);
    r.Add("Happiness", &T::Happiness).Add("LandLevel", &T::LandLevel).Add("Price", &T::Price);
    r.Add("BaseIncome", &T::BaseIncome).Add("BasePopulation", &T::BasePopulation);
    r.Add("RewardedNeeded", &T::RewardedNeeded).Add("Attack", &T::Attack).Add("Defence", &T::Defence);
    r.Add("AttackLevel", &T::AttackLevel).Add("DefenceLevel", &T::DefenceLevel);
    r.Add("IncomeBoostLevel", &T::IncomeBoostLevel).Add("PopulationBoostLevel", &T::PopulationBoostLevel);
    r.Add("LandType", &T::LandType);
    return r;
  }();
  return s;
}

const RowSchema<MapLandData>& ContentSchemas::MapLand() {
  using T = MapLandData;
  static const RowSchema<T> s = [] {
    RowSchema<T> r("MapLandData");
    r.Add("Id", &T::Id).Add("upgradeType", &T::upgradeType).Add("landType", &T::landType);
    r.Add("baseLevel", &T::baseLevel).Add("maxLvl", &T::maxLvl).Add("basePrice", &T::basePrice);
    r.Add("maxPrice", &T::maxPrice).Add("baseValue", &T::baseValue).Add("maxValue", &T::maxValue);
    AddCurveSteps(r);
    return r;
  }();
  return s;
}

const RowSchema<ContainerDiceRollData>& ContentSchemas::DiceRoll() {
  using T = ContainerDiceRollData;
  static const RowSchema<T> s = [] {
    RowSchema<T> r("ContainerDiceRollData");
    // The name is "ID", not "Id", and the match is case-sensitive: under a header "Id" the column
    // would be ignored with a warning and the member left empty, though lines with an empty cell
    // there would still be skipped.
    r.Add("ID", &T::ID).Add("GoReward", &T::GoReward).Add("Coin", &T::Coin).Add("CoinBag", &T::CoinBag);
    r.Add("Population", &T::Population).Add("Happiness", &T::Happiness).Add("EmptyTile", &T::EmptyTile);
    // The ";" lists are bound as plain strings; splitting them is left to the code that reads the
    // row.
    r.Add("FreeDiceRoll", &T::FreeDiceRoll).Add("FreeDiceCheatPrcnt", &T::FreeDiceCheatPrcnt);
    r.Add("FreeDiceCheatTrig", &T::FreeDiceCheatTrig).Add("BaseTimer", &T::BaseTimer);
    r.Add("BaseTimeIncre", &T::BaseTimeIncre)
        .Add("CapTimer", &T::CapTimer)
        .Add("BaseDiceCount", &T::BaseDiceCount);
    r.Add("BaseDiceCountInc", &T::BaseDiceCountInc).Add("DiceCountCap", &T::DiceCountCap);
    return r;
  }();
  return s;
}

const RowSchema<ContainerDiceBoardBoost>& ContentSchemas::DiceBoardBoost() {
  using T = ContainerDiceBoardBoost;
  static const RowSchema<T> s = RowSchema<T>("ContainerDiceBoardBoost")
                                    .Add("Id", &T::Id)
                                    .Add("RollRange", &T::RollRange)
                                    .Add("Chance", &T::Chance);
  return s;
}

const RowSchema<ContainerIAPData>& ContentSchemas::IAP() {
  using T = ContainerIAPData;
  static const RowSchema<T> s = RowSchema<T>("ContainerIAPData")
                                    .Add("Id", &T::Id)
                                    .Add("BaseReward", &T::BaseReward)
                                    .Add("Reward", &T::Reward);
  return s;
}
