/*
 * Builds the two GameData graphs that the save tests write, read and compare. NewGameGraph gives
 * only what the constructor fills in. PlayedGraph starts from it and adds lands first, then
 * people, then the links between both, and last the missions, dates and keyed values. Several
 * records are put in more than one place on purpose, so that tests can check sharing, and tests
 * rely on the list positions used here.
 */
#pragma once
// Save graphs for the codec and interop tests: a new game, and a played-looking
// game with lands, members shared between the family, a cabinet post and a
// land's owner, missions and typed keys of every kind.
#include <memory>
#include <string>

#include "core/save/GameData.h"

#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"

namespace savetest {

inline std::shared_ptr<GameData> NewGameGraph() {
  return std::make_shared<GameData>(1.5f, 2.5f, Vector3DataType(1, 2, 3), Vector3DataType(4, 5, 6), 7.0f,
                                    Vector3DataType(8, 9, 10), Vector3DataType(11, 12, 13), 14.0f, 15.0f);
}

inline std::shared_ptr<GameData> PlayedGraph() {
  // The fixed seed makes whatever draws on the shared generator during the build repeat from one
  // call to the next.
  Utility::SeedSharedRandom(42);
  auto game = NewGameGraph();
  // The game is the published one while it is being filled. The pointer is set to null before
  // returning, so a call also drops whatever game was published earlier.
  GlobalVariables::GameData = game;
  auto& map = *game->Map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  for (int id = 1; id <= 6; ++id) {
    // Ids 1 and 2 go to DERADUR, 3 to FREE_LAND and 4 to 6 to IRONVALE.
    const auto family = id <= 2   ? KingdomFamily::DERADUR
                        : id == 3 ? KingdomFamily::FREE_LAND
                                  : KingdomFamily::IRONVALE;
    // The numbers derive from the id so that no two lands are alike. Id 5, for example, gives
    // 5000.5, 1500, 55, Level2, 500, 5 and 10, and as an odd id it is a Castle.
    auto land = std::make_shared<LandData>(id, family, 1000.0 * id + 0.5, 300.0 * id, 50 + id,
                                           id < 5 ? LandLevel::Level1 : LandLevel::Level2, 100 * id, id,
                                           2 * id, 1, 0, 1, 0, 1, id % 2 ? LandType::Castle : LandType::City);
    if (id == 4) land->buildingHealths->push_back(std::make_shared<BuildingHealthData>(3, 10));
    map.LandList->push_back(land);
  }
  map.OwnedLandList = save::NewList<save::Ptr<LandData>>();
  // The owned list receives the same land objects, not copies; the codec test compares these
  // pointers after reading.
  map.OwnedLandList->push_back(map.LandList->at(0));
  map.OwnedLandList->push_back(map.LandList->at(1));
  map.KingdomKingDictionary->emplace_back(
      KingdomFamily::BRIGHTWIND,
      std::make_shared<CharacterData>("Osric", "BRIGHTWIND", true, -1, 37, true, false, false, -1, 6));
  map.SetCurrentLandLevel(LandLevel::Level2);

  auto& family = *game->Family;
  auto king =
      NodeData::Create("Aren", "Deradur", true, 2, 40, true, false, false, 6, -1, 0, 0, -1, {2}, 1, false);
  auto son =
      NodeData::Create("Bran", "Deradur", true, 3, 19, false, false, false, 1, -1, 1, 0, 1, {}, 2, false);
  auto owner =
      NodeData::Create("Cade", "Deradur", true, 1, 50, false, false, false, 0, -1, -1, 0, -1, {}, -1, true);
  son->AssignedJob = std::make_shared<Job>("Steward", 5, 2, "Keeps the books", 0);
  family.Nodes->push_back(king);
  family.Nodes->push_back(son);
  family.JobUsedList->push_back(true);
  // The escaped bytes are one letter in UTF-8, so this string has more bytes than characters and a
  // length counted in characters would be wrong.
  family.KingdomName = std::string("Vale of \xC3\x86sir");
  game->Minister->Economy = son;
  game->Minister->IsEconomyUnlocked = true;
  // The son now points to land 1 only if the setter side links back; the pair is reached from
  // Nodes, Economy and this land.
  map.LandList->at(0)->LandOwner = son;
  // This owner is not in the family's Nodes. He is reached through land 5 and the first slot of
  // LandOwnerArray, which must still give one object after reading.
  map.LandList->at(4)->LandOwner = owner;
  (*map.LandOwnerArray)[0] = owner;

  auto row = std::make_shared<ContainerMissionData>();
  row->Description = std::string("Take *** lands");
  row->TargetCount = 3;
  row->Family = std::string("IRONVALE");
  row->EventId = 7;
  auto holder = std::make_shared<MissionHolder>(row, false, MissionState::Shown, true);
  game->Mission->MissionHolderList->push_back(holder);
  // The timed entry wraps the holder already in MissionHolderList, giving another shared record.
  game->Mission->MissionHolderTimeList->push_back(std::make_shared<MissionTimeHolder>(holder, 12.5f));

  game->Time->CurrentDate = eng::DateTime(612, 7, 3);
  game->Resource->HasLoan = true;
  game->Resource->LoanEndData = eng::DateTime(613, 1, 1);
  game->SavedDate = eng::DateTime::FromTicks(638000000000000000, eng::DateTimeKind::Local);
  for (int i = 0; i < 7; ++i) game->IncreaseActionCount();
  game->SetInt("MissionIsActive", 1);
  game->SetBool("IsRaidTargetCompleted", true);
  // A negative value far outside 32 bits shows a lost sign or a cut to a narrower type.
  game->SetLong("LastPlayedBinary", -8585000000000000000LL);
  game->SetFloat("PlayTime", 1234.25f);
  // Negative zero equals zero in a comparison and differs only in its sign bit, so it takes a dump
  // of the exact value to see it lost.
  game->SetDouble("Unused", -0.0);
  game->SetDecimal("Coins", eng::Decimal::Parse("1234.5600").value());
  game->SetString("InstallVersion", std::string("1.0.3"));
  // A key that holds null must stay distinct from a key that is not there.
  game->SetString("NullText", std::nullopt);
  game->SetTime("InstallDateAsDateTime", std::make_shared<YarvDateTime>(eng::DateTime(2024, 3, 5, 7, 4, 9)));
  GlobalVariables::GameData = nullptr;
  return game;
}

}  // namespace savetest
