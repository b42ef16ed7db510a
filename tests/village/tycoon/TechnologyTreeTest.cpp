// The technology panel as the game scene builds it: its tabs, its cards'
// prices, prerequisites and purchases, and the percentages their effects
// raise.
#include <gtest/gtest.h>

#include <string>

#include "core/save/ResourceData.h"
#include "engine/ui/Image.h"
#include "tests/village/tycoon/TycoonFixture.h"

namespace {

using tycoon_test::TycoonTest;

// Income: A (level 1, 1000), B (level 2, 500, after A); population: C, the
// same description as A (100); military: D (level 7, 50).
TechnologyTemplate Cards() {
  // The scene lists the cards flat in tab order, so Card(0) is A, Card(1) is B, Card(2) is C and
  // Card(3) is D. A card added to an earlier tab shifts every index after it.
  TechnologyTemplate t;
  using E = TechnologyCard::Effect;
  // A prerequisite names a card ("A"), while a purchase is saved under the description key: buying
  // A sets the game's integer "UI_TEST_A" to 1.
  t.tabs[0] = {{"A", 1, "UI_TEST_A", 1000, "", E::IncomePerSec, 20},
               {"B", 2, "UI_TEST_B", 500, "A", E::IncomePerSec, 5}};
  // C has its own name, price and effect; only the description key is A's, and that alone makes
  // the two share a purchase.
  t.tabs[1] = {{"C", 1, "UI_TEST_A", 100, "", E::PopulationPerSec, 10}};
  t.tabs[2] = {{"D", 7, "UI_TEST_D", 50, "", E::AttackChance, 3}};
  return t;
}

class TechnologyTree : public TycoonTest {
 protected:
  // The lands are laid out in the callback, which runs after Build's own empty-handed Lands(0,
  // false) and before the village is built, so the cards see this money from their first frame.
  void BuildCards(double money) {
    Build([&](GameData&) { Lands(money, false); }, Cards());
    rig_->To(GameStates::TYCOON);  // the panel lies on the village view's canvas
  }
  TechnologyUpgrade& Card(int i) { return *T().cards.at(static_cast<std::size_t>(i)); }
  eng::SceneObject& Panel() { return T().technology.Owner(); }
  // Goes through the button's handler rather than SetActive, so an active pop-up transaction would
  // keep the panel closed here too.
  void Open() {
    T().technology.OnTechnologyButtonClicked();
    w_.Frames(1);
  }
  // Hides the panel's object directly. Tests follow it with Open() whenever the cards must read
  // the money afresh, since they do so on showing.
  void Close() {
    Panel().SetActive(false);
    w_.Frames(1);
  }
};

TEST_F(TechnologyTree, TheSelectedTabShowsItsPageTintedDarkerAndAnIndexOutOfRangeShowsIncome) {
  BuildCards(0);
  ASSERT_FALSE(Panel().ActiveSelf());
  Open();
  TechnologyTreeSelection& tabs = T().tabs;
  // Checks all three tabs for a selected index i, so a page left open or a tint left on a tab from
  // the selection before fails as well.
  const auto shown = [&](int i) {
    eng::SceneObject* pages[] = {tabs._incomeSection.Get(), tabs._populationSection.Get(),
                                 tabs._militarySection.Get()};
    eng::Button* buttons[] = {tabs._incomeSectionButton.Get(), tabs._populationSectionButton.Get(),
                              tabs._militarySectionButton.Get()};
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(pages[t]->ActiveSelf(), t == i) << "page " << t;
      const eng::Color tint = buttons[t]->GetComponent<eng::Image>()->GetColor();
      EXPECT_EQ(tint, t == i ? eng::Color(0.75f, 0.75f, 0.75f, 1) : eng::Color(1, 1, 1, 1)) << "tab " << t;
    }
  };
  shown(0);
  // Each pair is the index asked for and the tab expected: 5 and -1 lie outside 0 to 2 and both
  // fall back to 0.
  for (const auto& [index, tab] : std::vector<std::pair<int, int>>{{2, 2}, {1, 1}, {5, 0}, {-1, 0}}) {
    SCOPED_TRACE(index);
    tabs.ActivateSection(index);
    EXPECT_EQ(tabs.CurrentSectionIndex(), tab);
    shown(tab);
  }
  // The loop ends on tab 0, which is also the opening tab, so another one is chosen before
  // closing; otherwise remembering could not be told from starting over.
  tabs.ActivateSection(2);
  Close();
  Open();
  shown(2);  // remembered while the game runs
}

TEST_F(TechnologyTree, APopUpKeepsThePanelClosed) {
  BuildCards(0);
  // The flag is static and outlives this test. The checks before its reset are EXPECTs, so a
  // failure still reaches the line that clears it.
  PopUpManager::IsTransactionActive = true;
  T().technology.OnTechnologyButtonClicked();
  EXPECT_FALSE(Panel().ActiveSelf());
  PopUpManager::IsTransactionActive = false;
  T().technology.OnTechnologyButtonClicked();
  EXPECT_TRUE(Panel().ActiveSelf());
}

