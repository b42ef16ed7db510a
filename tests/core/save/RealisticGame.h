/*
 * Builds one large, connected game record in a single pass, each stage using what the earlier ones
 * made. Lands come first, then the members who are assigned to them, then the owners and the
 * cabinet picked from those members, and last the missions, the single figures and the typed keys.
 * Many lists hold pointers to the same records, so a codec run over the result meets shared
 * records and not only plain trees. All random values come from the one shared generator, so the
 * order of the draws is part of the result.
 */
#pragma once
// A save as a long-played game has it, for the codec's benchmarks and the
// tests that need a save of a realistic size: at scale 1 about a hundred lands,
// fifty family members shared between the family, the lands (owners and
// people), the cabinet and the owner pool, two hundred typed keys and every
// sub-record filled. Everything scales with `scale`; the same seed gives the
// same graph, and so the same bytes.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"

namespace savetest {

// Needs a scale of at least 1, because the cabinet takes the members at indexes 1 to 4. It reseeds
// the shared generator and replaces the game held in GlobalVariables, so a caller that relies on
// either must set it again afterwards.
inline std::shared_ptr<GameData> RealisticGame(std::uint64_t seed = 7, int scale = 1) {
  Utility::SeedSharedRandom(seed);
  // The upper end is left out: pick(0, 4) gives 0 to 3. Adding, removing or moving a call shifts
  // the draws after it and so changes the graph that a seed gives.
  auto pick = [](int min, int maxExclusive) { return Utility::GetRandomInt(min, maxExclusive); };
  auto game =
      std::make_shared<GameData>(0.75f, 0.75f, Vector3DataType(0, 14, -9), Vector3DataType(48, 0, 0), 0.12f,
                                 Vector3DataType(0, 3, -6), Vector3DataType(0, 1, 0), 4.0f, 10.0f);
  GlobalVariables::GameData = game;

  const int landCount = 100 * scale;
  const int memberCount = 50 * scale;
  const int keyCount = 200 * scale;

  // The map: lands of every kingdom, the player's first ones owned.
  MapData& map = *game->Map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  map.OwnedLandList = save::NewList<save::Ptr<LandData>>();
  for (int id = 1; id <= landCount; ++id) {
    // Ids 1 to 12 are the player's, even 9, because that test comes first. After that each
    // multiple of 9, such as 18, is free, and the others draw a kingdom value from 1 to 30.
    const auto family = id <= 12      ? KingdomFamily::DERADUR
                        : id % 9 == 0 ? KingdomFamily::FREE_LAND
                                      : static_cast<KingdomFamily>(1 + pick(0, 30));
    auto land = std::make_shared<LandData>(
        id, family, 1000.0 * pick(1, 900) + 0.25, 100.0 * pick(1, 400), pick(0, 101),
        static_cast<LandLevel>(pick(1, 7)), 250 * pick(1, 40), pick(1, 50), pick(1, 30), pick(0, 4),
        pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6), static_cast<LandType>(pick(0, 4)));
    // The older whole-number fields get draws of their own, unrelated to the doubles passed above,
    // so a codec that mixed up the two pairs would show it.
    land->Population = pick(0, 5000);
    land->Money = pick(0, 90000);
    // Quarters have an exact float form, so the value can be compared for equality after a round
    // trip.
    land->Attack = static_cast<float>(pick(1, 100)) / 4;
    land->Defence = static_cast<float>(pick(1, 100)) / 4;
    land->LastUpdatedUnix = 1700000000 + pick(0, 1000000);
    land->IsLandInitialized = true;
    land->IsCapturedOnce = pick(0, 2) == 1;
    land->TownHallLevel = pick(0, 6);
    // The draw is made once, before the loop, and gives 0 to 3 buildings.
    for (int b = pick(0, 4); b > 0; --b)
      land->buildingHealths->push_back(std::make_shared<BuildingHealthData>(pick(0, 10), 10));
    map.LandList->push_back(land);
    // Adds the same pointer to a second list, so the save reaches one record by two ways.
    if (land->IsPlayer()) map.OwnedLandList->push_back(land);
  }
  // The named slots are separate fields, so their addresses are gathered here to let one loop fill
  // them.
  save::Ptr<LandData>* named[] = {
      &map.Land_1,  &map.Land_2,  &map.Land_3,  &map.Land_4,  &map.Land_5,  &map.Land_6,  &map.Land_7,
      &map.Land_8,  &map.Land_9,  &map.Land_10, &map.Land_11, &map.Land_12, &map.Land_13, &map.Land_14,
      &map.Land_15, &map.Land_16, &map.Land_17, &map.Land_18, &map.Land_19, &map.Land_20, &map.Land_21,
      &map.Land_22, &map.Land_23, &map.Land_24, &map.Land_25, &map.Land_26, &map.Land_27, &map.Land_28,
      &map.Land_29, &map.Land_30, &map.Land_31, &map.Land_32, &map.Land_33, &map.Land_34, &map.Land_35,
      &map.Land_36, &map.Land_37, &map.Land_38, &map.Land_39};
  // Stops at the shorter of the two. At scale 1 the 39 slots take the first 39 of 100 lands, again
  // as shared pointers.
  for (std::size_t i = 0; i < std::size(named) && i < map.LandList->size(); ++i)
    *named[i] = map.LandList->at(i);
  // A new array around the same lands: its entries point at the records of LandList and are not
  // copies.
  map.LandArray =
      std::make_shared<eng::NetArray<save::Ptr<LandData>>>(map.LandList->begin(), map.LandList->end());
  for (int f = 1; f < 12; ++f) {
    map.KingdomKingDictionary->emplace_back(
        static_cast<KingdomFamily>(f),
        std::make_shared<CharacterData>("King " + std::to_string(f), "House " + std::to_string(f), true,
                                        pick(0, 20), pick(25, 70), true, false, false, -1, pick(0, 10)));
  }
  map.LandOwnerCounter = pick(0, 50);
  map.SetCurrentLandLevel(LandLevel::Level3);
  map.LandWinCount = pick(0, 40);
  map.totalStealMoney = 12345.5;

