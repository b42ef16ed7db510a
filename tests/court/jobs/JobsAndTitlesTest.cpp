/*
 * These tests cover the offering of jobs, the saving of their used flags, the steps between
 * titles, and the label row that shows a value change. Jobs are offered by index into the
 * manager's JobList, and a job's title and description are looked up through that index. Most job
 * tests replace the list with three known jobs so that indexes and figures are fixed. The label
 * row is tested in a small world of its own, without a dynasty.
 */
#include <gtest/gtest.h>

#include <set>

#include "court/jobs/JobManager.h"
#include "court/jobs/TitleManager.h"
#include "court/ui/ValueChangeHandler.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/court/family/DynastyFixture.h"

namespace dynasty_test {
namespace {

// The title text and the description text are filled in separately from the asset names, so a test
// can tell which of them the manager reads.
eng::AssetRef<JobSO> MakeJob(const std::string& title, int income, int population) {
  auto job = std::make_shared<JobSO>(title);
  job->Title = std::make_shared<TextSO>(title);
  job->Title->Text = title;
  job->Description = std::make_shared<TextSO>(title + " text");
  job->Description->Text = "Keeps the " + title + " in order";
  job->IncomeAddition = income;
  job->PopulationAddition = population;
  return job;
}

class Jobs : public DynastyTest {
 protected:
  JobManager& Manager() { return *JobManager::RegisteredInstance(); }
  void ThreeJobs() {
    // The list order gives the indexes the tests rely on: Steward 0, Mason 1, Envoy 2.
    Manager().JobList = {MakeJob("Steward", 4, 1), MakeJob("Mason", 2, 3), MakeJob("Envoy", 5, 0)};
  }
};

TEST_F(Jobs, TheSceneDealsTheShippedJobs) {
  EXPECT_GE(Manager().JobList.size(), 3u);
  Manager().SetNewJobData();
  ASSERT_TRUE(Manager().SelectedJob);
  // The index of the selected job must lead back to the asset it came from, whichever job was
  // drawn.
  EXPECT_EQ(Manager().GetJobTitle(Manager().SelectedJob),
            Manager().JobList[static_cast<std::size_t>(Manager().SelectedJob->Index)]->Title->Text);
  EXPECT_FALSE(Manager().SelectedJob->JobTitle->empty());
}

TEST_F(Jobs, EveryJobIsOfferedOnceBeforeANewCycle) {
  ThreeJobs();
  for (int cycle = 0; cycle < 4; ++cycle) {
    // A set drops repeats, so a job offered twice within three draws would leave fewer than three
    // entries. Four cycles show that the used flags are reset each time the list runs out.
    std::set<int> offered;
    for (int i = 0; i < 3; ++i) {
      Manager().SetNewJobData();
      ASSERT_TRUE(Manager().SelectedJob);
      offered.insert(Manager().SelectedJob->Index);
    }
    EXPECT_EQ(offered, (std::set<int>{0, 1, 2})) << "cycle " << cycle;
  }
  const auto& job = Manager().SelectedJob;
  const JobSO& asset = *Manager().JobList[static_cast<std::size_t>(job->Index)];
  // After twelve draws the last offered job is compared with its asset, field by field, so the
  // copying is checked for whichever job came last.
  EXPECT_EQ(job->JobTitle, asset.Title->Text);
  EXPECT_EQ(job->IncomeAddition, asset.IncomeAddition);
  EXPECT_EQ(job->PopulationAddition, asset.PopulationAddition);
  EXPECT_EQ(job->Description, asset.Description->Text);
  EXPECT_FALSE(job->IsUsed);
}

TEST_F(Jobs, TitlesAndDescriptionsOfJobsOutsideTheListAreEmpty) {
  ThreeJobs();
  // The last argument is the index. The title comes from the list, so this job gives Mason even
  // though it was built as Any.
  auto job = save::New<Job>("Any", 1, 1, "", 1);
  EXPECT_EQ(Manager().GetJobTitle(job), "Mason");
  EXPECT_EQ(Manager().GetJobDescription(job), "Keeps the Mason in order");
  // -1 and 3 lie just outside the valid indexes 0 to 2. Both give empty text instead of an access
  // outside the list.
  for (int index : {-1, 3}) {
    job->Index = index;
    EXPECT_EQ(Manager().GetJobTitle(job), "") << index;
    EXPECT_EQ(Manager().GetJobDescription(job), "") << index;
  }
  EXPECT_EQ(Manager().GetJobTitle(nullptr), "");
}

TEST_F(Jobs, UsedFlagsGoToTheSaveWhenAJobIsTakenAndComeBackAtStart) {
  ThreeJobs();
  Manager().JobList[1]->IsUsed = true;
  Manager().SaveJobUsed();
  EXPECT_EQ(*Game().Family->JobUsedList, (std::vector<bool>{false, true, false}));

  // A shorter saved list leaves the extra jobs' flags; surplus entries are ignored.
  *Game().Family->JobUsedList = {true};
  // The saved list has one entry, so loading sets job 0 and leaves jobs 1 and 2 with the flags
  // they already had, both true.
  Manager().JobList[2]->IsUsed = true;
  Manager().LoadJobUsed();
  EXPECT_TRUE(Manager().JobList[0]->IsUsed);
  EXPECT_TRUE(Manager().JobList[1]->IsUsed);
  EXPECT_TRUE(Manager().JobList[2]->IsUsed);
  *Game().Family->JobUsedList = {false, false, false, true, true};
  // Five entries meet three jobs: the first three are applied, which turns job 2 back to false,
  // and the last two are ignored.
  Manager().LoadJobUsed();
  EXPECT_FALSE(Manager().JobList[2]->IsUsed);
}

TEST_F(Jobs, AnEmptyJobListIsReportedAndNoJobIsOffered) {
  Manager().JobList.clear();
  // A job is selected beforehand to show that a failed draw clears it rather than leaving an old
  // offer standing.
  Manager().SelectedJob = save::New<Job>();
  Manager().SetNewJobData();
  EXPECT_EQ(Manager().SelectedJob, nullptr);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "the job list is empty"));
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Exception), 0);
}

