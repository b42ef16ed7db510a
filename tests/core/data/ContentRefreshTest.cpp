// Re-import of a content container through the spreadsheet import, and the
// boot scene's refresh step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/ABKeys.h"
#include "core/data/DataManager.h"
#include "core/data/EconomyDataUpdater.h"
#include "core/data/SheetDataImporter.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/Sdks.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::LogLevel;

// The two texts differ in the PostReward value, 3 against 5, and in the row count, 1 against 2, so
// a test can tell whether the old or the downloaded rows are in use.
const char* kOldInts = "\"Id\",\"Value\"\n\"PostReward\",\"3\"\n";
const char* kNewInts = "\"Id\",\"Value\"\n\"PostReward\",\"5\"\n\"MissionDiceReward\",\"4\"\n";

// Holds two clocks that move separately. The scripted sheet service is the fixture's own Sdks
// object and advances only through Pump, while Frames on the world runs the components. A test can
// therefore stop in the middle of a download.
struct RefreshFixture {
  eng::testing::TestWorld w;
  eng::Sdks sdks;
  double now = 0;
  SheetDataImporter* importer = nullptr;
  eng::AssetRef<SpreadsheetContainer> container = std::make_shared<SpreadsheetContainer>("Group1");

  RefreshFixture() {
    container->documentId = "sheet-1";
    container->TickAllPages();
    SpreadshetContent::FindPage("IntValue")->fill(container->Content(), kOldInts);
    // One land row is present before the import, while the download's land page has none. An empty
    // page afterwards means the import was applied, and one row means it was not.
    SpreadshetContent::FindPage("LandData")
        ->fill(container->Content(), "\"Id\",\"Family\"\n\"1\",\"DERADUR\"\n");
    for (const auto& page : SpreadshetContent::PageFields())
      sdks.Sheets().Script().pages[page.pageName] = "\"Id\"\n";
    // Must come after the loop, which would otherwise overwrite these rows with the bare header.
    sdks.Sheets().Script().pages["IntValue"] = kNewInts;
    importer = &w.NewScene().CreateObject("Importer").AddComponent<SheetDataImporter>();
    importer->sheets = &sdks.Sheets();
    w.Frames(1);
  }
  // Lets the import deliver its pages, one per pump.
  void Pump(int times = 30) {
    // The time is kept in the fixture, so it goes on rising over several calls. Thirty pumps are
    // more than the 18 pages need, which leaves room for the import to finish.
    for (int i = 0; i < times; ++i) sdks.Update(now += 0.1);
  }
  // Reads the first row with a bounds check, so an unexpectedly empty page throws instead of
  // reading past the end.
  int PostReward() const { return container->Content().IntValue.at(0)->Value; }
};

TEST(SheetDataImporter, CompletedImportReplacesThePagesTogether) {
  RefreshFixture f;
  int done = 0;
  f.importer->OnStartImport(f.container, [&] { ++done; });
  EXPECT_TRUE(f.importer->isLoading);
  f.Pump(3);
  // Pages already delivered are held back until the whole download is in.
  EXPECT_EQ(f.PostReward(), 3);
  EXPECT_EQ(done, 0);
  EXPECT_GT(f.importer->Progress(), 0.0f);
  f.Pump();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(f.importer->isLoading);
  // The running import is dropped on completion, yet Progress still reports 1 afterwards, so a
  // progress bar does not fall back.
  EXPECT_FALSE(f.importer->importer().has_value());
  ASSERT_EQ(f.container->Content().IntValue.size(), 2u);
  EXPECT_EQ(f.PostReward(), 5);
  EXPECT_TRUE(f.container->Content().LandData.empty());  // the download's page had no rows
  EXPECT_FLOAT_EQ(f.importer->Progress(), 1.0f);
}

TEST(SheetDataImporter, FailedDownloadKeepsTheRowsAndStillCompletes) {
  RefreshFixture f;
  // Pages are imported in field name order, so IntValue comes before LandData. The new value 5 has
  // been delivered by the time the failure arrives, and the old 3 must still survive.
  f.sdks.Sheets().Script().failAtPage = "LandData";
  int done = 0;
  f.importer->OnStartImport(f.container, [&] { ++done; });
  f.Pump();
  // The callback runs on failure as well, since whoever waits for it has to go on either way.
  // Success must be judged from the rows or the log.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(f.importer->isLoading);
  EXPECT_EQ(f.PostReward(), 3);
  EXPECT_EQ(f.container->Content().LandData.size(), 1u);
  EXPECT_TRUE(f.w.Logs().Has(LogLevel::Error, "Content import failed: Download failed"));
}

TEST(SheetDataImporter, NothingTickedOrNoDocumentStillReportsCompletion) {
  RefreshFixture f;
  int done = 0;
  f.container->pagesToImport.clear();
  f.importer->OnStartImport(f.container, [&] { ++done; });
  // There is no pump before this check, so the callback has to run inside OnStartImport itself.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(f.w.Logs().Has(LogLevel::Warning, "Nothing is selected to import"));

  f.container->TickAllPages();
  // A document ID made only of spaces counts as missing, just like an empty one.
  f.container->documentId = "  ";
  f.importer->OnStartImport(f.container);  // the earlier callback stays in place
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(f.w.Logs().Has(LogLevel::Error, "Document ID is not specified!"));
  EXPECT_EQ(f.PostReward(), 3);
  // Both refusals happen before the sheet service is asked for anything.
  EXPECT_TRUE(f.sdks.Sheets().Log().Calls().empty());
}

