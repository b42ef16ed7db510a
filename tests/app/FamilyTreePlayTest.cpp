// The built program in play mode: a saved dynasty boots into the family
// view, where its members stand on the tree.
#include <regex>

#include "tests/app/SavedGamePlay.h"

namespace {

using FamilyTreePlay = play_test::SavedGamePlay;

TEST_F(FamilyTreePlay, ASavedDynastyStandsOnTheTreeAndATapOpensAMembersCard) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\ntap w1\nquit\n");
  // The members in view take taps, in the order they were loaded, each with
  // its name, age and money per second over it.
  const std::string world =
      "world\n  [w1] object \"Aldric Thornbury\"\n      \"Aldric\" \"46\" \"$5/s\"\n"
      "  [w2] object \"Eleanor Greymoor\"\n      \"Eleanor\" \"45\" \"$7/s\"\n"
      "  [w3] object \"Bertram Thornbury\"\n      \"Bertram\" \"24\" \"$9/s\"\n";
  const auto wait = out.find("> wait 0.5\n");
  ASSERT_NE(wait, std::string::npos) << out;
  EXPECT_NE(out.find("state TREE_VIEW\n", wait), std::string::npos) << out;
  EXPECT_NE(out.find(world, wait), std::string::npos) << out;
  // The founder's card: name and age.
  const auto tap = out.find("> tap w1\n");
  ASSERT_NE(tap, std::string::npos) << out;
  const auto card = out.find("canvas \"CharacterCanvas\" order 30\n  \"Aldric\"\n  \"Age\"\n  \"46\"\n", tap);
  ASSERT_NE(card, std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  // Its close button, by the number the screen gives it.
  const std::regex closeButton("\\[([0-9]+)\\] button \"X\"");
  std::smatch m;
  const std::string afterTap = out.substr(card);
  ASSERT_TRUE(std::regex_search(afterTap, m, closeButton)) << out;
  const std::string closed = Play("wait 0.5\ntap w1\ntap " + m[1].str() + "\nquit\n");
  const auto close = closed.find("> tap " + m[1].str() + "\n");
  ASSERT_NE(close, std::string::npos) << closed;
  EXPECT_EQ(closed.find("CharacterCanvas", close), std::string::npos) << closed;
  EXPECT_NE(closed.find("[w1] object \"Aldric Thornbury\"", close), std::string::npos) << closed;
}

}  // namespace
