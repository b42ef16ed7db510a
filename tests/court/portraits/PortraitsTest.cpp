/*
 * Tests the three components that give court members a face, a name and a title badge. Each is
 * created on an object in a TestWorld, has its lists filled by hand and then gets a frame to
 * start, in that order, since the start-up reads the lists. After that the tests query it and read
 * the world's log, because bad data is answered with a fallback and a message. The error counts
 * build up over a test, so the checks for a clean log come before the calls that are meant to
 * fail.
 */
#include <gtest/gtest.h>

#include <set>

#include "court/portraits/IconGenerator.h"
#include "court/portraits/NameGenerator.h"
#include "court/portraits/TitleIconGenerator.h"
#include "engine/testing/TestWorld.h"

namespace {

// The five ages get separate sprite objects under one id. Tests tell sets apart by pointer; the id
// only makes them readable.
std::shared_ptr<HumanIcon> Set(const std::string& id) {
  auto s = std::make_shared<HumanIcon>();
  for (auto* slot : {&s->BabySprite, &s->ChildSprite, &s->TeenagerSprite, &s->AdultSprite, &s->OldSprite})
    *slot = std::make_shared<eng::Sprite>(id);
  return s;
}

// The scene in w owns the generator and icons merely points at it, so the pointer is good for as
// long as this struct lives.
struct Portraits {
  eng::testing::TestWorld w;
  IconGenerator* icons = nullptr;