  // The dynasty: members on lands, some owning lands, some in the cabinet.
  FamilyData& family = *game->Family;
  // The two escaped bytes form a single UTF-8 letter, so the save also holds text outside ASCII.
  // The second escape ends before the s because s is not a hex digit.
  family.KingdomName = std::string("Vale of \xC3\x86sir");
  for (int id = 1; id <= memberCount; ++id) {
    std::vector<std::int32_t> children;
    // Children are given by id, not by pointer, so an id may belong to a member who is only
    // created later in the loop. Repeats can occur as well.
    for (int c = pick(0, 4); c > 0; --c) children.push_back(pick(1, memberCount + 1));
    // Each fifth member carries the id just before its own, so 10 carries 9, and the others carry
    // -1. The id / 3 further on gives 0 for members 1 and 2 and 3 for member 9.
    auto member =
        NodeData::Create("Member " + std::to_string(id), id % 7 == 0 ? "Ashcrown" : "Deradur", id % 2 == 0,
                         pick(0, 40), pick(1, 80), id == 1, id % 11 == 0, id % 5 == 0, pick(0, 12),
                         id % 5 == 0 ? id - 1 : -1, pick(0, 8), pick(0, 6), id / 3, children, id, false);
    member->SetAssignedLand(map.LandList->at(static_cast<std::size_t>(pick(0, landCount))));
    if (id % 2 == 0)
      member->AssignedJob = std::make_shared<Job>("Job title " + std::to_string(id % 9), pick(1, 20),
                                                  pick(1, 9), "What the job does for the kingdom", id % 9);
    member->ActionCount = pick(0, 30);
    family.Nodes->push_back(member);
    family.JobUsedList->push_back(id % 3 == 0);
  }
  // Has to wait until the members exist. Each third land, from index 0, gets an owner, and as the
  // draw may repeat, one member can own several lands.
  for (int i = 0; i < landCount; i += 3)
    map.LandList->at(static_cast<std::size_t>(i))->LandOwner =
        family.Nodes->at(static_cast<std::size_t>(pick(0, memberCount)));
  // Fills the even slots only, so the pool keeps its odd slots as they were and the codec meets a
  // mixed array. The array's size is taken as found and does not follow the scale.
  for (std::size_t i = 0; i < map.LandOwnerArray->size(); i += 2)
    (*map.LandOwnerArray)[i] = family.Nodes->at(static_cast<std::size_t>(pick(0, memberCount)));
  MinisterData& cabinet = *game->Minister;
  // Indexes start at 0, so these are the members with ids 2 to 5, shared with the family's list.
  cabinet.Economy = family.Nodes->at(1);
  cabinet.Military = family.Nodes->at(2);
  cabinet.Interior = family.Nodes->at(3);
  cabinet.Diplomacy = family.Nodes->at(4);
  cabinet.IsEconomyUnlocked = cabinet.IsMilitaryUnlocked = cabinet.IsInteriorUnlocked = true;
  cabinet.IsDiplomacyUnlocked = true;