TEST_F(Jobs, TitlesMoveOneStepAndStopAtTheEnds) {
  Tree().GameStart(true);
  TitleManager& titles = *TitleManager::RegisteredInstance();
  struct Case {
    bool male;
    int from;
    bool up;
    const char* to;
  };
  // The cases cover both ends, where 6 stays 6 and 0 stays 0, and single steps inside the range.
  // Title 3 is reached from 2 upwards and from 4 downwards, and reads HIGH_LADY or HIGH_LORD by
  // gender.
  const Case cases[] = {
      {true, 5, true, "KING"},   {true, 6, true, "KING"},       {true, 0, false, "NONE"},
      {true, 1, false, "NONE"},  {false, 5, true, "QUEEN"},     {false, 6, true, "QUEEN"},
      {false, 0, false, "NONE"}, {false, 2, true, "HIGH_LADY"}, {true, 4, false, "HIGH_LORD"}};
  for (const Case& c : cases) {
    // Member 3 can be of either gender, but its spouse has the other one. If 3 is a woman, a case
    // for a man uses her husband, so both kinds can be tested in any run.
    Character& m = MemberRef(c.male == MemberRef(3).IsMale ? 3 : MemberRef(3).Partner->GetID());
    ASSERT_EQ(m.IsMale, c.male);
    m.SetTitle(c.from);
    if (c.up)
      titles.IncreaseTitle(m);
    else
      titles.DecreaseTitle(m);
    EXPECT_EQ(m.GetTitleName(), c.to) << c.from;
    // The live title and the saved one must match after the step, including when the title did not
    // move.
    EXPECT_EQ(m.GetNodeData()->Character->TitleID, m.GetTitle());
  }
}

TEST(ValueChangeHandler, TheShadowShowsTheValueWithoutTags) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& row = scene.CreateObject("Row");
  auto& handler = row.AddComponent<ValueChangeHandler>();
  auto& value = scene.CreateObject("Value", &row.GetTransform()).AddComponent<eng::TextLabel>();
  auto& shadow = scene.CreateObject("Shadow", &row.GetTransform()).AddComponent<eng::TextLabel>();
  auto& description = scene.CreateObject("Description", &row.GetTransform()).AddComponent<eng::TextLabel>();
  auto& bg = row.AddComponent<eng::Image>();
  // The labels are joined by hand and no title label or icon is given, so the calls further down
  // also test the row with parts missing.
  handler._valueText = &value;
  handler._valueShadowText = &shadow;
  handler._descriptionText = &description;
  handler._bgImage = &bg;
  handler.SetValue("<color=red>5</color>");
  EXPECT_EQ(value.Text(), "<color=red>5</color>");
  EXPECT_EQ(shadow.Text(), "5");
  // Everything between angle brackets is dropped and the rest is kept, spaces and the trailing /s
  // included. Tags left in the shadow would paint it in the value's colours.
  handler.SetValue("<b>+12</b> <color=#1BFF00>$3K</color>/s");
  EXPECT_EQ(shadow.Text(), "+12 $3K/s");
  handler.HideBG();
  // The background is hidden by a fully transparent colour.
  EXPECT_EQ(bg.GetColor(), (eng::Color{0, 0, 0, 0}));
  handler.SetTitle("ignored: no title label");
  handler.HideIcon();
  handler.RemoveDescription();
  // Removing the description takes effect by the end of a frame, so the search has to wait for
  // one.
  w.Frames(1);
  EXPECT_EQ(w.Find("Row/Description"), nullptr);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception), 0);
}

}  // namespace
}  // namespace dynasty_test