TEST(EconomyDataUpdater, RefreshOffCompletesAtOnce) {
  RefreshFixture f;
  auto settings = std::make_shared<GameSettingsSO>();
  f.w.Engine().Resources().Register(GameSettingsSO::kResourcePath, settings);
  auto& updater = f.w.NewScene("Boot").CreateObject("Updater").AddComponent<EconomyDataUpdater>();
  updater.Containers = {f.container};
  updater.Importer = f.importer;
  int loaded = 0;
  // RefreshDataEveryOpening is left at its default here. The callback runs before StartLoading
  // returns, and isStarted stays false because no download was begun.
  updater.StartLoading(0, [&] { ++loaded; });
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(updater.isStarted);
  EXPECT_TRUE(f.sdks.Sheets().Log().Calls().empty());
}

TEST(EconomyDataUpdater, RefreshOnDownloadsTheGroupAndShowsProgress) {
  RefreshFixture f;
  auto settings = std::make_shared<GameSettingsSO>();
  settings->RefreshDataEveryOpening = true;
  f.w.Engine().Resources().Register(GameSettingsSO::kResourcePath, settings);
  auto& updater = f.w.NewScene("Boot").CreateObject("Updater").AddComponent<EconomyDataUpdater>();
  // The first slot holds a container without a document ID or ticked pages. If index 1 were not
  // respected, nothing would be downloaded and PostReward would stay at 3.
  updater.Containers = {std::make_shared<SpreadsheetContainer>(), f.container};
  updater.Importer = f.importer;
  std::vector<std::string> toasts;
  std::vector<float> fills;
  updater.showToast = [&](const std::string& text, float seconds) {
    toasts.push_back(text);
    EXPECT_FLOAT_EQ(seconds, 1.5f);
  };
  updater.fillBar = [&](float v) { fills.push_back(v); };
  int loaded = 0;
  updater.StartLoading(1, [&] { ++loaded; });
  EXPECT_TRUE(updater.isStarted);
  // Each round needs both steps: the pump moves the download on, and the frame lets the updater
  // notice it. The limit of 40 rounds keeps a stuck download from hanging the test.
  for (int i = 0; i < 40 && loaded == 0; ++i) {
    f.Pump(1);
    f.w.Frames(1);
  }
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(f.PostReward(), 5);
  EXPECT_EQ(toasts, (std::vector<std::string>{"Downloading Started...", "Economy Download Completed"}));
  ASSERT_FALSE(fills.empty());
  EXPECT_FLOAT_EQ(fills.back(), 1.0f);
}

}  // namespace

namespace {

TEST(DataManagerReset, ReimportsTheChosenContainerAndFeedsTheEconomiesAgain) {
  RefreshFixture f;
  auto config = std::make_shared<RemoteConfig>();
  config->DefaultControlGroup = 0;
  GlobalVariables::RemoteConfig = config;
  auto& dm = f.w.NewScene("Game").CreateObject("Content").AddComponent<DataManager>();
  dm.Containers = {f.container};
  dm.Importer = f.importer;
  int lootFeeds = 0;
  dm.updateLootEconomy = [&](const Page<ContainerStringData>&) { ++lootFeeds; };
  int raised = 0;
  // Subscribed before the first frame, so the count covers the start and the reset together, and
  // exactly one raise is expected over both.
  auto subscription = DataManager::OnEconomyLoaded->Add(std::function<void()>([&] { ++raised; }));
  f.w.Frames(1);
  EXPECT_EQ(lootFeeds, 1);
  EXPECT_EQ(dm.GetIntData("PostReward")->Value, 3);
  // Reset only begins the import. The new value and the second loot feed are visible after the
  // pumps have delivered the pages.
  dm.Reset();
  f.Pump();
  EXPECT_EQ(dm.GetIntData("PostReward")->Value, 5);
  EXPECT_EQ(lootFeeds, 2);
  EXPECT_EQ(raised, 1);
  // The event is static and the handler refers to a local counter, so it must be removed before
  // the test returns. A later raise would otherwise write to a dead variable.
  DataManager::OnEconomyLoaded->Remove(subscription);
}

TEST(DataManagerReset, ShippedContainersServeEveryGroup) {
  // Each group gets a fresh world, so the DataManager of the previous round cannot make the next
  // one a duplicate.
  for (int group : {0, 1, 2}) {
    eng::testing::TestWorld w;
    auto config = std::make_shared<RemoteConfig>();
    config->DefaultControlGroup = group;
    GlobalVariables::RemoteConfig = config;
    auto& dm = w.NewScene().CreateObject("Content").AddComponent<DataManager>();
    dm.UseShippedContainers(w.Engine().Paths().contentDir / "tables");
    w.Frames(1);
    EXPECT_EQ(dm.Data, dm.Containers[static_cast<std::size_t>(group)]);
    ASSERT_NE(dm.GetIntData(ABKeys::ConquerMultiplier + "6"), nullptr);
    EXPECT_GT(dm.GetIncomePerSecML(), 0.0f);
    EXPECT_EQ(dm.GetAllLandData().size(), 88u);
    // The mission texts are scene data; without them only the pairing is reported.
    EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning),
              w.Logs().Count(eng::LogLevel::Warning, "Mismatch between"))
        << w.Logs().Dump();
  }
}

}  // namespace
