/*
 * Runs the card loader end to end on real files. A test writes JSON into a temporary folder, Load
 * turns the whole folder into a CardLibrary, and the checks then read the library, the engine's
 * resources and the captured log. Files have to be written before Load, because the library is
 * built in that one call. Between them the tests cover links that cross files, defaults for
 * left-out fields, and bad entries that must be reported without spoiling their neighbours.
 */
#include "court/cards/CardLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/res/Resources.h"
#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using eng::LogLevel;

// GoogleTest builds a new fixture object for each test, so neither files nor log lines carry over
// from one test to the next.
class CardLoaderTest : public ::testing::Test {
 protected:
  // The test's name is part of the path, so two tests of this suite in one run never read each
  // other's files.
  CardLoaderTest()
      : dir_(fs::temp_directory_path() /
             ("cards-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(dir_);
  }
  // The error_code overload reports a failed removal instead of throwing; an exception leaving a
  // destructor would end the whole test run.
  ~CardLoaderTest() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The temporary stream closes at the end of the statement, so the text has reached the file
  // before Load can look for it. Writing the same name again replaces the earlier content.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  CardLibrary Load() { return CardLoader::LoadDirectory(dir_, world_.Engine().Resources()); }
  bool Logged(LogLevel level, const std::string& text) { return world_.Logs().Has(level, text); }

  fs::path dir_;
  eng::testing::TestWorld world_;
};

// A.json names ACT_TWO from B.json, and B.json names OUT_SHARED from A.json. Whichever file is
// read first, it points at something not read yet, so linking file by file would fail here.
TEST_F(CardLoaderTest, BuildsCardsAnswersResultsAndFollowUpsAcrossFiles) {
  // OUT_SHARED is defined once and referred to by key, while OUT_INLINE is defined right inside
  // the Event that uses it. Both forms have to work in one OutcomeList.
  Write("A.json",
        R"({"outcomes": [{"localizationKey": "OUT_SHARED", "Description": "Shared", "IncomeChange": 5}],
    "actions": [{"localizationKey": "ACT_ONE", "ID": 7, "TYPE": "ECONOMY", "LEVEL": 3, "Title": "One",
      "Description": "First", "OptionList": [
        {"localizationKey": "OPT_ONE_A", "Description": "Again", "ActionList": [{"Event": "ACT_ONE", "Possibility": 30},
                                                                               {"Event": "ACT_TWO"}]},
        {"localizationKey": "OPT_ONE_B", "Description": "Done", "IsPositive": true,
         "OutcomeList": [{"Event": "OUT_SHARED", "Possibility": 40},
                         {"Event": {"localizationKey": "OUT_INLINE", "HappinessChange": -2, "IsKingDead": true}}],
         "TycoonOutcomeList": [{"Event": "OUT_SHARED"}]}]}]})");
  // TYPE is a number here and a name in A.json. ACT_TWO has no answers, but its SelectedOutcome is
  // enough to spare it the warning that ACT_EMPTY gets in the next test.
  Write("B.json",
        R"({"actions": [{"localizationKey": "ACT_TWO", "TYPE": 16, "SelectedOutcome": "OUT_SHARED"}],
    "Lists": {"ActionManager.SettledList": ["ACT_TWO", "ACT_ONE"]}, "Cards": {"TimeManager.LoanPayed": "ACT_TWO"}})");

  const CardLibrary lib = Load();
  EXPECT_EQ(world_.Logs().Count(LogLevel::Error) + world_.Logs().Count(LogLevel::Warning), 0)
      << world_.Logs().Dump();

  const auto one = lib.Action("ACT_ONE");
  const auto two = lib.Action("ACT_TWO");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->ID, 7);
  // LEVEL is read as a set of flag bits, so 3 means the two lowest bits together and not a third
  // level.
  EXPECT_EQ(one->LEVEL, FlagsFromBits<ActionLevel>(3));
  EXPECT_EQ(two->TYPE, ActionType::JOB);
  ASSERT_EQ(one->OptionList.size(), 2u);
  const OptionSO& again = *one->OptionList[0];
  ASSERT_EQ(again.ActionList.size(), 2u);
  // The link to a card is weak, hence lock(). ACT_ONE leads through its own answer back to
  // ACT_ONE, and owning links would close a ring that keeps itself alive.
  EXPECT_EQ(again.ActionList[0].Event.lock(), one);  // a card may lead back to itself
  EXPECT_EQ(again.ActionList[0].Possibility, 30);
  EXPECT_EQ(again.ActionList[1].Event.lock(), two);
  // The entry for ACT_TWO gives no Possibility, which counts as 100.
  EXPECT_EQ(again.ActionList[1].Possibility, 100);
  const OptionSO& done = *one->OptionList[1];
  EXPECT_TRUE(done.IsPositive);
  ASSERT_EQ(done.OutcomeList.size(), 2u);
  // Compares with the library's own entry: a result named by key is the shared one, not a second
  // one built for this answer.
  EXPECT_EQ(done.OutcomeList[0].Event, lib.Outcome("OUT_SHARED"));
  EXPECT_EQ(done.OutcomeList[0].Possibility, 40);
  EXPECT_TRUE(done.OutcomeList[1].Event->IsKingDead);
  EXPECT_EQ(done.TycoonOutcomeList.at(0).Event, lib.Outcome("OUT_SHARED"));
  EXPECT_EQ(two->SelectedOutcome, lib.Outcome("OUT_SHARED"));
  ASSERT_EQ(lib.List("ActionManager.SettledList").size(), 2u);
  // The list keeps the file's order, ACT_TWO before ACT_ONE, so ACT_ONE is at index 1. An entry
  // written as a bare name is not passive.
  EXPECT_EQ(lib.List("ActionManager.SettledList")[1].Action, one);
  EXPECT_FALSE(lib.List("ActionManager.SettledList")[1].IsPassive);
  EXPECT_EQ(lib.Card("TimeManager.LoanPayed"), two);
  // No file mentions this field. List answers with an empty list, whereas TextList answers with a
  // null pointer.
  EXPECT_TRUE(lib.List("ActionManager.MapSettledList").empty());

  // Loading also registers the content under a path made of its kind and key. The inline result
  // can be found this way too, although it was never listed under "outcomes".
  auto& res = world_.Engine().Resources();
  EXPECT_EQ(res.Load<ActionSO>("Cards/Actions/ACT_ONE"), one);
  EXPECT_TRUE(res.Load<OptionSO>("Cards/Options/OPT_ONE_B"));
  EXPECT_TRUE(res.Load<OutcomeSO>("Cards/Outcomes/OUT_INLINE"));
}

