// The built program in play mode: a saved dynasty boots into the family
// view, where its members stand on the tree.
#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "tests/court/scene/PlayFolder.h"

namespace {

class FamilyTreePlay : public court_play_test::PlayFolder {
 protected:
  FamilyTreePlay() : PlayFolder("kingdom-tree-play") {}

  // A king and queen and their son.
  void SaveADynasty() {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    auto& nodes = *game.Family->Nodes;
    nodes.push_back(NodeData::Create("Aldric", "Thornbury", true, 0, 46, true, false, false, 6, -1, 0, 0, -1,
                                     {3}, 1, true));
    nodes.push_back(NodeData::Create("Eleanor", "Greymoor", false, 1, 45, false, false, true, 6, 1, 0, 0, -1,
                                     {}, 2, true));
    nodes.push_back(NodeData::Create("Bertram", "Thornbury", true, 2, 24, false, false, false, 0, -1, 1, 0, 1,
                                     {}, 3, true));
    Save(game);
  }
};

TEST_F(FamilyTreePlay, ASavedDynastyStandsOnTheTreeInTheFamilyView) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nquit\n");
  EXPECT_NE(out.find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
