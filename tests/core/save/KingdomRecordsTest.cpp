// The map's kingdom records: kings, relations, diplomatic calls and the
// rival-kingdom questions of the map record.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

// Money is fixed at 100, so the tests vary just the id, family, population and stage.
save::Ptr<LandData> Land(int id, KingdomFamily family, double population,
                         LandLevel level = LandLevel::Level1) {
  return std::make_shared<LandData>(id, family, 100, population, 50, level, 0, 0, 0, 0, 0, 0, 0, 0,
                                    LandType::Village);
}

class KingdomRecordsTest : public SaveRecordsTest {};

TEST_F(KingdomRecordsTest, ANewMapHoldsRelationsAndCallCountsForTheRightKingdoms) {
  // The capture starts before the map is built, so an error logged by the constructor would be
  // counted too.
  eng::LogCapture logs;
  MapData map;
  ASSERT_EQ(map.KingdomRelationDictionary->size(), 58u);
  ASSERT_EQ(map.KingdomDiplomaticCallDictionary->size(), 59u);
  // Collecting the keys in sets shows that none is repeated and makes it easy to ask which
  // kingdoms are left out.
  std::set<KingdomFamily> related, calling;
  for (const auto& [k, v] : *map.KingdomRelationDictionary) {
    EXPECT_EQ(v, 50);
    related.insert(k);
  }
  for (const auto& [k, v] : *map.KingdomDiplomaticCallDictionary) {
    EXPECT_EQ(v, 0);
    calling.insert(k);
  }
  EXPECT_EQ(related.size(), 58u);
  EXPECT_FALSE(related.count(KingdomFamily::DERADUR) || related.count(KingdomFamily::FREE_LAND));
  EXPECT_EQ(calling.size(), 59u);
  EXPECT_TRUE(calling.count(KingdomFamily::DERADUR));
  EXPECT_FALSE(calling.count(KingdomFamily::FREE_LAND));
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0);

  // Relations are kept within 0 to 100: 130 is stored as 100 and -20 as 0.
  map.SetKingdomRelation(KingdomFamily::ARLON, 130);
  EXPECT_EQ(map.GetKingdomRelation(KingdomFamily::ARLON), 100);
  map.SetKingdomRelation(KingdomFamily::ARLON, -20);
  EXPECT_EQ(map.GetKingdomRelation(KingdomFamily::ARLON), 0);

  // Filling again adds only what is missing.
  map.KingdomRelationDictionary->erase(map.KingdomRelationDictionary->begin());
  // The erased entry comes back, taking the size from 57 to 58. ARLON keeps its 0 and is not put
  // back to the starting 50, so filling again is harmless to relations already changed.
  map.SetKingRelationData();
  map.SetKingdomDiplomaticCallData();
  EXPECT_EQ(map.KingdomRelationDictionary->size(), 58u);
  EXPECT_EQ(map.GetKingdomRelation(KingdomFamily::ARLON), 0);
  EXPECT_EQ(map.KingdomDiplomaticCallDictionary->size(), 59u);
}

TEST_F(KingdomRecordsTest, AskingForAKingdomWithoutAnEntryIsReportedAndAddsNone) {
  eng::LogCapture logs;
  MapData map;
  EXPECT_EQ(map.GetKingdomRelation(KingdomFamily::DERADUR), 0);
  EXPECT_EQ(map.GetKingdomRelation(KingdomFamily::FREE_LAND), 0);
  EXPECT_EQ(map.GetTotalDiplomaticCall(KingdomFamily::FREE_LAND), 0);
  EXPECT_EQ(map.GetTotalDiplomaticCall(KingdomFamily::DERADUR), 0) << "the player's own kingdom has an entry";
  // Three of the four questions hit a missing entry: both relations and the FREE_LAND call count.
  // The answer is 0 in all four cases, so the log is the one sign that tells a missing entry from
  // a real 0.
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 3) << logs.Dump();
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "FREE_LAND"));
  // A lookup that inserted on a miss, as operator[] on a standard map does, would make these sizes
  // grow.
  EXPECT_EQ(map.KingdomRelationDictionary->size(), 58u);
  EXPECT_EQ(map.KingdomDiplomaticCallDictionary->size(), 59u);
}