// A faulty entry or field costs only itself: the rest of the card, the file and the folder still
// load.
TEST_F(CardLoaderTest, BadContentIsReportedAndSkipped) {
  // This text breaks off in the middle of an object, so nothing in it can be used; Cards.json
  // beside it must load regardless.
  Write("Broken.json", R"({"actions": [ {"localizationKey": )");
  Write("Cards.json", R"({"actions": [
      {"localizationKey": "ACT_OK", "TYPE": "BATTLE", "ID": "seven", "OptionList": [
        {"localizationKey": "OPT_OK", "ActionList": [{"Event": "ACT_NOWHERE"}],
         "OutcomeList": [{"Event": "OUT_NOWHERE"}, {"Event": {"localizationKey": "OUT_FINE", "IncomeChange": "lots"}}, 3]}]},
      {"localizationKey": "ACT_OK", "Title": "Twin"},
      {"Title": "Nameless", "SelectedOutcome": {"localizationKey": "OUT_NAMELESS"}},
      {"localizationKey": "ACT_EMPTY"}, 42],
    "Lists": {"ActionManager.SettledList": ["ACT_OK", "ACT_GHOST", 5]},
    "KingdomAction": {"KindgomActions": {"EconomyActions": ["ACT_OK"], "Bogus": []}}})");

  const CardLibrary lib = Load();

  EXPECT_TRUE(Logged(LogLevel::Error, "Broken.json is not a JSON object"));
  EXPECT_TRUE(Logged(LogLevel::Error, "\"TYPE\" of ACT_OK is not a card type"));
  EXPECT_TRUE(Logged(LogLevel::Error, "\"ID\" of ACT_OK is not a whole number"));
  EXPECT_TRUE(Logged(LogLevel::Error, "\"IncomeChange\" of OUT_FINE is not a number"));
  EXPECT_TRUE(Logged(LogLevel::Error, "unknown card \"ACT_NOWHERE\""));
  EXPECT_TRUE(Logged(LogLevel::Error, "unknown result \"OUT_NOWHERE\""));
  EXPECT_TRUE(Logged(LogLevel::Error, "the name \"ACT_OK\" is used twice"));
  EXPECT_TRUE(Logged(LogLevel::Error, "has neither a name nor a localizationKey"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "card ACT_EMPTY has neither answers nor its own result"));
  EXPECT_TRUE(Logged(LogLevel::Error, "unknown card \"ACT_GHOST\" in ActionManager.SettledList"));
  EXPECT_TRUE(Logged(LogLevel::Error, "\"KingdomAction.KindgomActions\" has no pool \"Bogus\""));

  const auto ok = lib.Action("ACT_OK");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->Title, "");  // the twin was skipped
  // A value of the wrong kind leaves the field at its default: "seven" gives 0 for ID, and the
  // unknown "BATTLE" gives ECONOMY for TYPE.
  EXPECT_EQ(ok->ID, 0);
  EXPECT_EQ(ok->TYPE, ActionType::ECONOMY);
  const OptionSO& answer = *ok->OptionList.at(0);
  // The entry naming ACT_NOWHERE is dropped altogether, so no entry with an empty link stays
  // behind.
  EXPECT_TRUE(answer.ActionList.empty());
  ASSERT_EQ(answer.OutcomeList.size(), 1u);  // only the result that exists
  // OUT_FINE itself is kept; only its unreadable IncomeChange falls back to 0.
  EXPECT_EQ(answer.OutcomeList[0].Event->IncomeChange, 0);
  EXPECT_EQ(lib.List("ActionManager.SettledList").size(), 1u);
  EXPECT_EQ(lib.kingdomAction.KindgomActions.EconomyActions.size(), 1u);
  // Of the five entries under "actions", the twin, the nameless one and 42 fall away. ACT_OK and
  // ACT_EMPTY remain, since a card without answers earns only a warning.
  EXPECT_EQ(lib.actions.size(), 2u);
}