  Portraits(int men, int women) {
    eng::Scene& scene = w.NewScene();
    icons = &scene.CreateObject("IconGenerator").AddComponent<IconGenerator>();
    for (int i = 0; i < men; ++i) icons->_maleHumanIconList.push_back(Set("m" + std::to_string(i)));
    for (int i = 0; i < women; ++i) icons->_femaleHumanIconList.push_back(Set("f" + std::to_string(i)));
    icons->EnemyKing = Set("enemy");
    icons->Stage3EnemyKing = Set("iron");
    icons->_customerIconList = {std::make_shared<eng::Sprite>("c0"), std::make_shared<eng::Sprite>("c1")};
    w.Frames(1);
  }
};

// Each round makes six draws, two full cycles of three sets, and so starts on a cycle boundary.
// Without the last two draws the next round would begin one draw into a cycle, and its three draws
// could hold a repeat although the generator is right.
TEST(IconGenerator, EverySetOfASexIsDrawnOnceBeforeAnyRepeats) {
  Portraits p(3, 0);
  for (int round = 0; round < 5; ++round) {
    std::set<HumanIcon*> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(p.icons->GetRandomSprite(true).get());
    EXPECT_EQ(drawn.size(), 3u) << "round " << round;
    HumanIcon* fourth = p.icons->GetRandomSprite(true).get();
    EXPECT_TRUE(drawn.count(fourth)) << "the fourth draw starts over";
    p.icons->GetRandomSprite(true);
    p.icons->GetRandomSprite(true);  // finish that cycle
  }
  EXPECT_EQ(p.icons->GetRandomSprite(false), nullptr) << "no women's sets";
  EXPECT_EQ(p.w.Logs().Count(eng::LogLevel::Error), 0);
}

// The two special kings have the negative indexes -1 and -2, outside the lists, so a saved index
// can name them too. A set looked up under the wrong sex gives -1 and logs nothing.
TEST(IconGenerator, IndexesAndSetsTranslateBothWays) {
  Portraits p(2, 5);
  EXPECT_EQ(p.icons->GetIconByIndex(-1, true), p.icons->EnemyKing);
  EXPECT_EQ(p.icons->GetIconByIndex(-2, false), p.icons->Stage3EnemyKing);
  EXPECT_EQ(p.icons->GetIconByIndex(4, false), p.icons->_femaleHumanIconList[4]);
  EXPECT_EQ(p.icons->GetIndexByIcon(p.icons->_femaleHumanIconList[3], false), 3);
  EXPECT_EQ(p.icons->GetIndexByIcon(p.icons->_femaleHumanIconList[3], true), -1) << "not a man's set";
  EXPECT_EQ(p.w.Logs().Count(eng::LogLevel::Error), 0);

  // An index past the end is logged and falls back to the first set of that sex. With five women's
  // sets 7 is well out of range; with two men's sets 2 is the first bad index.
  EXPECT_EQ(p.icons->GetIconByIndex(7, false), p.icons->_femaleHumanIconList[0]);
  EXPECT_TRUE(p.w.Logs().Has(eng::LogLevel::Error,
                             "Invalid icon index 7 requested for female. Returning default icon."));
  EXPECT_EQ(p.icons->GetIconByIndex(2, true), p.icons->_maleHumanIconList[0]);
  EXPECT_TRUE(p.w.Logs().Has(eng::LogLevel::Error, "Invalid icon index 2 requested for male."));

  EXPECT_EQ(p.icons->GetSpriteByIndex(1), p.icons->CustomerIconList()[1]);
  EXPECT_EQ(p.icons->GetIndexBySprite(p.icons->CustomerIconList()[1]), 1);
  EXPECT_EQ(p.icons->GetIndexBySprite(std::make_shared<eng::Sprite>("c1")), -1) << "by identity";
  // Customers have no such default: a bad index gives null, which callers must expect.
  EXPECT_EQ(p.icons->GetSpriteByIndex(2), nullptr);
  EXPECT_TRUE(p.w.Logs().Has(eng::LogLevel::Error, "Invalid customer icon index 2 requested."));
}

// The fallback to the first set needs a first set. With empty lists even index 0 gives null
// instead of reading past the end.
TEST(IconGenerator, ASexWithoutSetsHasNoDefault) {
  Portraits none(0, 0);
  EXPECT_EQ(none.icons->GetIconByIndex(0, true), nullptr);
  EXPECT_EQ(none.icons->GetRandomSprite(true), nullptr);
}

TEST(NameGenerator, NamesAreTheFilledLinesOfTheirLists) {
  eng::testing::TestWorld w;
  auto& names = w.NewScene().CreateObject("NameGenerator").AddComponent<NameGenerator>();
  // The text mixes both line endings, an empty line, a line of blanks, two bytes that are not
  // valid UTF-8 and a last line without an ending. Three names must remain, with no carriage
  // return left on them.
  names._maleNameTextFile = std::make_shared<eng::TextAsset>(
      "men", "Aldric Thornbury\n\n   \r\nBertram Ashgrove\r\n\xFF\xFE\n\nCedric Holt");
  names._femaleNameTextFile = std::make_shared<eng::TextAsset>("women", "");
  w.Frames(1);
  ASSERT_TRUE(names.MaleNames());
  EXPECT_EQ(*names.MaleNames(),
            (std::vector<std::string>{"Aldric Thornbury", "Bertram Ashgrove", "Cedric Holt"}));
  std::set<std::string> seen;
  // Sixty even draws miss one of three names with a chance of less than one in a billion, so this
  // does not fail by luck.
  for (int i = 0; i < 60; ++i) seen.insert(names.GetRandomMaleName());
  EXPECT_EQ(seen.size(), 3u);
  // The line that is not text gives no name and is told of; the empty list is an error naming it.
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "The names list \"men\": 1 lines are not text"));
  // Counted before the draw below, which logs an error of its own for the empty list.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "The names list \"women\" holds no name"));

  EXPECT_EQ(names.GetRandomFemaleName(), "[Unnamed]");
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "Female names list is empty or not loaded."));
  // Loading again without a file must drop the three names read earlier, not keep serving them.
  names._maleNameTextFile = nullptr;
  names.LoadAllNameLists();
  EXPECT_FALSE(names.MaleNames());
  EXPECT_EQ(names.GetRandomMaleName(), "[Unnamed]");
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "Male names list is empty or not loaded."));
}

// King is listed twice with different sprites. The later entry is ignored with a single warning,
// and a kind that has no entry gives null.
TEST(TitleIconGenerator, TheFirstBadgeOfAKindWins) {
  eng::testing::TestWorld w;
  auto& badges = w.NewScene().CreateObject("TitleIconGenerator").AddComponent<TitleIconGenerator>();
  auto crown = std::make_shared<eng::Sprite>("crown");
  auto coin = std::make_shared<eng::Sprite>("coin");
  badges._titleIconList = {{TitleType::King, crown},
                           {TitleType::Economy, coin},
                           {TitleType::King, std::make_shared<eng::Sprite>("other crown")}};
  w.Frames(1);
  EXPECT_EQ(badges.GetIcon(TitleType::King), crown);
  EXPECT_EQ(badges.GetIcon(TitleType::Economy), coin);
  EXPECT_EQ(badges.GetIcon(TitleType::Religion), nullptr);
  EXPECT_EQ(
      w.Logs().Count(eng::LogLevel::Warning,
                     "Duplicate TitleType icon definition for 'King' in TitleIconGenerator. The first entry "
                     "will be used."),
      1);
}

}  // namespace
