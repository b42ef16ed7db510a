// The decision pop-up and its buttons: what the question and the result
// show, and what an answer does.
#include <gtest/gtest.h>

#include <set>

#include "core/neighbours/ILandCanvasHandler.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/neighbours/IRelationDropMenu.h"
#include "core/save/MapData.h"
#include "core/save/MissionData.h"
#include "core/save/MissionHolder.h"
#include "core/save/MissionTimeHolder.h"
#include "core/save/TimeData.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "court/portraits/NameGenerator.h"
#include "court/ui/ValueChangeHandler.h"
#include "presentation/localization/TextManager.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

// The land panel's attack chance, as the enemy attack's defence reads it.
class TestLandPanel : public eng::Component, public ILandCanvasHandler {
 public:
  // Tests set this to 100 or 0 to make the outcome of a defence certain.
  float chance = 50;
  void OnCreate() override { ILandCanvasHandler::Register(*this, *this); }
  void OnDestroy() override { ILandCanvasHandler::Unregister(this); }
  ILand* SelectedLand() const override { return nullptr; }
  float GetKingdomChancePossibility(ILand&) override { return chance; }
  void SetWarningState() override {}
};

// Show puts a card up directly, past the engine's timers and camera flight, so these tests can
// look at the pop-up in the next line and click through it. Cards are taken from the content by
// name, or built with MakeCard when only a few properties matter.
class PopUp : public CardTest {
 protected:
  // The value rows of the result (the description column past its text).
  std::vector<ValueChangeHandler*> Rows() {
    std::vector<ValueChangeHandler*> out;
    // Other children may hang under the description text too, so only those with a live
    // ValueChangeHandler are counted.
    for (eng::Transform* child : Actions()._descriptionTextTransform->Children())
      if (auto* row = child->Owner().GetComponent<ValueChangeHandler>(); row && row->IsAlive())
        out.push_back(row);
    return out;
  }
  // Takes the text's field as a pointer to member, so expected strings come from the loaded text
  // assets and hold when the wording changes.
  std::string Word(const eng::AssetRef<TextSO> TextManager::*field) {
    return (TextManager::RegisteredInstance()->*field)->Text;
  }
};

TEST_F(PopUp, TitlesAndBadgesOfMapCards) {
  auto answers = std::vector{MakeAnswer("Go", MakeOutcome())};
  Actions().SelectedLand = &Tile(4);
  // The underscore in a map card stands for the kingdom of the selected land, here land 4 of
  // Ironvale, set in bold and in a colour. The title WAR keeps its text and gets an icon on each
  // side.
  Show(MakeCard(ActionType::MAP, "WAR", "_ gathers an army", answers), &King());
  EXPECT_EQ(Title(), "WAR");
  EXPECT_TRUE(Shown(Actions()._warIconImageLeft->Owner()) && Shown(Actions()._warIconImageRigth->Owner()));
  EXPECT_FALSE(Shown(Actions()._kingdomIcon));
  const std::string ironvale = KingdomFamilyExtensions::GetDisplayName(KingdomFamily::IRONVALE);
  EXPECT_NE(Description().find("<b><color=#"), std::string::npos);
  EXPECT_NE(Description().find(ironvale + "</color></b> gathers an army"), std::string::npos)
      << Description();

  // A title other than WAR gives way to the kingdom's name when the land belongs to one, and the
  // icons of the card before must be gone again.
  Show(MakeCard(ActionType::MAP, "Border Trouble", "Trouble", answers), &King());
  EXPECT_EQ(Title(), ironvale) << "a kingdom's land shows the kingdom";
  EXPECT_FALSE(Shown(Actions()._warIconImageLeft->Owner()));
  Actions().SelectedLand = &Tile(2);  // free land
  Show(MakeCard(ActionType::MAP, "Border Trouble", "Trouble", answers), &King());
  EXPECT_EQ(Title(), "Border Trouble");
}

