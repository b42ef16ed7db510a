// The adoption offer of the family view in the game scene: its timers, the
// pop-up that opens by itself once per offer, and the claimed heir.
#include <gtest/gtest.h>

#include "core/state/RemoteConfig.h"
#include "core/time/PlayTimeManager.h"
#include "court/adopt/AdoptHeirManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiActions.h"
#include "presentation/notifications/NotificationManager.h"
#include "tests/court/actions/CardFixture.h"

namespace {

class AdoptHeir : public card_test::CardTest {
 protected:
  void SetUp() override {
    // The group has to be stored before the base set-up starts the game, because the offer is
    // configured from it then. Written later, it would not reach the manager under test.
    eng::Prefs::SetInt("AB_Key", group_);
    CardTest::SetUp();
    // Only the cards a test shows itself (no timed card, no teaser of the view
    // bar's dots, no low-income card of the play-time timers).
    Actions()._eventRaiseThreshold = 1e9f;
    // These managers exist only once the base set-up has built the scene, so they are switched off
    // after it.
    NotificationManager::RegisteredInstance()->SetEnabled(false);
    PlayTimeManager::RegisteredInstance()->SetEnabled(false);
  }
  AdoptHeirManager& Adopt() { return Court().adopt.manager; }
  // Asks for visibility through all parents, so the button also counts as hidden when a panel
  // above it is switched off.
  bool ButtonShown() { return Court().adopt.offerButton.Owner().ActiveInHierarchy(); }
  bool PopupShown() { return Court().adopt.popup.ActiveInHierarchy(); }
  // Lets the current wait run out (in the family view).
  void RunOut() { w_.Seconds(Adopt().timer + 0.1); }
  int Members() { return static_cast<int>(Tree().FamilyList().size()); }

  // Group 1 gets the offer. A derived fixture must change this before calling the set-up here,
  // which stores the value.
  int group_ = 1;
  eng::testing::UiActions ui_{w_.Driver()};
};

class AdoptHeirGroupZero : public AdoptHeir {
 protected:
  void SetUp() override {
    group_ = 0;
    AdoptHeir::SetUp();
  }
};

TEST_F(AdoptHeirGroupZero, NothingIsOfferedAndNoTimerRuns) {
  ASSERT_EQ(GlobalVariables::RemoteConfig.Get()->DefaultControlGroup, 0);
  // Far longer than the 180 s start delay, so a timer that ran at all would have led to an offer
  // by now.
  w_.Seconds(1000);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Adopt().currentState, RvOfferState::WaitingStartDelay);
  EXPECT_EQ(Adopt().timer, 0);
  // Opening the pop-up directly is refused as well, so group 0 cannot reach it by another path.
  Adopt().OpenPopup();
  EXPECT_FALSE(PopupShown());
}

TEST_F(AdoptHeir, TheTimersTakeTheContentValuesAndCountOnlyInTheFamilyView) {
  EXPECT_EQ(Adopt().startActiveDelay, 180);
  EXPECT_EQ(Adopt().offerStayDelay, 90);
  EXPECT_EQ(Adopt().repeatDelay, 600);
  EXPECT_FALSE(ButtonShown());
  w_.Seconds(100);
  ChangeState(GameStates::MAP_VIEW);
  ASSERT_EQ(State(), GameStates::MAP_VIEW);
  // After 100 of the 180 seconds about 80 are left. The value is compared exactly after 500 s on
  // the map, since a timer that is merely slowed would still be wrong.
  const float frozen = Adopt().timer;
  EXPECT_NEAR(frozen, 80, 0.5);
  w_.Seconds(500);
  EXPECT_EQ(Adopt().timer, frozen);
  EXPECT_EQ(Adopt().currentState, RvOfferState::WaitingStartDelay);

  ChangeState(GameStates::TREE_VIEW);
  RunOut();
  EXPECT_EQ(Adopt().currentState, RvOfferState::Active);
  EXPECT_TRUE(ButtonShown());
  // The pop-up follows the offer after about two seconds, so the wait goes slightly past that. It
  // uses up only a little of the 90 s for which the offer stays.
  w_.Seconds(2.1);
  EXPECT_TRUE(PopupShown()) << "the offer opens its pop-up by itself";
  RunOut();
  EXPECT_EQ(Adopt().currentState, RvOfferState::WaitingRepeatDelay);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(PopupShown());
  EXPECT_NEAR(Adopt().timer, 600, 0.5);
}

