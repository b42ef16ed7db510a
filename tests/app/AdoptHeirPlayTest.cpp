// The adoption offer in play mode on a saved dynasty of A/B group 1 (the
// publisher's remote group, stored by the boot scene at each launch): the
// offer's button appears after three minutes in the family view, its pop-up
// waits for the open card, opens by itself once and again from the button,
// and its Adopt button adds the child once the advertisement has played.
#include <gtest/gtest.h>

#include "tests/app/SavedGamePlay.h"

namespace {

class AdoptHeirPlay : public play_test::SavedGamePlay {
 protected:
  void SetUp() override {
    SavedGamePlay::SetUp();
    SaveADynasty();
  }
};

using play_test::After;

TEST_F(AdoptHeirPlay, TheOfferWaitsForTheCardThenTheAdvertisementAddsTheHeir) {
  const std::string out = play_.Play(
      "wait 179\nwait 2\ntap \"Sell it abroad +$800\"\ntap \"OK\"\nwait 2.5\ntap \"Close\"\nwait 3\n"
      "tap \"Gifted Child\"\ntap \"Adopt\"\nwait 1\nquit\n",
      3, "--ab 1");
  EXPECT_EQ(After(out, "wait 179").find("Gifted Child"), std::string::npos) << out;
  const std::string active = After(out, "wait 2");
  EXPECT_NE(active.find("button \"Gifted Child\""), std::string::npos) << out;
  EXPECT_NE(active.find("\"Bumper Harvest\""), std::string::npos) << "a card is open";
  EXPECT_EQ(active.find("\"A Gifted Child\""), std::string::npos) << "the pop-up waits for the card";

  const std::string popup = After(out, "wait 2.5");
  ASSERT_NE(popup.find("canvas \"AdoptHeirCanvas\""), std::string::npos) << out;
  const std::string shown = popup.substr(popup.find("canvas \"AdoptHeirCanvas\""));
  EXPECT_NE(shown.find("\"A Gifted Child\""), std::string::npos) << out;
  EXPECT_NE(shown.find("\"IQ\""), std::string::npos);
  EXPECT_NE(shown.find("button \"Adopt\""), std::string::npos);

  // Closed, it opens by itself no more; the offer's button opens it again.
  EXPECT_EQ(After(out, "wait 3").find("AdoptHeirCanvas"), std::string::npos) << out;
  EXPECT_NE(After(out, "tap \"Gifted Child\"").find("\"A Gifted Child\""), std::string::npos) << out;

  // Adopt plays the publisher's rewarded advertisement; once it has been
  // watched the child stands on the tree beside the three members.
  const std::string adopted = After(out, "wait 1");
  EXPECT_EQ(adopted.find("AdoptHeirCanvas"), std::string::npos) << out;
  EXPECT_NE(adopted.find("[w4] object \""), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