TEST_F(TechnologyTree, ACardAfterAnUnboughtOneCannotBePressedAndTheExactPriceBuysOne) {
  BuildCards(1000);
  Open();
  TechnologyUpgrade &a = Card(0), &b = Card(1);
  EXPECT_EQ(a.upgradeText->Text(), "1K");
  EXPECT_TRUE(a.upgradeButton->Interactable()) << "the money equals the price";
  EXPECT_EQ(b.upgradeText->Text(), "Unlock\nUpgrade 1");
  EXPECT_FALSE(b.upgradeButton->Interactable());
  EXPECT_EQ(b.levelText->Text(), "2");

  // A billion is far above B's price of 500, so only the unbought prerequisite can keep the button
  // disabled after the panel shows again.
  FirstLand().SetMoney(1e9);
  Close();
  Open();
  EXPECT_FALSE(b.upgradeButton->Interactable()) << "however much money there is";
  // Emptied so that the single message counted below can only come from this press.
  w_.Logs().Clear();
  // Calling the handler passes over the disabled button and proves that the purchase itself checks
  // the prerequisite.
  b.OnUpgradeButtonClicked();
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Info, TechnologyUpgrade::kCannotPurchase), 1);
  EXPECT_EQ(Game().GetInt("UI_TEST_B", 0), 0);
  EXPECT_DOUBLE_EQ(FirstLand().GetMoney(), 1e9) << "nothing is taken";

  // The price to the last coin: 1000 - 1000 leaves 0, and equality is enough to buy.
  FirstLand().SetMoney(1000);
  a.OnUpgradeButtonClicked();
  EXPECT_DOUBLE_EQ(FirstLand().GetMoney(), 0);
  EXPECT_EQ(Game().GetInt("UI_TEST_A", 0), 1);
  EXPECT_TRUE(a.IsPurchased());
  EXPECT_FALSE(a.upgradeButton->Owner().ActiveSelf());
  EXPECT_TRUE(a.purchasedText->ActiveSelf());
  // B's text changes at A's purchase without the panel being reopened, unlike its button, which
  // waits for the next showing to follow the money.
  EXPECT_EQ(b.upgradeText->Text(), "500") << "its prerequisite bought, the card shows its price";
  EXPECT_FALSE(b.upgradeButton->Interactable()) << "the money is gone";
  EXPECT_FLOAT_EQ(Game().Resource->IncomePerSecPercentageIncrease, 20);

  FirstLand().SetMoney(600);
  EXPECT_FALSE(b.upgradeButton->Interactable()) << "the panel does not follow the money while open";
  Close();
  Open();
  EXPECT_TRUE(b.upgradeButton->Interactable()) << "until it shows again";
}

TEST_F(TechnologyTree, TwoCardsOfOneDescriptionShareTheirPurchaseAndEachEffectRaisesItsPercentage) {
  BuildCards(2000);
  Open();
  // A costs 1000 of the 2000, which leaves enough for D (50) later. C is never pressed.
  Card(0).OnUpgradeButtonClicked();
  T().tabs.ActivateSection(1);
  w_.Frames(1);
  TechnologyUpgrade& c = Card(2);
  EXPECT_TRUE(c.IsPurchased());
  EXPECT_TRUE(c.purchasedText->ActiveSelf());
  EXPECT_FALSE(c.upgradeButton->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(Game().Resource->PopulationPerSecPercentageIncrease, 0) << "its own effect never ran";

  T().tabs.ActivateSection(2);
  w_.Frames(1);
  // D has level 7 and no prerequisite, and it can be bought with no lower level owned: the level
  // does not gate a purchase.
  Card(3).OnUpgradeButtonClicked();
  EXPECT_FLOAT_EQ(Game().Resource->AttackChancePercentageIncrease, 3);
  // C's purchase left this percentage at 0, so the direct call shows the whole 2.5 it adds.
  T().technology.IncreasePopulationPerSec(2.5f);
  EXPECT_FLOAT_EQ(Game().Resource->PopulationPerSecPercentageIncrease, 2.5f);
}

TEST_F(TechnologyTree, AnIncomePercentageOfTwentyRaisesTheFigureNotTheMoneyCreditedEachSecond) {
  BuildCards(1000);
  // A round base makes the later figure easy to check: 1000 raised by 20 percent is 1200.
  FirstLand().BaseIncomePerSec = 1000;
  IncomeManager& income = T().village.income;
  EXPECT_EQ(income.GetIncomePerSecond(), 1000);
  // Runs one income tick by hand and returns what it added, with no frame in between that could
  // credit money of its own.
  const auto credited = [&] {
    const double before = FirstLand().GetMoney();
    income.GenerateIncome();
    return FirstLand().GetMoney() - before;
  };
  // Measured before the purchase, as the amount the later tick is compared with.
  const double paid = credited();
  EXPECT_DOUBLE_EQ(paid, 1000);
  Open();
  // The tick above has already added to the money, so it is set back to A's exact price.
  FirstLand().SetMoney(1000);
  Card(0).OnUpgradeButtonClicked();
  EXPECT_EQ(income.GetIncomePerSecond(), 1200);
  EXPECT_DOUBLE_EQ(credited(), paid) << "the tick pays what it paid";
}

}  // namespace