TEST_F(PopUp, TheRulersWordAndTheCardThatKeepsItsText) {
  const auto answers = std::vector{MakeAnswer("Yes", MakeOutcome())};
  // The star becomes the ruler's word, in the title as in the description; the underscore becomes
  // the name of the member the card is about.
  const auto card = MakeCard(ActionType::SPECIAL, "*'s day", "_ and the * ride out", answers);
  Show(card, &MemberRef(3));
  const std::string king = Word(&TextManager::KingText);
  EXPECT_EQ(Title(), king + "'s day");
  EXPECT_EQ(Description(), MemberRef(3).Name + " and the " + king + " ride out");
  // The sex is changed on the reigning king, so the next Show must look the word up again and not
  // reuse the one from the first.
  King().IsMale = false;
  Show(card, &MemberRef(3));
  EXPECT_EQ(Title(), Word(&TextManager::QueenText) + "'s day");
  King().SetKing(false);
  Show(card, &MemberRef(3));
  EXPECT_EQ(Title(), king + "'s day") << "no ruler: the king's word";

  Show(Card("ACT_LETTER"), &MemberRef(3));
  EXPECT_EQ(Description(), Card("ACT_LETTER")->Description) << "card 318 is shown as written";
  // Makes sure the card does contain a star; without one the equality above would hold even if
  // stars were replaced.
  EXPECT_NE(Description().find('*'), std::string::npos);
}

TEST_F(PopUp, AJobCardOfAChainHasNoFindNewJobButton) {
  Show(Card("ACT_JOB"), &MemberRef(5));
  EXPECT_EQ(ButtonTexts().size(), 3u);
  EXPECT_EQ(Game().ActionLevelStage, 1);
  Answer(1);  // "Find new job": the card again, as a follow-up
  // Stage 2 marks the card as a follow-up, and the button that led here is left out: three answers
  // at stage 1, two now.
  EXPECT_EQ(Game().ActionLevelStage, 2);
  EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"Accept the post", "Decline"}));
  EXPECT_NE(Description().find("<color=#2043F8>"), std::string::npos) << "the job offer text";
}

TEST_F(PopUp, BirthNameButtonsOfferDifferentNames) {
  Show(Card("ACT_BIRTH"), &MemberRef(3));
  const std::vector<std::string> names = ButtonTexts();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u);
  const std::size_t family = Tree().FamilyList().size();
  Answer(1);
  EXPECT_EQ(Tree().FamilyList().size(), family + 1);
  // The newborn is added at the end of the family list, so the last entry must carry the name on
  // the button that was clicked, index 1.
  EXPECT_EQ(Tree().FamilyList().back()->GetComponent<Character>()->Name, names[1]);
  EXPECT_NE(Description().find(names[1]), std::string::npos) << "the result names the newborn";
}

TEST_F(PopUp, ABirthCardFinishesWithTooFewNames) {
  NameGenerator& names = *NameGenerator::RegisteredInstance();
  // Both sexes use the same file, so it does not matter whether the baby is a boy or a girl.
  names._maleNameTextFile = std::make_shared<eng::TextAsset>("Few", "Aldo Smith\nBran Smith\n");
  names._femaleNameTextFile = names._maleNameTextFile;
  // The lists are built from the files by this call, so it is repeated after each change of file.
  names.LoadAllNameLists();
  Show(Card("ACT_BIRTH"), &MemberRef(3));
  const std::vector<std::string> two = ButtonTexts();
  ASSERT_EQ(two.size(), 3u) << "two names for three buttons: a repeat is taken";
  EXPECT_EQ(std::set<std::string>(two.begin(), two.end()).size(), 2u);
  names._maleNameTextFile = nullptr;
  names._femaleNameTextFile = nullptr;
  names.LoadAllNameLists();
  Show(Card("ACT_BIRTH"), &MemberRef(3));
  // With no names at all, each button falls back to the same placeholder, and the card still has
  // its three answers.
  EXPECT_EQ(ButtonTexts(), (std::vector<std::string>(3, NameGenerator::kUnnamed)));
}

