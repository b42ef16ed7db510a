// The recorders' bounded histories: the most recent entries in order, the
// running index of every entry ever added, and the recorders built on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/History.h"
#include "engine/sdk/SdkCallLog.h"

namespace {

TEST(History, KeepsTheMostRecentEntriesAndCountsEveryOne) {
  eng::History<int> h(3);
  EXPECT_TRUE(h.empty());
  for (int i = 1; i <= 5; ++i) h.push_back(i);
  EXPECT_EQ(std::vector<int>(h.begin(), h.end()), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(h.size(), 3u);
  EXPECT_EQ(h.Total(), 5u);
  EXPECT_EQ(h.First(), 2u);
  EXPECT_EQ(h.At(2), 3);
  EXPECT_EQ(h.At(4), 5);
  EXPECT_EQ(h.front(), 3);
  EXPECT_EQ(h.back(), 5);
  EXPECT_EQ(h[0], 3);
  h.clear();
  EXPECT_EQ(h.Total(), 0u);
  EXPECT_EQ(h.First(), 0u);
}

TEST(History, ALongSessionOfRecordsKeepsTheRecordersBounded) {
  eng::AudioLog sounds;
  eng::SdkCallLog sdk;
  const std::size_t n = 3 * eng::History<int>::kDefaultCapacity + 7;
  for (std::size_t i = 0; i < n; ++i) {
    sounds.Record("source", "clip" + std::to_string(i), "PlayOneShot", 1, 1);
    sdk.Record("Call", {std::to_string(i)});
    sdk.RecordEvent("event", {}, std::to_string(i));
  }
  EXPECT_EQ(sounds.Entries().size(), eng::History<int>::kDefaultCapacity);
  EXPECT_EQ(sdk.Calls().size(), eng::History<int>::kDefaultCapacity);
  EXPECT_EQ(sdk.Events().size(), eng::History<int>::kDefaultCapacity);
  // The newest are the ones kept, in order.
  EXPECT_EQ(sounds.Entries().back().clip, "clip" + std::to_string(n - 1));
  EXPECT_EQ(sdk.Calls().front().args,
            (std::vector<std::string>{std::to_string(n - eng::History<int>::kDefaultCapacity)}));
  EXPECT_EQ(sdk.Events().Total(), n);
  EXPECT_EQ(sounds.Count("PlayOneShot"), static_cast<int>(eng::History<int>::kDefaultCapacity));
}

}  // namespace
