/*
 * Analytics, attribution, social and sheet import are driven through their local versions in the
 * same rig. Each begins with a call that returns at once and delivers its result on a later frame,
 * so the checks come in pairs before and after stepping. The sheet import is the longest path: its
 * pages come through a listener, followed by completion or failure.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/sdk/Sdks.h"
#include "tests/engine/sdk/SdkRig.h"

namespace eng {
namespace {

using sdktest::SdkRig;

TEST(LocalAnalyticsSdk, KeepsParameterTextsAndInitialisesOnTheLoop) {
  SdkRig rig;
  auto& a = rig.sdks.Analytics();
  a.Script().remoteConfig["level_order"] = "2";
  a.Initialize();
  EXPECT_FALSE(a.IsInitialized());
  rig.Frames(1);
  EXPECT_TRUE(a.IsInitialized());
  a.CustomEvent("Levels", "level=3;answer=1");
  a.ProgressionEvent(ProgressionStatus::Completed, "TREE_VIEW", "card_12");
  auto events = a.Events("Levels");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].paramText, "level=3;answer=1");
  // One frame had run before the event was sent, hence 1.
  EXPECT_EQ(events[0].at.frame, 1);
  // The status is logged as a number in text form, so Completed appears as "1".
  EXPECT_EQ(a.Log().Calls("ProgressionEvent").at(0).args,
            (std::vector<std::string>{"1", "TREE_VIEW", "card_12"}));
  EXPECT_EQ(a.GetRemoteConfigValue("level_order", "1"), "2");
  // A key that isn't configured gives back the caller's default.
  EXPECT_EQ(a.GetRemoteConfigValue("missing", "1"), "1");
}

TEST(LocalAttributionSdk, StoresConversionDataAndParsesIt) {
  SdkRig rig;
  std::string key, value;
  // The SDK stores its data through this callback, so the test can catch key and value without any
  // real preferences.
  rig.sdks.Attribution().SetPrefWriter([&](const std::string& k, const std::string& v) {
    key = k;
    value = v;
  });
  rig.sdks.Attribution().Start();
  EXPECT_TRUE(value.empty());
  rig.Frames(1);
  EXPECT_EQ(key, "AFConversionData");
  auto parsed = AttributionSdk::ParseConversionData(value);
  EXPECT_EQ(parsed.at("af_status"), "Organic");
  EXPECT_TRUE(AttributionSdk::ParseConversionData("not json").empty());
  // Valid JSON that isn't an object gives an empty map, just like text that can't be parsed;
  // neither throws.
  EXPECT_TRUE(AttributionSdk::ParseConversionData("[1,2]").empty());
}

TEST(LocalSocialSdk, InitialisesOnTheNextFrame) {
  SdkRig rig;
  auto& s = rig.sdks.Social();
  bool done = false;
  // The second callback may be null.
  s.Init([&] { done = true; }, nullptr);
  EXPECT_FALSE(done);
  rig.Frames(1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(s.IsInitialized());
  s.ActivateApp();
  s.SetAdvertiserTrackingEnabled(true);
  EXPECT_TRUE(s.AdvertiserTracking());
  EXPECT_EQ(s.Count("ActivateApp"), 1);
}

TEST(LocalSheetImporter, DeliversPagesOnePerFrameThenCompletesOrFails) {
  SdkRig rig;
  auto& sheets = rig.sdks.Sheets();
  sheets.Script().pages = {{"IntValue", "\"Id\",\"Value\"\n\"a\",\"1\""}, {"FloatValue", "\"Id\",\"Value\""}};
  std::vector<std::string> seen;
  SheetImportListener listener;
  listener.onPage = [&](const std::string& page, const std::string&) { seen.push_back(page); };
  listener.onComplete = [&] { seen.push_back("done"); };
  listener.onFailed = [&](const std::string& m) { seen.push_back("failed: " + m); };
  SheetImport import = sheets.StartImport("doc", {"IntValue", "FloatValue"}, listener);
  rig.Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"IntValue"});
  // One of two pages has arrived: 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(import.Progress(), 0.5f);
  rig.Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"IntValue", "FloatValue", "done"}));
  EXPECT_FALSE(import.IsRunning());

  seen.clear();
  sheets.Script().failAtPage = "FloatValue";
  // The returned handle is dropped, and the import still runs to its end.
  sheets.StartImport("doc", {"IntValue", "FloatValue"}, listener);
  rig.Frames(3);
  // The page before the failing one is still delivered, and a failure takes the place of the
  // completion call.
  EXPECT_EQ(seen, (std::vector<std::string>{"IntValue", "failed: Download failed"}));
}

}  // namespace
}  // namespace eng