  // Missions: holders shared by the time list and the search list.
  MissionData& missions = *game->Mission;
  missions._searchedMission = save::NewList<save::Ptr<MissionHolder>>();
  for (int m = 0; m < 24 * scale; ++m) {
    auto row = std::make_shared<ContainerMissionData>();
    row->Description = std::string("Take *** lands of the enemy");
    row->TargetCount = pick(1, 20);
    row->Reward = 100 * pick(1, 50);
    row->TargetType = std::string("Land");
    row->MissionType = std::string("Conquer");
    row->VehicleType = std::string("None");
    row->StateType = std::string("Map");
    row->Family = std::string("IRONVALE");
    row->MissionLevel = pick(1, 6);
    row->EventId = m;
    auto holder =
        std::make_shared<MissionHolder>(row, m % 3 == 0, static_cast<MissionState>(pick(0, 3)), true);
    missions.MissionHolderList->push_back(holder);
    // The time holder wraps the holder that was just listed. Where m divides by 6, as with 0, 6
    // and 12, one holder is reached from all three lists.
    if (m % 2 == 0)
      missions.MissionHolderTimeList->push_back(std::make_shared<MissionTimeHolder>(holder, 12.5f));
    if (m % 3 == 0) missions._searchedMission->push_back(holder);
    missions.IsEventMissionRaiseList->push_back(m % 4 == 0);
  }
  missions.CompleteMissionCount = pick(0, 40);
  missions.MissionMultiplier = 1.5f;

  // The other sub-records, as a few hours of play leave them.
  game->Time->CurrentDate = eng::DateTime(640, 5, 17);
  game->Time->TreeTime = 5234.5f;
  game->Time->MapTime = 1830.25f;
  game->Time->IsMoneyCounterActive = true;
  game->Resource->HasLoan = true;
  game->Resource->LoanEndData = eng::DateTime(641, 1, 1);
  game->Resource->LoanAmount = 25000.5;
  game->Tutorial->IsMapActive = true;
  game->Tutorial->IsTycoonActive = true;
  game->Tutorial->MapActiveLimit = 15000;
  game->Tutorial->TycoonStep = 4;
  game->StoneOrder->ID = std::string("Stone_3");
  game->StoneOrder->CurrentOrderState = OrderState::Order_Deliver;
  game->StoneOrder->OrderAmount = 20;
  game->FoodOrder->ID = std::string("Food_7");
  game->FoodOrder->WaitingTime = 31.5f;
  game->boardData->currentDice = 14;
  game->boardData->totaldiceroll = 320;
  game->boardData->landCountRaid = 12;
  game->purchaseOfferData->offeredShowCount = 3;
  game->newbieOfferData->offeredClickCount = 1;
  game->progressData->game_type = std::string("map");
  game->progressData->total_duration = 9100;
  game->progressData->totalSessionCount = 41;
  game->Prestige->LAND_INCREASE = 0.2f;
  game->Settings->RemoteLevelOrder = std::string("1,2,3,4,5");
  game->SavedDate = eng::DateTime(2024, 3, 5, 7, 4, 9);
  for (int i = 0; i < 60; ++i) game->IncreaseActionCount();
  game->LevelNumber = 3;
  game->KingCount = 4;

  // Typed keys of every kind.
  for (int k = 0; k < keyCount; ++k) {
    const std::string n = std::to_string(k);
    // Each run of ten keys gives three ints, one long, two floats and one each of double, decimal,
    // string and time. At scale 1 that makes 60 ints, 40 floats and 20 of each other kind. The
    // number in the name keeps keys of one kind apart.
    switch (k % 10) {
      case 0:
      case 1:
      case 2:
        game->SetInt("UnlockEffect" + n, pick(0, 1000));
        break;
      case 3:
        // Far outside the 32-bit range and negative, so the value survives only if all 64 bits and
        // the sign are kept. Adding k makes each one different.
        game->SetLong("DailyFreeDice_LastDate_" + n, -8585000000000000000LL + k);
        break;
      case 4:
      case 5:
        // Eighths are exact in a float, while the thirds used for the doubles below mostly are not
        // and need every digit kept.
        game->SetFloat("BuildingTimer_" + n, static_cast<float>(pick(0, 1000)) / 8);
        break;
      case 6:
        game->SetDouble("VillageIncome_" + n, pick(0, 100000) / 3.0);
        break;
      case 7:
        // Parsed from text so that the fraction never passes through a binary float. The text is
        // well formed for every draw, so value() has a result to return.
        game->SetDecimal("Coins_" + n, eng::Decimal::Parse(std::to_string(pick(0, 100000)) + ".25").value());
        break;
      case 8:
        game->SetString("BuildingState_" + n, std::string("Level_") + std::to_string(pick(1, 9)));
        break;
      default:
        // Months run from 1 to 12 and days from 1 to 28, so each drawn date exists, also in
        // February.
        game->SetTime("OfferTime_" + n,
                      std::make_shared<YarvDateTime>(eng::DateTime(2024, 1 + pick(0, 12), 1 + pick(0, 28))));
        break;
    }
  }
  // Loaded once, as every save the game reads: each record has its field lists.
  game->CheckNewFields();
  // Ends the global's share in the game, so the caller receives it without it still being the
  // current one. Code that looks up the current game needs the caller to set it first.
  GlobalVariables::GameData = nullptr;
  return game;
}

}  // namespace savetest