TEST_F(PopUp, AnAnswerAndItsResultCloseThePopUpTwiceAndSendLevels) {
  int closed = 0;
  // Counts closings: the answer closes the question and OK closes the result, which makes two for
  // one card.
  const auto sub = ActionManager::OnActionPopUpClosed->Add([&] { ++closed; });
  Show(Card("ACT_HARVEST"), &King());
  Answer(0);
  Ok();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Services().Count("start"), 1);
  ASSERT_EQ(Services().Count("end"), 1);
  EXPECT_EQ(Services().levels.back().selection, 0);
  EXPECT_EQ(Services().levels.back().card, Card("ACT_HARVEST")->ID);

  // A follow-up card adds one end and one start and raises the stage.
  Services().levels.clear();
  // Answer 1 of the comet card leads on to the astronomers. Each card reports its own start and
  // end, so the chain gives 2 and 2, and the OK of the last result ends it.
  Show(Card("ACT_COMET"), &King());
  Answer(1);
  EXPECT_EQ(Game().ActionLevelStage, 2);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_ASTRONOMERS"));
  Answer(1);
  Ok();
  EXPECT_EQ(Services().Count("start"), 2);
  EXPECT_EQ(Services().Count("end"), 2);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(TimeManager::RegisteredInstance()->IsTimePlaying) << "OK lets game time run again";
  // The listener writes to the local counter, so it must not outlive this test.
  ActionManager::OnActionPopUpClosed->Remove(sub);
}

TEST_F(PopUp, TheResultShowsStatLinesOrValueRows) {
  auto iq = MakeOutcome("Wiser.");
  // A change of stats alone is shown as stat lines, with no value row.
  iq->IQPowerChange = 5;
  Show(MakeCard(ActionType::IQ, "Books", "Read", {MakeAnswer("Read", iq)}), &MemberRef(3));
  Answer(0);
  EXPECT_TRUE(Shown(Actions()._statsArea));
  EXPECT_TRUE(Rows().empty());
  Ok();

  // 50 as a ratio means 50 percent: half of 1000 is 500, so the row reads +500$ and the new total
  // of 1500 is shown as $1.5K.
  LandRecord(1).MoneyDouble = 1000;
  auto both = MakeOutcome("Wiser and richer.");
  both->IQPowerChange = 5;
  both->IncomeChange = 50;
  both->IsIncomeRatio = true;  // half of 1000
  Show(MakeCard(ActionType::IQ, "Books", "Read", {MakeAnswer("Sell them", both)}), &MemberRef(3));
  Answer(0);
  // Once there is money to show, the rows take the place of the stat lines, although the IQ
  // changes here too.
  EXPECT_FALSE(Shown(Actions()._statsArea));
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->_valueText->Text(), "<color=#0E9C1D>$1.5K</color>");
  EXPECT_EQ(Rows()[0]->_descriptionText->Text(), "<color=#0E9C1D>+500$ money</color>");

  eng::SceneObject& row = *Actions()._incomePerSec;
  // Tiny differences are hidden, as with 10.005 against 10. The 8 below is a real fall and is
  // coloured as a loss.
  Actions().SetPerSecRow(&row, Actions()._incomePerSecText.Get(), 10, 10.005, "$/s");
  EXPECT_FALSE(row.ActiveSelf()) << "a change of 0.005 shows no row";
  Actions().SetPerSecRow(&row, Actions()._incomePerSecText.Get(), 10, 8, "$/s");
  EXPECT_TRUE(row.ActiveSelf());
  EXPECT_EQ(Actions()._incomePerSecText->Text(),
            "<color=#FB3131>10$/s</color>  >>  <color=#FB3131>8$/s</color>");
}

// What "pop_up_q" was sent with.
class TestPublisher : public eng::Component, public IQuillonEventManager {
 public:
  std::vector<PopupEventData> popups;
  void OnCreate() override { IQuillonEventManager::Register(*this, *this); }
  void OnDestroy() override { IQuillonEventManager::Unregister(this); }
  void SendPopupEvent(const PopupEventData& data) override { popups.push_back(data); }
  void SendCollectEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, int, int) override {}
  void InitAttackEventData() override {}
  void SendLandActionEvent(int, bool, bool) override {}
};