TEST_F(CardLoaderTest, JobsAndTextFields) {
  // "texts" defines texts, while "Texts" assigns them to fields. A field can be written nested, as
  // under "TextManager", or with its dotted name, as under "Texts"; both are looked up by the
  // dotted name.
  Write("Texts.json", R"({"texts": [{"localizationKey": "TXT_KING", "Text": "King"},
                                     {"localizationKey": "TXT_JOB", "Text": "Mason"},
                                     {"localizationKey": "TXT_JOB_DESC", "Text": "_ builds."}],
    "jobs": [{"name": "JOB_MASON", "Title": "TXT_JOB", "Description": "TXT_JOB_DESC", "IncomeAddition": 3},
             {"name": "JOB_GHOST", "Title": "TXT_NONE"}],
    "TextManager": {"KingText": "TXT_KING"}, "Texts": {"ActionManager.jobOfferText": "TXT_JOB"},
    "JobManager.JobList": ["JOB_MASON", "JOB_NONE"]})");

  const CardLibrary lib = Load();

  EXPECT_EQ(lib.TextField("TextManager.KingText"), lib.Text("TXT_KING"));
  EXPECT_EQ(lib.TextField("ActionManager.jobOfferText")->Text, "Mason");
  const auto& jobs = lib.jobLists.at("JobManager.JobList");
  // JOB_NONE is defined nowhere, so it is reported and left out, and the list holds JOB_MASON
  // alone.
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0]->Title->Text, "Mason");
  EXPECT_EQ(jobs[0]->IncomeAddition, 3);
  EXPECT_FALSE(jobs[0]->IsUsed);
  // The missing title is reported although JOB_GHOST is in no list, so jobs are checked even when
  // nothing uses them.
  EXPECT_TRUE(Logged(LogLevel::Error, "unknown text \"TXT_NONE\""));
  EXPECT_TRUE(Logged(LogLevel::Error, "unknown job \"JOB_NONE\""));
}

TEST_F(CardLoaderTest, TextListsByFieldKeepTheirOrderAndSkipWhatIsNoText) {
  // The list names MISSION_2 first while "texts" defines MISSION_1 first, which shows whose order
  // wins.
  Write("Missions.json", R"({"texts": [{"localizationKey": "MISSION_1", "Text": "Wed"},
                                        {"localizationKey": "MISSION_2", "Text": "Build"}],
    "TextLists": {"DataManager.Default.InitialMissions": ["MISSION_2", "MISSION_GONE", 7, "MISSION_1"],
                  "DataManager.Variant1.TycoonMissions": "MISSION_1"}})");

  const CardLibrary lib = Load();

  const auto* list = lib.TextList("DataManager.Default.InitialMissions");
  ASSERT_NE(list, nullptr);
  // Of four entries, the unknown key and the number 7 are skipped; the other two close up without
  // a gap.
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0], lib.Text("MISSION_2"));
  EXPECT_EQ((*list)[1], lib.Text("MISSION_1"));
  EXPECT_EQ(lib.TextList("DataManager.Variant2.ActionMissions"), nullptr);
  EXPECT_TRUE(
      Logged(LogLevel::Error, "unknown text \"MISSION_GONE\" in DataManager.Default.InitialMissions"));
  EXPECT_TRUE(
      Logged(LogLevel::Error, "an entry of \"DataManager.Default.InitialMissions\" does not name a text"));
  // A single key in place of a list is an error and is not taken as a list of one.
  EXPECT_TRUE(Logged(LogLevel::Error, "\"DataManager.Variant1.TycoonMissions\" is not a list of texts"));
}

}  // namespace
