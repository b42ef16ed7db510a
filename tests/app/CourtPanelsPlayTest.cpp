// The built program in play mode: a new game's choice of king or queen, and
// the cabinet on the administration view (appointing a member picked on the
// selection panel and dismissing one).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/MinisterData.h"
#include "core/save/NodeData.h"
#include "engine/serial/ClassMap.h"
#include "engine/testing/GameProgram.h"

namespace {

class CourtPanelsPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(eng::testing::GameProgram())) << "build the kingdom program first";
  }

  static save::Ptr<NodeData> Member(const char* name, const char* surname, bool isMale, int age, bool isKing,
                                    bool isPartner, int partner, int parent, std::vector<int> children,
                                    int id, int iq) {
    auto node = NodeData::Create(name, surname, isMale, id - 1, age, isKing, false, isPartner, isKing ? 6 : 0,
                                 partner, parent == -1 ? 0 : 1, 0, parent, children, id, true);
    node->Character->Stat->IQPower = iq;
    node->Character->Stat->InfluencePower = 50;
    node->Character->Stat->MilitaryPower = 51;
    return node;
  }
  // A king and queen, their son of 24 (the economy minister), their daughter
  // of 22 and their son of 14; the economy and interior posts are unlocked.
  void SaveACourt() {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    game.BalanceRatio = 1;
    auto& nodes = *game.Family->Nodes;
    nodes.push_back(Member("Aldric", "Thornbury", true, 46, true, false, -1, -1, {3, 4, 5}, 1, 60));
    nodes.push_back(Member("Eleanor", "Greymoor", false, 45, false, true, 1, -1, {}, 2, 55));
    nodes.push_back(Member("Bertram", "Thornbury", true, 24, false, false, -1, 1, {}, 3, 40));
    nodes.push_back(Member("Cecily", "Thornbury", false, 22, false, false, -1, 1, {}, 4, 62));
    nodes.push_back(Member("Dunstan", "Thornbury", true, 14, false, false, -1, 1, {}, 5, 70));
    game.Minister->IsEconomyUnlocked = true;
    game.Minister->IsInteriorUnlocked = true;
    game.Minister->Economy = nodes[2];
    DataManagerFacadeAdapter(play_.DataDir()).Save(game, "GameData");
  }
  std::string Play(const std::string& script) { return play_.Play(script); }
  std::shared_ptr<GameData> Saved() {
    return DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  }
  eng::testing::PlayFolder play_{"kingdom-court-panels"};
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST_F(CourtPanelsPlay, ANewGameChoosesAQueenAndFoundsTheDynastyInTheFamilyView) {
  const std::string out =
      Play("tap 4\ntap 3\ntap 4\nwait 0.5\nevents\nstate ADMINISTRATIVE_VIEW\ntap 2\nquit\n");
  // Continue cannot be pressed before a choice; the queen's highlight frees it.
  EXPECT_NE(out.find("[4] button \"Continue\" (not interactable)"), std::string::npos) << out;
  EXPECT_NE(out.find("error: cannot reach [4]"), std::string::npos) << out;
  EXPECT_NE(out.find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "analytics GenderSelection gender=Queen"), 1) << out;
  // A new game's cabinet: five locked posts; its back button returns to the family view.
  EXPECT_EQ(Count(out.substr(out.find("> state ADMINISTRATIVE_VIEW")), "\"Reach Prestige 2 to unlock\""), 5)
      << out;
  EXPECT_NE(out.substr(out.find("> tap 2")).find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  const auto saved = Saved();
  ASSERT_TRUE(saved && saved->Family && saved->Family->Nodes);
  EXPECT_FALSE(saved->Family->IsKingMale);
  ASSERT_EQ(saved->Family->Nodes->size(), 6u);
  const NodeData& founder = *saved->Family->Nodes->front();
  EXPECT_FALSE(founder.Character->IsMale);
  EXPECT_TRUE(founder.Character->IsKing);
}

TEST_F(CourtPanelsPlay, TheCabinetAppointsAMemberPickedOnTheSelectionPanelAndDismissesAMinister) {
  SaveACourt();
  const std::string out =
      Play("wait 0.5\nstate ADMINISTRATIVE_VIEW\ntap 4\ntap 6\ntap 3\ntap 5\nwait 0.1\nevents\nquit\n");
  const auto after = [&](const std::string& command) { return out.substr(out.find("> " + command + "\n")); };
  // The saved economy minister with IQ 40 at a balance ratio of 1; the interior post is empty.
  const std::string cabinet = after("state ADMINISTRATIVE_VIEW");
  EXPECT_NE(cabinet.find("\"Bertram\""), std::string::npos) << out;
  EXPECT_NE(cabinet.find("\"Income : +30/s\""), std::string::npos) << out;
  EXPECT_NE(cabinet.find("[4] button \"Appoint\""), std::string::npos) << out;
  // Candidates: neither the king, nor the minister, nor the child of 14.
  const std::string list = after("tap 4");
  const std::string panel = list.substr(list.find("canvas \"CharacterSelectionCanvas\""));
  EXPECT_NE(panel.find("\"Choose a minister\""), std::string::npos) << out;
  EXPECT_NE(panel.find("[6] button \"Eleanor\""), std::string::npos) << out;
  EXPECT_NE(panel.find("[7] button \"Cecily\""), std::string::npos) << out;
  for (const char* name : {"Aldric", "Bertram", "Dunstan"})
    EXPECT_EQ(panel.substr(0, panel.find("> tap 6")).find(name), std::string::npos) << name << out;
  // Eleanor, IQ 55: interior population 27, influence 50: happiness 3.
  EXPECT_NE(after("tap 6").find("\"Population : +27/s\nHappiness : +3\""), std::string::npos) << out;
  EXPECT_NE(after("tap 3").find("\"Are you sure about firing Economy Minister?\""), std::string::npos) << out;
  const std::string fired = after("tap 5");
  EXPECT_NE(fired.find("[3] button \"Appoint\""), std::string::npos) << out;
  EXPECT_NE(out.find("analytics Ministers minister_id=Interior;minister_fired=0;minister_assigned=1"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("analytics Ministers minister_id=Economy;minister_fired=1;minister_assigned=1"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  // The appointed minister is the family's own record in the save.
  const auto saved = Saved();
  ASSERT_TRUE(saved && saved->Minister);
  EXPECT_EQ(saved->Minister->Economy, nullptr);
  ASSERT_NE(saved->Minister->Interior, nullptr);
  EXPECT_EQ(saved->Minister->Interior, (*saved->Family->Nodes)[1]);
}

}  // namespace
