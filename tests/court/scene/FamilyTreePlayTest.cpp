// The built program in play mode: a saved dynasty boots into the family
// view, where its members stand on the tree.
#include "tests/court/scene/SavedGamePlay.h"

namespace {

using FamilyTreePlay = play_test::SavedGamePlay;

TEST_F(FamilyTreePlay, ASavedDynastyStandsOnTheTreeInTheFamilyView) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nquit\n");
  EXPECT_NE(out.find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