// The happiness amount depends on the kingdom's happiness, which the change
// itself moves: the result shows and reports the change that was applied.
TEST_F(PopUp, TheResultShowsTheHappinessChangeThatWasApplied) {
  auto& publisher = Tree().Owner().OwnerScene().CreateObject("Publisher").AddComponent<TestPublisher>();
  w_.Frames(1);
  Game().ActionCount = 10;  // past the early-game rule
  auto sad = MakeOutcome("The harvest failed.");
  sad->HappinessChange = -2;
  auto answered = MakeCard(ActionType::IQ, "Harvest", "Rain", {MakeAnswer("Pray", sad)});
  auto told = MakeCard(ActionType::IQ, "Harvest", "Rain");
  told->SelectedOutcome = sad;  // a card without answers applies its result as it is shown
  for (const auto& card : {answered, told}) {
    // Reset on each pass, because the first card has already brought the kingdom down to 73 and
    // the extra loss applies only above 80.
    for (const auto& land : *Game().Map->OwnedLandList) land->Happiness = 82;
    Show(card, &MemberRef(3));
    if (card == answered) Answer(0);
    // Above 80 a loss grows by 7: -9, applied at 82; reckoned again at 73 it would be -4.
    EXPECT_EQ(ResourceData::GetTotalHappiness(KingdomFamily::DERADUR), 73);
    ASSERT_EQ(Rows().size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix check: the amount is
    // pinned and the rest of the line is free.
    EXPECT_EQ(Rows()[0]->_descriptionText->Text().rfind("<color=#FB3131>-9 ", 0), 0u)
        << Rows()[0]->_descriptionText->Text();
    ASSERT_FALSE(publisher.popups.empty());
    EXPECT_EQ(publisher.popups.back().soft_g, -9);
    Ok();
  }
  // One event per card, so neither path reports its result twice.
  EXPECT_EQ(publisher.popups.size(), 2u);
}

TEST_F(PopUp, ALoanAnswerSetsTheDueDateAndTheAmount) {
  Show(Card("ACT_LOAN"), &King());
  // The check on the first character below guards the five years expected later against a
  // reordered list of answers.
  const OptionSO& five = *Card("ACT_LOAN")->OptionList[1];
  ASSERT_EQ(five.Description.front(), '5');
  // Read before the click, so that nothing the answer changes can enter the expected amount.
  const double amount = five.OutcomeList.front().Event->GetIncomeChangeAmount();
  const eng::DateTime today = Game().Time->CurrentDate;
  Answer(1);
  EXPECT_EQ(Game().Resource->LoanEndData, today.AddYears(5));
  EXPECT_DOUBLE_EQ(Game().Resource->LoanAmount, amount);
  Ok();

  // Cleared so that a second loan would be noticed. An economy card titled Loan with an ordinary
  // answer must leave both date and amount alone.
  Game().Resource->LoanAmount = 0;
  const eng::DateTime before = Game().Resource->LoanEndData;
  Show(MakeCard(ActionType::ECONOMY, "Loan", "Borrow?", {MakeAnswer("Later", MakeOutcome())}), &King());
  Answer(0);
  EXPECT_EQ(Game().Resource->LoanEndData, before);
  EXPECT_EQ(Game().Resource->LoanAmount, 0);
}

TEST_F(PopUp, ARefusedRewardedAnswerAsksForAnInterstitial) {
  auto rewarded = MakeAnswer("Watch and win", MakeOutcome());
  rewarded->IsRewarded = true;
  const auto card =
      MakeCard(ActionType::SPECIAL, "Offer", "A gift?", {rewarded, MakeAnswer("No", MakeOutcome())});
  Show(card, &King());
  // Choosing the plain answer while a rewarded one is on offer counts as a refusal, and that is
  // what asks for the interstitial.
  Answer(1);
  EXPECT_EQ(Services().interstitials, std::vector<std::string>{"action_event"});
  Ok();
  Services().interstitials.clear();
  Show(card, &King());
  // The rewarded button's advertisement has paid: it closes the pop-up and clicks.
  Actions().CloseActionPopUp();
  // OnClick is called directly because the pop-up is already closed, as it is on the
  // advertisement's path. After a rewarded answer no interstitial may follow.
  Buttons()[0]->OnClick();
  EXPECT_TRUE(Services().interstitials.empty());
  EXPECT_TRUE(Buttons().size() >= 1u);
}

TEST_F(PopUp, ChanceLabelsAndMoneySuffixes) {
  struct Case {
    int chance;
    const char* colour;
  };
  // One value for each colour: 33 is shown in red, 40 in orange and 51 in green.
  for (const Case& k : {Case{33, "#FB3131"}, Case{51, "#0E9C1D"}, Case{40, "#D97700"}}) {
    auto answer = MakeAnswer("Try", MakeOutcome());
    answer->ShowChance = true;
    answer->ChangePercentage = k.chance;
    Show(MakeCard(ActionType::SPECIAL, "Risk", "Try?", {answer}), &King());
    EXPECT_EQ(Buttons()[0]->_chanceText->Text(),
              "<color=" + std::string(k.colour) + ">Chance\n" + std::to_string(k.chance) + "%</color>");
  }
  auto costly = MakeAnswer("Pay", MakeOutcome());
  costly->AddMoneyText = true;
  // Far more than the kingdom's money, so the label shows what it has, $10K, and not the price
  // asked.
  costly->MoneyAmount = -1000000;
  Show(MakeCard(ActionType::ECONOMY, "Debt", "Pay?", {costly}), &King());
  EXPECT_EQ(Buttons()[0]->_buttonText->Text(), "Pay <color=#FF1100>-$10K</color>")
      << "never more than the kingdom has";
}

TEST_F(PopUp, TheEnemyAttacksTributeAndDefence) {
  // The tribute is a share of the money that depends on the lands held: 300000 / 5 = 60000 with
  // four, / 3 = 100000 with five and / 2 = 150000 with ten.
  LandRecord(1).MoneyDouble = 300000;
  struct Case {
    int lands;
    double share;
  };
  for (const Case& k : {Case{4, 5}, Case{5, 3}, Case{10, 2}}) {
    // Sets all ten owners in every case, so nothing carries over from the case before. After the
    // last one the player holds lands 1 to 10, land 5 among them.
    for (int id = 1; id <= 10; ++id)
      Own(id, id <= k.lands ? KingdomFamily::DERADUR : KingdomFamily::IRONVALE);
    // Leaves land 1 as the only one with money, so the kingdom's total is 300000 however many
    // lands it holds.
    for (int id = 2; id <= 10; ++id) LandRecord(id).MoneyDouble = 0;
    EXPECT_DOUBLE_EQ(OptionHandler::GetEnemyAttackTribute(), 300000 / k.share) << k.lands;
  }
  // The attacker (land 11) borders the player's land 5; a roll equal to the chance holds.
  auto& panel = Tree().Owner().OwnerScene().CreateObject("Panel").AddComponent<TestLandPanel>();
  w_.Frames(1);
  Own(11, KingdomFamily::HIGHCLIFF);
  Tile(11).neighbours = {&Tile(5)};
  // The selected land is the attacker's and EnemyChosenLand is its target.
  Actions().SelectedLand = &Tile(11);
  Actions().EnemyChosenLand = &Tile(5);
  // At 100 no roll can be above the chance, so the defence is certain to hold.
  panel.chance = 100;
  Show(Card("ACT_ENEMY_ATTACK"), &King());
  Answer(1);  // defend
  EXPECT_EQ(Actions().SelectedAction, Actions().MapAttackFailEvent) << "the line held";
  EXPECT_EQ(LandRecord(5).Family, KingdomFamily::DERADUR);
  // Both outcomes count as an attack: 1 after the line held, 2 after the land fell.
  EXPECT_EQ(Game().LandAttack, 1);
  // Named from the enemy's side: lose means that the player's line held.
  EXPECT_EQ(Services().mapResults, std::vector<std::string>{"enemy_attack_lose"});

  // With no chance the attack succeeds: land 5 passes to the attacker.
  panel.chance = 0;
  Show(Card("ACT_ENEMY_ATTACK"), &King());
  Answer(1);
  EXPECT_EQ(Actions().SelectedAction, Actions().MapAttackSuccessEvent) << "the land fell";
  EXPECT_EQ(LandRecord(5).Family, KingdomFamily::HIGHCLIFF);
  EXPECT_EQ(Game().LandAttack, 2);
  EXPECT_EQ(Services().mapResults, (std::vector<std::string>{"enemy_attack_lose", "enemy_attack_win"}));
}

// A land whose taking effect is counted, by kingdom.
class TakenLand : public TestLand {
 public:
  std::vector<::KingdomFamily> taken;
  // Only records the kingdom, so a test can tell both that the effect ran and for whom.
  void SetLandTakingEffect(::KingdomFamily k) override { taken.push_back(k); }
};

// The land panel with a selected land.
class SelectingLandPanel : public TestLandPanel {
 public:
  // Null until a test sets it. It is a plain pointer, so the panel does not own the land.
  ILand* selected = nullptr;
  ILand* SelectedLand() const override { return selected; }
};

TEST_F(PopUp, TheLandTakenCardPlaysTheTakingEffectOfThePanelsLand) {
  auto& panel = Tree().Owner().OwnerScene().CreateObject("Panel").AddComponent<SelectingLandPanel>();
  auto& land = Tree().Owner().OwnerScene().CreateObject("Taken land").AddComponent<TakenLand>();
  land.id = 7;
  panel.selected = &land;
  w_.Frames(1);
  Actions().SelectedLand = &land;
  // The same land is selected for this card and the next, so any difference in the effect comes
  // from the card alone.
  Show(MakeCard(ActionType::MAP, "Border", "News", {MakeAnswer("Go", MakeOutcome())}), &King());
  Answer(0);
  Ok();
  EXPECT_TRUE(land.taken.empty()) << "another card takes no land";
  Show(Card("ACT_LAND_TAKEN"), &King());
  ASSERT_EQ(Actions().SelectedAction->ID, 164);
  Ok();
  EXPECT_EQ(land.taken, std::vector<KingdomFamily>{KingdomFamily::DERADUR});
}

// The raid's relation-drop choice, as the loot card answers it.
class TestRelationDropMenu : public eng::Component, public IRelationDropMenu {
 public:
  // Together they tell which way the card answered the menu: saved for watching the advertisement,
  // skipped for doing without.
  int saved = 0, skipped = 0;
  void OnCreate() override { IRelationDropMenu::Register(*this, *this); }
  void OnDestroy() override { IRelationDropMenu::Unregister(this); }
  void OnClickWatchRV() override { ++saved; }
  void OnClickSkipIt() override { ++skipped; }
};

TEST_F(PopUp, TheRaidCardDropsTheRelationByTheRaidsFigure) {
  auto& menu = Tree().Owner().OwnerScene().CreateObject("Menu").AddComponent<TestRelationDropMenu>();
  w_.Frames(1);
  // Gives the selected land an owner whose relation can drop. The relation is read before the
  // cards because the drop is checked against it.
  Own(11, KingdomFamily::HIGHCLIFF);
  const int before = Game().Map->GetKingdomRelation(KingdomFamily::HIGHCLIFF);
  *IRelationDropMenu::RelationDropValueDefault = -7;
  Actions().SelectedLand = &Tile(11);
  // A plain map card runs first with the same land and figure in place, to show that these alone
  // do not bring about a drop.
  Show(MakeCard(ActionType::MAP, "Border", "News", {MakeAnswer("Go", MakeOutcome())}), &King());
  Answer(0);
  Ok();
  EXPECT_EQ(menu.skipped, 0) << "another card leaves the menu alone";
  Show(Card("ACT_RAID_ANGER"), &King());
  ASSERT_EQ(Actions().SelectedAction->ID, 662);
  Answer(1);  // deny everything: no advertisement watched
  EXPECT_EQ(menu.skipped, 1);
  EXPECT_EQ(menu.saved, 0);
  EXPECT_EQ(Services().interstitials, std::vector<std::string>{"relation_drop"});
  EXPECT_EQ(Game().Map->GetKingdomRelation(KingdomFamily::HIGHCLIFF), before - 7)
      << "the raid's figure, not the card's own -3";
}

TEST_F(PopUp, TheMarriageOkCountsTheMarriageAgain) {
  // The counter moves twice on an accepted marriage, once with the answer and once with OK. The
  // refused one further down adds a single count: 2 becomes 3.
  Show(Card("ACT_MARRIAGE"), &MemberRef(5));
  Answer(0);
  EXPECT_EQ(Game().MarriageCount, 1);
  EXPECT_TRUE(MemberRef(5).Partner) << "the result shows the new spouse";
  Ok();
  EXPECT_EQ(Game().MarriageCount, 2);

  // The spouse exists before the card is answered, so the refusal has someone to remove. The
  // family is counted after this call and is therefore one smaller at the end.
  Tree().CreateSpouse(MemberRef(4), -1);
  Show(Card("ACT_MARRIAGE"), &MemberRef(4));
  const std::size_t family = Tree().FamilyList().size();
  Answer(1);  // refused: the spouse leaves
  w_.Seconds(0.2);
  EXPECT_EQ(Tree().FamilyList().size(), family - 1);
  EXPECT_FALSE(MemberRef(4).Partner);
  Ok();
  EXPECT_EQ(Game().MarriageCount, 3);
}

TEST_F(PopUp, QuittingOnAMarriageResultDropsTheSpouseItMade) {
  Show(Card("ACT_MARRIAGE"), &MemberRef(5));
  Answer(0);
  ASSERT_TRUE(MemberRef(5).Partner);
  // The ID is noted first, as the partner is gone after the reload and could not be asked.
  const int spouse = MemberRef(5).Partner->GetID();
  // Stands for quitting with the result still open, before OK has settled the marriage.
  Reload();
  EXPECT_EQ(Saves().GetNodeDataById(spouse), nullptr);
  EXPECT_FALSE(MemberRef(5).Partner);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// After an accepted marriage, quitting on the next marriage card at any point
// of its life keeps every member saved before it; only a spouse that this
// card made and that is still on show goes.
TEST_F(PopUp, QuittingAtAnyPointOfAMarriageCardKeepsEveryEarlierMember) {
  enum class QuitAt { Question, Result, AfterOk };
  for (QuitAt at : {QuitAt::Question, QuitAt::Result, QuitAt::AfterOk}) {
    // Puts the stage's number into each failure message of this pass, as all three run the same
    // checks.
    SCOPED_TRACE(static_cast<int>(at));
    // Each stage starts from a new game; members and marriages of the pass before would spoil the
    // comparison.
    FreshGame();
    Tree().GameStart(true);
    GameStateManager::Instance()->StartGameAfterGenderSelection();
    GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
    w_.Frames(2);
    Show(Card("ACT_MARRIAGE"), &MemberRef(5));
    Answer(0);
    Ok();
    ASSERT_TRUE(MemberRef(5).Partner);
    const int earlierSpouse = MemberRef(5).Partner->GetID();
    // IDs can still be compared after the reload, whatever becomes of the record objects.
    std::set<int> before;
    for (const save::Ptr<NodeData>& record : Records()) before.insert(record->ID);
    // If the earlier spouse were not saved by now, the loop over these IDs could not notice the
    // loss.
    ASSERT_TRUE(before.count(earlierSpouse));

    Show(Card("ACT_MARRIAGE"), &MemberRef(4));
    // Stays -1 when quitting at the question, where the test has no new spouse to follow.
    int newSpouse = -1;
    if (at != QuitAt::Question) {
      Answer(0);
      ASSERT_TRUE(MemberRef(4).Partner);
      newSpouse = MemberRef(4).Partner->GetID();
    }
    if (at == QuitAt::AfterOk) Ok();
    Reload();

    std::set<int> after;
    for (const save::Ptr<NodeData>& record : Records()) after.insert(record->ID);
    for (int id : before) EXPECT_TRUE(after.count(id)) << "member " << id << " was lost at quit";
    EXPECT_TRUE(MemberRef(5).Partner) << "the earlier marriage holds";
    if (at != QuitAt::Question) {
      EXPECT_EQ(after.count(newSpouse), at == QuitAt::AfterOk ? 1u : 0u)
          << "a shown spouse goes at quit, an ended card's spouse stays";
    }
    // The sizes catch what the loop cannot, a member too many. Only quitting after OK may leave
    // one more than before.
    EXPECT_EQ(after.size(), before.size() + (at == QuitAt::AfterOk ? 1u : 0u));
  }
}

// The event mission of a card: started by a yes, postponed by a no.
class TestMissions : public eng::Component, public IMissionActionManager {
 public:
  // One shared record is handed out on every call, so the test can check that the very same
  // mission was postponed.
  save::Ptr<ContainerMissionData> mission = std::make_shared<ContainerMissionData>();
  void OnCreate() override { IMissionActionManager::Register(*this, *this); }
  void OnDestroy() override { IMissionActionManager::Unregister(this); }
  save::Ptr<ContainerMissionData> GetSelectedMission(const eng::Asset&) override { return mission; }
};

TEST_F(PopUp, ARefusedMissionIsPostponedForTwoMinutes) {
  auto& missions = Tree().Owner().OwnerScene().CreateObject("Missions").AddComponent<TestMissions>();
  w_.Frames(1);
  // MakeAnswer leaves an answer not positive by default, and together with IsMission that makes it
  // a refusal.
  auto later = MakeAnswer("Later", MakeOutcome());
  later->IsMission = true;
  Show(MakeCard(ActionType::MISSION, "Requests", "Help?", {later}), &King());
  Answer(0);
  const auto& postponed = *Game().Mission->MissionHolderTimeList;
  ASSERT_EQ(postponed.size(), 1u);
  EXPECT_EQ(postponed[0]->MissionHolder->Mission, missions.mission);
  EXPECT_FLOAT_EQ(postponed[0]->Timer, 120);
  EXPECT_EQ(postponed[0]->MissionHolder->State, MissionState::Locked);
}

TEST_F(PopUp, AdoptedChildrenTakeTheStatsOfTheirAnswer) {
  // Looks up the newest member on each call, so after every adoption it reads the child just added
  // and not the one before.
  const auto stats = [&] { return Saves().GetNodeDataById(Tree().FamilyList().back()->ID)->Character->Stat; };
  Show(Card("ACT_ADOPTION"), &King());
  // Answer 3 gives a child strong in all three stats; answer 0 further down gives one strong in
  // IQ, with influence no higher than 78.
  Answer(3);
  for (int v : {stats()->IQPower, stats()->InfluencePower, stats()->MilitaryPower}) {
    EXPECT_GE(v, 90);
    EXPECT_LE(v, 98);
  }
  Ok();
  Show(Card("ACT_ADOPTION"), &King());
  Answer(0);
  EXPECT_GE(stats()->IQPower, 90);
  EXPECT_LE(stats()->InfluencePower, 78);
  Ok();
  // The card built here does not carry the content's choice of stats, and its child has 40 in
  // each.
  Show(MakeCard(ActionType::ADOPTION, "Orphan", "Take?", {MakeAnswer("Yes", MakeOutcome(), true)}), &King());
  Answer(0);
  EXPECT_EQ(stats()->IQPower, 40);
  EXPECT_EQ(stats()->InfluencePower, 40);
  EXPECT_EQ(stats()->MilitaryPower, 40);
}

TEST_F(PopUp, ARulersDeathWithNoAdultLeftEndsTheReign) {
  // The new child is left out of the list of the dead below, so one member besides the king is
  // still alive.
  AddChild(MemberRef(3), 5);
  for (int id : {2, 3, 4, 5, 6}) MemberRef(id).IsDead = true;
  auto fatal = MakeOutcome("The king falls.");
  // The king dies through the result of the answer, when every adult who could follow him is
  // already dead.
  fatal->IsKingDead = true;
  Show(MakeCard(ActionType::SPECIAL, "Battle", "Ride?", {MakeAnswer("Ride", fatal)}), &King());
  Answer(0);
  EXPECT_EQ(State(), GameStates::LEVEL_FAIL) << "a child lives, but no adult";
}

TEST_F(PopUp, ACardWithNothingToShowIsSkipped) {
  // Queued and not shown directly, so that the card goes through the engine, which has to end the
  // sequence it began.
  Actions().ActionQueueTree.push(
      TreeQueueContainer(MakeCard(ActionType::SPECIAL, "Empty", "Nothing"), &King(), nullptr));
  w_.Frames(1);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "has neither answers nor its own result and is skipped"));
  EXPECT_FALSE(*PopUpManager::IsTransactionActive);
  // Long enough for a card to open after the camera flight, so a late pop-up would be seen. Game
  // time must still run, as there is no OK to start it again.
  w_.Seconds(1);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(TimeManager::RegisteredInstance()->IsTimePlaying);
}

}  // namespace
}  // namespace card_test