TEST_F(KingdomRecordsTest, AnAcceptedCallCountsForTheLandAndItsKingdom) {
  eng::LogCapture logs;
  MapData map;
  // The map starts without a land list, so the test has to supply one before lands can be found by
  // id.
  map.LandList = save::NewList<save::Ptr<LandData>>();
  for (const auto& land : {Land(1, KingdomFamily::DERADUR, 10), Land(2, KingdomFamily::ARLON, 10),
                           Land(3, KingdomFamily::ARLON, 10), Land(4, KingdomFamily::SUN, 10)})
    map.LandList->push_back(land);
  map.SetDiplomaticCallCount(2);
  map.SetDiplomaticCallCount(2);
  map.SetDiplomaticCallCount(3);
  map.SetDiplomaticCallCount(4);
  // Land 2 took two calls and land 3 one, both of ARLON, which makes 3 for the kingdom. With the
  // one call of SUN the total is 4.
  EXPECT_EQ(map.GetDiplomaticCallCount(2), 2);
  EXPECT_EQ(map.GetDiplomaticCallCount(3), 1);
  EXPECT_EQ(map.GetDiplomaticCallCount(1), 0);
  EXPECT_EQ(map.GetTotalDiplomaticCall(KingdomFamily::ARLON), 3);
  EXPECT_EQ(map.GetTotalDiplomaticCall(KingdomFamily::SUN), 1);
  EXPECT_EQ(map.GetTotalDiplomaticCall(), 4);
  // The kingdom's count is a figure of its own: a land changing hands leaves it.
  map.GetSelectedLandData(4)->Family = KingdomFamily::ARLON;
  EXPECT_EQ(map.GetTotalDiplomaticCall(KingdomFamily::ARLON), 3);
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0);

  // A land id the map lacks changes nothing and is reported.
  map.SetDiplomaticCallCount(77);
  EXPECT_EQ(map.GetDiplomaticCallCount(77), 0);
  EXPECT_EQ(map.GetTotalDiplomaticCall(), 4);
  // One error comes from the attempt to count the call and the other from asking for the count
  // afterwards.
  EXPECT_EQ(logs.Count(eng::LogLevel::Error, "77"), 2) << logs.Dump();
}

TEST_F(KingdomRecordsTest, EveryKingdomGetsItsKingOnce) {
  // Kings without fixed values draw their ages from the shared generator, so seeding makes a
  // failing age repeatable.
  Utility::SeedSharedRandom(60);
  MapData map;
  int names = 0, portraits = 0;
  // Both callbacks count how often they are asked. Names start at Name1 and portraits at 100,
  // which sets drawn portraits apart from the fixed negative ones.
  const auto name = [&] { return "Name" + std::to_string(++names); };
  const auto portrait = [&] { return 100 + portraits++; };
  map.SetKingData(name, portrait);
  ASSERT_EQ(map.KingdomKingDictionary->size(), 60u);
  EXPECT_EQ(names, 60) << "every king draws a first name";
  // BRIGHTWIND and DREADMIRE draw a name but no portrait, so 60 kings ask for 58 portraits.
  EXPECT_EQ(portraits, 58) << "the two fixed kings keep their portraits";
  int i = 0;
  for (const auto& [kingdom, king] : *map.KingdomKingDictionary) {
    // This needs the enumeration to run from 0 without gaps and the dictionary to keep its order,
    // since the counter is simply cast to a kingdom.
    EXPECT_EQ(kingdom, static_cast<KingdomFamily>(i++)) << "enumeration order";
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(*king->Surname, std::string(KingdomFamilyName(kingdom)));
    EXPECT_TRUE(king->IsMale);
    EXPECT_TRUE(king->IsKing);
    EXPECT_FALSE(king->IsDead);
    EXPECT_FALSE(king->IsPartner);
    EXPECT_EQ(king->PartnerID, -1);
    EXPECT_EQ(king->TitleID, 6);
    // The two fixed kings are aged 37 and 35 and have portraits -1 and -2, so the limits for drawn
    // kings do not apply to them.
    if (kingdom != KingdomFamily::BRIGHTWIND && kingdom != KingdomFamily::DREADMIRE) {
      EXPECT_GE(king->Age, 60);
      EXPECT_LE(king->Age, 69);
      EXPECT_GE(king->IconIndex, 100);
    }
  }
  struct Fixed {
    KingdomFamily kingdom;
    int portrait, age, military, iq, influence;
  };
  // The values follow the member order of Fixed: portrait, age, military, IQ, influence.
  for (const Fixed& f : {Fixed{KingdomFamily::BRIGHTWIND, -1, 37, 98, 86, 77},
                         Fixed{KingdomFamily::DREADMIRE, -2, 35, 100, 96, 86}}) {
    const auto king = map.GetKingData(f.kingdom);
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->IconIndex, f.portrait);
    EXPECT_EQ(king->Age, f.age);
    EXPECT_EQ(king->Stat->MilitaryPower, f.military);
    EXPECT_EQ(king->Stat->IQPower, f.iq);
    EXPECT_EQ(king->Stat->InfluencePower, f.influence);
  }
  EXPECT_EQ(*map.GetKingData(KingdomFamily::BRIGHTWIND)->Surname, std::string("BRIGHTWIND"));

  // Keeping the pointer lets the test see that the second call leaves the same king in place and
  // does not swap in an equal-looking one.
  const auto first = map.GetKingData(KingdomFamily::ARLON);
  map.SetKingData(name, portrait);
  EXPECT_EQ(map.KingdomKingDictionary->size(), 60u);
  EXPECT_EQ(map.GetKingData(KingdomFamily::ARLON), first) << "a second call changes nothing";
  // No further name was asked for, so kings that exist are skipped before anything is drawn for
  // them.
  EXPECT_EQ(names, 60);

  const int arlonAge = first->Age;
  const int playerAge = map.GetKingData(KingdomFamily::DERADUR)->Age;
  // The king of the player's own kingdom is left out of this ageing: ARLON's king gains a year and
  // DERADUR's does not.
  map.IncreaseEnemyKingAges();
  EXPECT_EQ(first->Age, arlonAge + 1);
  EXPECT_EQ(map.GetKingData(KingdomFamily::DERADUR)->Age, playerAge);
}