TEST_F(AdoptHeir, AnOfferThatStartsDuringACardOpensItsPopUpOnceAfterTheCard) {
  // Shortens the start delay to one second, so it ends while the card opened next is still on
  // screen.
  Adopt().timer = 1;
  Show(Card("ACT_HARVEST"), &King());
  ASSERT_TRUE(Open());
  // The offer begins after one second and then has nine more in which its pop-up could wrongly
  // appear over the card.
  w_.Seconds(10);
  EXPECT_EQ(Adopt().currentState, RvOfferState::Active);
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(PopupShown()) << "the card holds the pop-up back";
  Answer(0);
  Ok();
  ASSERT_FALSE(Open());
  w_.Seconds(2.1);
  EXPECT_TRUE(PopupShown());
  Court().adopt.popup.SetActive(false);
  // About 31 s of the 90 s offer have passed by now, so the button is still there and only the
  // automatic opening is used up.
  w_.Seconds(20);
  EXPECT_FALSE(PopupShown()) << "once per offer";
  ASSERT_TRUE(ui_.Press(Court().adopt.offerButton)) << w_.Snapshot().text;
  EXPECT_TRUE(PopupShown()) << "the button opens it again";
}

TEST_F(AdoptHeir, TheClaimedHeirKeepsItsOfferedStatsAndTheNextOfferWaits) {
  Adopt().timer = 0.1f;
  w_.Seconds(0.5);
  ASSERT_EQ(Adopt().currentState, RvOfferState::Active);
  // The pending heir is changed before the pop-up opens. All values lie within the ranges an offer
  // can have and the three powers differ, so a mix-up between them on the way to the saved record
  // would show.
  HeirData heir = *Adopt()._pendingHeir;
  heir.IQ = 91;
  heir.Influence = 85;
  heir.Military = 96;
  heir.Age = 2;
  Adopt()._pendingHeir = heir;
  const int before = Members();
  ASSERT_TRUE(ui_.Press(Court().adopt.offerButton)) << w_.Snapshot().text;
  ASSERT_TRUE(PopupShown());
  // The claim button's advertisement was watched.
  Adopt().OnRewardClaimed();
  w_.Frames(2);
  ASSERT_EQ(Members(), before + 1);
  // A new member is appended to the family list, so the last entry is the adopted child; its ID
  // leads to the saved record.
  const Node& added = *Tree().FamilyList().back().Get();
  const save::Ptr<NodeData> record = Saves().GetNodeDataById(added.ID);
  ASSERT_TRUE(record && record->Character && record->Character->Stat);
  EXPECT_EQ(record->Character->Name.value_or(""), heir.Name);
  EXPECT_EQ(record->Character->Age, 2);
  EXPECT_EQ(record->Character->Stat->IQPower, 91);
  EXPECT_EQ(record->Character->Stat->InfluencePower, 85);
  EXPECT_EQ(record->Character->Stat->MilitaryPower, 96);
  EXPECT_NE(record->Character->TitleID, 6) << "never a ruler's title";
  EXPECT_EQ(Adopt().currentState, RvOfferState::WaitingRepeatDelay);
  // Two frames have run since the claim, so the repeat delay has already lost a little. In the
  // next test no time passes and the value is exactly 600.
  EXPECT_NEAR(Adopt().timer, 600, 0.5);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(PopupShown());
}

TEST_F(AdoptHeir, ClaimingWithoutARulerAddsNobodyButStartsTheRepeatDelay) {
  Adopt().timer = 0.1f;
  w_.Seconds(0.5);
  ASSERT_EQ(Adopt().currentState, RvOfferState::Active);
  // The mark is cleared in the saved records, and the assertion after it makes sure that the
  // family really finds no ruler before the claim is made.
  for (const save::Ptr<NodeData>& record : Records()) record->Character->IsKing = false;
  ASSERT_EQ(Tree().GetKingCharacter(), nullptr);
  const int before = Members();
  Adopt().OnRewardClaimed();
  EXPECT_EQ(Members(), before);
  EXPECT_EQ(Adopt().currentState, RvOfferState::WaitingRepeatDelay);
  EXPECT_EQ(Adopt().timer, 600);
}

TEST_F(AdoptHeir, OfferedHeirsAreGiftedBabies) {
  // The values are random, so the limits are checked over 300 draws. Both ends of each range are
  // allowed.
  for (int i = 0; i < 300; ++i) {
    const HeirData heir = Adopt().GenerateRandomHeirData();
    ASSERT_GE(heir.Age, 1);
    ASSERT_LE(heir.Age, 2);
    ASSERT_GE(heir.IQ, 84);
    ASSERT_LE(heir.IQ, 93);
    ASSERT_GE(heir.Influence, 84);
    ASSERT_LE(heir.Influence, 92);
    ASSERT_GE(heir.Military, 84);
    ASSERT_LE(heir.Military, 96);
    ASSERT_FALSE(heir.Name.empty());
    // The short name is a single word and the full name begins with it, so the name taken over on
    // adoption agrees with the full name of the offer.
    ASSERT_EQ(heir.Name.find(' '), std::string::npos);
    ASSERT_EQ(heir.FullName.rfind(heir.Name, 0), 0u);
  }
}

}  // namespace
