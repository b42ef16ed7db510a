// The rewarded landlord: started from the member list, the land's flag and
// marker, the timer's fill and end, the castle page's countdown and its
// send-away button, the hire offer's label and the time format.
#include <gtest/gtest.h>

#include "core/state/RemoteConfig.h"
#include "map/lands/RVLandlordTimer.h"
#include "tests/map/landlord/LandlordFixture.h"

namespace landlord_test {
namespace {

// Runs a rewarded landlord on land 2 from hire to end through the member list, the tile's timer
// and the castle page, not by setting the flag by hand. SetUp enters the map view once the base
// fixture has taken the landlord away. Earn then opens the member list and raises its rewarded
// handler, and the tests compare what must agree afterwards: the record's hasRVLandLord, the timer
// on the tile, the size of the marker and the castle page's countdown. The page has to be opened
// before Earn where its countdown is read.
class RewardedLandlord : public LandlordTest {
 protected:
  void SetUp() override {
    LandlordTest::SetUp();
    ChangeState(GameStates::MAP_VIEW);
    w_.Frames(1);
  }
  RVLandlordTimer& Timer() { return *Tile(2).landTimer(); }
  eng::SceneObject& Marker() { return *Tile(2).WarningObject(); }
  void Earn() {
    Selection().ActivateSelection();
    Selection().RaisRVMinisterHandler();
    w_.Frames(1);
  }
};

// Rounding up comes before the split into minutes and seconds: 59.01 becomes 60 and reads 01m 00s,
// not 00m 60s, and 90.2 becomes 91, which is 01m 31s. Negative time is held at zero. Both labels
// go through one table so that they cannot drift apart.
TEST(RewardedLandlordTime, ReadsMinutesAndSecondsRoundedUp) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c : {Case{90.2f, "01m 31s"}, Case{-3, "00m 00s"}, Case{0, "00m 00s"}, Case{60, "01m 00s"},
                        Case{600, "10m 00s"}, Case{59.01f, "01m 00s"}}) {
    EXPECT_EQ(RVTimerMainCastle::FormatTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(RVTimerHireManager::FormatTime(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(RewardedLandlord, AWatchedOfferDoublesTheLandForTheContentsTimeAndTheEndBringsTheMarkerBack) {
  OpenCastle(2);
  ASSERT_TRUE(Marker().ActiveSelf());
  int started = 0;
  LandOwner::OnRVLandOwnerAssigned->Add(std::function<void()>([&] { ++started; }));
  Earn();
  EXPECT_FALSE(Selection().IsOpen());
  EXPECT_TRUE(Record(2).hasRVLandLord);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(Shown(Slot().rvLandOwnerState));
  EXPECT_EQ(Timer().activeTime, 600) << "the shipped duration";
  EXPECT_TRUE(Timer().Owner().ActiveSelf());
  EXPECT_EQ(Marker().GetTransform().LocalScale().x, 0) << "the marker shrinks away";
  EXPECT_EQ(slot_->rewardedTimer.timerText->Text(), "10m 00s");

  // Half of the 600 s fills half the ring. The text is compared by its minutes alone, since the
  // frames already run make the seconds inexact.
  w_.Seconds(300);
  EXPECT_NEAR(Timer().timerFill->FillAmount(), 0.5f, 0.01f);
  EXPECT_EQ(slot_->rewardedTimer.timerText->Text().substr(0, 3), "05m");
  // 300 + 301 = 601 s, one past the duration.
  w_.Seconds(301);
  EXPECT_FALSE(Timer().Owner().ActiveSelf());
  EXPECT_EQ(Marker().GetTransform().LocalScale().x, 1);
  EXPECT_FALSE(Record(2).hasRVLandLord) << "the scene's end binding clears the flag";
  EXPECT_FALSE(slot_->rewardedTimer.Owner().ActiveSelf()) << "the countdown hides at 0";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(RewardedLandlord, WithoutTheRowItLastsSixtySecondsAndABadRowIsReported) {
  auto row = IntRow(RVLandlordTimer::kActiveTimeKey);
  ASSERT_NE(row, nullptr);
  // The lookup goes by Id, so renaming the row hides it while this pointer still allows putting it
  // back.
  row->Id = "renamed";
  OpenCastle(2);
  Earn();
  EXPECT_EQ(Timer().activeTime, 60);
  EXPECT_EQ(Faults(), 0);

  row->Id = RVLandlordTimer::kActiveTimeKey;
  for (int bad : {0, -30}) {
    row->Value = bad;
    // StartTimer reads the row again on a timer that is already running, so the flag set by Earn
    // stays up and the 60 s count from the last restart.
    Timer().StartTimer();
    EXPECT_EQ(Timer().activeTime, 60) << bad;
    EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "RVLandlordActiveTime is " + std::to_string(bad)));
  }
  w_.Seconds(61);
  EXPECT_FALSE(Record(2).hasRVLandLord) << "a bad row cannot keep the doubled pay running";
}

TEST_F(RewardedLandlord, TheCastlePagesSendAwayButtonEndsItAtOnce) {
  OpenCastle(2);
  Earn();
  eng::Button* sendAway = slot_->rewardedTimer.Owner().GetComponentInChildren<eng::Button>();
  ASSERT_NE(sendAway, nullptr);
  sendAway->OnClick.Invoke();
  EXPECT_FALSE(Record(2).hasRVLandLord);
  EXPECT_FALSE(Timer().Owner().ActiveSelf());
  EXPECT_EQ(Marker().GetTransform().LocalScale().x, 1);
  EXPECT_FALSE(slot_->rewardedTimer.Owner().ActiveSelf());

  // A second one shows its countdown again.
  Earn();
  EXPECT_TRUE(slot_->rewardedTimer.Owner().ActiveSelf());
  EXPECT_TRUE(Record(2).hasRVLandLord);
}

TEST_F(RewardedLandlord, TheHireOfferReadsItsTextWithTheDuration) {
  GlobalVariables::RemoteConfig.Get()->DefaultControlGroup = 1;
  Selection().ActivateSelection();
  RVTimerHireManager& label = offer_->label;
  ASSERT_TRUE(label.timerTextSo);
  auto row = IntRow(RVLandlordTimer::kActiveTimeKey);
  struct Case {
    bool rowPresent, textPresent;
    std::string expected;
  };
  const auto hire = label.timerTextSo;
  // Puts the duration in place of the first '#'. A text without one would make replace throw
  // std::out_of_range.
  const std::string withDuration = [&](const std::string& d) {
    std::string t = hire->Text;
    return t.replace(t.find('#'), 1, d);
  }("10m 00s");
  for (const Case& c : {Case{true, true, withDuration}, Case{true, false, "2x For 10m 00s"},
                        Case{false, false, "2x For 01m 00s"}}) {
    row->Id = c.rowPresent ? RVLandlordTimer::kActiveTimeKey : "renamed";
    // Reset in each pass, or the 600 s of an earlier case could stand in for the fallback of 60
    // that the last case expects.
    label.activeTime = 60;
    label.timerTextSo = c.textPresent ? hire : nullptr;
    // The label takes its text when it is enabled; SetActive(true) alone would change nothing on
    // an active object.
    label.Owner().SetActive(false);
    label.Owner().SetActive(true);
    EXPECT_EQ(label.timerText->Text(), c.expected);
  }
}

TEST_F(RewardedLandlord, TheHireOfferShowsOnTheMemberListOfTheRewardedGroups) {
  for (int group : {0, 1}) {
    GlobalVariables::RemoteConfig.Get()->DefaultControlGroup = group;
    Selection().ActivateSelection();
    Selection().CreateFamilyListForLand();
    EXPECT_EQ(offer_->button.Owner().ActiveSelf(), group != 0) << group;
    // Closed again so that the next group's list is built from a closed panel.
    Selection().CloseSelectionPanel();
  }
}

}  // namespace
}  // namespace landlord_test