TEST_F(KingdomRecordsTest, TheClosestKingdomIsTheNearestInPopulationOnOpenedStages) {
  MapData map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  // With no rival to choose from, the answer falls back to the player's own kingdom, so callers
  // must be ready to get DERADUR.
  EXPECT_EQ(map.GetClosestPopulatedKingdom(), KingdomFamily::DERADUR) << "no kingdom at all";
  // The player has 1000 people. FREE_LAND has exactly as many but is not a candidate, and ANOR is
  // 500 away, so it loses to the two kingdoms at 300.
  for (const auto& land :
       {Land(1, KingdomFamily::DERADUR, 1000), Land(2, KingdomFamily::FREE_LAND, 1000),
        Land(3, KingdomFamily::SUN, 1300), Land(4, KingdomFamily::ARLON, 700),
        Land(5, KingdomFamily::RAVEN, 400), Land(6, KingdomFamily::RAVEN, 600, LandLevel::Level2),
        Land(7, KingdomFamily::ANOR, 1500)})
    map.LandList->push_back(land);
  // ARLON (300 below) and SUN (300 above) tie: the first in enumeration
  // order; RAVEN (exactly 1000) has a land beyond the opened stage.
  EXPECT_EQ(map.GetClosestPopulatedKingdom(), KingdomFamily::ARLON);
  // Opening the second stage makes RAVEN eligible. Its lands hold 400 + 600 = 1000, a distance of
  // 0, which beats the tie at 300.
  map.SetCurrentLandLevel(LandLevel::Level2);
  EXPECT_EQ(map.GetClosestPopulatedKingdom(), KingdomFamily::RAVEN);
  EXPECT_EQ(map.GetTotalPopulation(KingdomFamily::RAVEN), 1000);
}

TEST_F(KingdomRecordsTest, RivalLandlordsAddAFifthOfTheirMilitaryPower) {
  MapData map;
  map.LandList = save::NewList<save::Ptr<LandData>>();
  // The owner's power is read through Character and Stat, so both are created by hand here; the
  // rest of the member does not matter to the sum.
  const auto lord = [](int military) {
    auto n = std::make_shared<NodeData>();
    n->Character = std::make_shared<CharacterData>();
    n->Character->Stat = std::make_shared<CharacterStat>();
    n->Character->Stat->MilitaryPower = military;
    return n;
  };
  for (int id = 1; id <= 4; ++id)
    map.LandList->push_back(Land(id, id == 1 ? KingdomFamily::DERADUR : KingdomFamily::SUN, 10));
  map.GetSelectedLandData(1)->SetLandOwner(lord(100));  // the player's land: not counted
  map.GetSelectedLandData(2)->SetLandOwner(lord(49));   // 9.8 -> 9
  map.GetSelectedLandData(3)->SetLandOwner(lord(12));   // 2.4 -> 2
  // Each owner's fifth is cut to a whole number before adding, so 9 + 2 gives 11. Adding first
  // would give 9.8 + 2.4 = 12.2 and thus 12.
  EXPECT_EQ(map.GetTotalLandOwnerAddition(), 11);
  // A land without an owner adds nothing, which leaves the 9 from land 2.
  map.GetSelectedLandData(3)->SetLandOwner(nullptr);
  EXPECT_EQ(map.GetTotalLandOwnerAddition(), 9);
  // The member is looked up by its raw pointer, and owning a land is enough to be found.
  EXPECT_TRUE(map.IsAssignedOnLand(map.GetSelectedLandData(2)->LandOwner.get()));
}

}  // namespace
