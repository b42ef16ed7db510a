/*
 * These tests follow a cabinet post through its three states, Locked, Empty and Assigned, and
 * check what its holder adds to the realm. The saved minister data decides the state: an unlock
 * flag opens the post and a family record fills it. Tests either press the real buttons or write
 * the save directly and then enter a view, restart the manager or reload so that the posts catch
 * up. Appointing and dismissing also touch the member's job, its income, the counters and the
 * events sent, so these are checked together.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/neighbours/IMinisterTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/MinisterData.h"
#include "core/time/TimeManager.h"
#include "court/family/CharacterTitleHandler.h"
#include "court/ministers/Minister.h"
#include "court/ministers/MinisterManager.h"
#include "court/selection/CharacterDataHandler.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/court/scene/CourtPanelsRig.h"

namespace court_panels_test {
namespace {

class Cabinet : public CourtPanelsTest {
 protected:
  void SetUp() override {
    CourtPanelsTest::SetUp();
    FoundDynasty(true);
    // A ratio of 1 leaves the additions unscaled, so the expected values come from the attributes
    // alone.
    Game().BalanceRatio = 1;
  }
  MinisterManager& Manager() { return Court().cabinet.manager; }
  MinisterData& Saved() { return *Game().Minister; }
  // Changes the saved record of the member directly, so a test can set exact attributes.
  CharacterStat& Stat(int id) { return *MemberRef(id).GetNodeData()->Character->Stat; }
  std::string Label(Minister& post, const char* path) {
    auto* label = w_.Find<eng::TextLabel>(post.Owner(), path);
    // A missing label gives a readable text with its path, so the comparison fails with a useful
    // message instead of a null access.
    return label ? label->Text() : "<no label " + std::string(path) + ">";
  }
  // The row of the member on the open selection panel.
  eng::Button* RowOf(int id) {
    // Rows exist only while the selection panel lists them. A member without a row gives null, so
    // a test must press only rows it expects to find.
    for (auto* row : w_.FindAll<CharacterDataHandler>(false))
      if (row->GetCharacter() == &MemberRef(id)) return row->CharacterButton.Get();
    return nullptr;
  }
  std::vector<int> RowIds() {
    std::vector<int> ids;
    for (auto* row : w_.FindAll<CharacterDataHandler>(false))
      if (row->GetCharacter()) ids.push_back(row->GetCharacter()->GetID());
    return ids;
  }
};

TEST_F(Cabinet, ANewGameHasFiveLockedPostsWhoseTextNamesTheNextPrestigeOrThePopulation) {
  // The order of this list has to match the list of limits further down, because both are walked
  // with one index.
  std::vector<Minister*> posts = {&Court().cabinet.economy, &Court().cabinet.military,
                                  &Court().cabinet.interior, &Court().cabinet.diplomacy,
                                  &Court().cabinet.religion};
  for (Minister* post : posts) {
    // States are compared by address: a post holds its own Locked, Empty and Assigned objects.
    EXPECT_EQ(post->GetState(), &post->Locked()) << post->MinisterTitleName();
    EXPECT_FALSE(post->IsUnassigned());
    EXPECT_EQ(post->LockedDescriptionText()->Text(), "Reach <color=orange>Prestige 2</color> to unlock");
  }
  // A locked post is not a vacancy, so five locked posts must not make the manager report one.
  EXPECT_FALSE(Manager().CheckUnassignedMinister());

  *GlobalVariables::PrestigeLevel = 2;
  const char* const limits[] = {"50K", "250K", "5K", "1M", "5M"};
  for (std::size_t i = 0; i < posts.size(); ++i) {
    // The text is set again by hand because the prestige level was changed directly. At the
    // required level the text moves on to the population limit, which differs from post to post.
    posts[i]->SetLockText();
    EXPECT_EQ(posts[i]->LockedDescriptionText()->Text(),
              std::string("Reach <color=green>") + limits[i] +
                  "</color><color=orange> Population</color> to unlock");
  }
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();

  // A post without its lock label reports it and changes nothing.
  Court().cabinet.religion._lockedDescriptionText = nullptr;
  Court().cabinet.religion.SetLockText();
  // The first count shows one error in all, the second that this error names the post. The fault
  // check above must come before it, since the error is caused on purpose.
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 1);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "ReligionMinister"), 1);
}

TEST_F(Cabinet, WhatTheHoldersAddFollowsTheirAttributesAndTheBalanceRatio) {
  // The holders are written straight into the save, without an appointment, because the additions
  // are worked out from the saved records.
  Saved().Economy = MemberRef(3).GetNodeData();
  Saved().Diplomacy = MemberRef(5).GetNodeData();
  Saved().Military = MemberRef(6).GetNodeData();
  Stat(3).IQPower = 40;
  Stat(5).InfluencePower = 33;
  Stat(5).MilitaryPower = 51;
  Stat(6).MilitaryPower = 51;
  // With 40 IQPower the economy post gives 30, three quarters of it. Three quarters of 51 is
  // 38.25, and the military post gives 38.
  EXPECT_EQ(Manager().GetEconomyMinisterIncomeAddition(), 30);
  EXPECT_EQ(Manager().GetDiplomacyMinisterPopulationAddition(), 25);
  EXPECT_EQ(Manager().GetDiplomacyMinisterIncomeAddition(), 16);
  EXPECT_EQ(Manager().GetMilitaryMinisterPopulationAddition(), 38);
  EXPECT_EQ(Manager().GetInteriorMinisterPopulationAddition(), 0) << "vacant";
  EXPECT_EQ(Manager().GetInteriorMinisterHappinessAddition(), 0) << "vacant";
  Game().BalanceRatio = 1.125f;
  // 30 times 1.125 is 33.75, and the expected result is 33: the fraction is dropped, not rounded.
  EXPECT_EQ(Manager().GetEconomyMinisterIncomeAddition(), 33);

  Saved().Interior = MemberRef(4).GetNodeData();
  Saved().Religion = MemberRef(4).GetNodeData();
  // The values stand on both sides of a step: 33 gives 2, 34 and 66 give 3, and 67 gives 4. Member
  // 4 holds both posts, so the total is twice one post's value, and the other three posts add no
  // happiness.
  for (const auto& [influence, happiness] : {std::pair{33, 2}, {34, 3}, {66, 3}, {67, 4}}) {
    Stat(4).InfluencePower = influence;
    EXPECT_EQ(Manager().GetInteriorMinisterHappinessAddition(), happiness) << influence;
    EXPECT_EQ(Manager().GetReligionMinisterHappinessAddition(), happiness) << influence;
    EXPECT_EQ(Manager().GetHappinessAddition(), 2 * happiness);
  }
}

TEST_F(Cabinet, APlayerAppointsAMemberFromTheSelectionPanelAndDismissesIt) {
  // The flag must be set before the view is entered, so that the post shows its Empty face with
  // the appoint button.
  Saved().IsEconomyUnlocked = true;
  // A source placed on the member records the addition it is given, which shows the income
  // reaching the holder and leaving again.
  auto& income = MemberRef(3).Owner().AddComponent<IncomeSource>();
  Stat(3).IQPower = 40;
  To(GameStates::ADMINISTRATIVE_VIEW);
  EconomyMinister& post = Court().cabinet.economy;
  ASSERT_EQ(post.GetState(), &post.Empty());
  EXPECT_TRUE(Manager().CheckUnassignedMinister());

  Press(w_.Find<eng::Button>(post.Owner(), "Empty/AppointButton"));
  auto& panel = Court().selection;
  ASSERT_TRUE(panel.IsOpen());
  EXPECT_EQ(panel._titleText->Text(), "Choose a minister");
  EXPECT_EQ(RowIds(), (std::vector<int>{2, 3, 4, 5, 6})) << "everyone but the king";

  int added = 0;
  // The event belongs to the class and would outlive this test, while the handler captures a local
  // counter. It is therefore removed again before the dismissal.
  const auto sub = Minister::OnMinisterAdded->Add([&] { ++added; });
  Press(RowOf(3));
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(post.GetState(), &post.Assigned());
  // The save must point to the family's record itself. With a copy, later changes to the member
  // would not reach the post.
  EXPECT_EQ(Saved().Economy, Saves().GetNodeDataById(3)) << "the family's own record";
  EXPECT_EQ(Game().MinisterAssigned, 1);
  EXPECT_EQ(events_.sent, (std::vector<std::string>{"Ministers Economy"}));
  // 40 IQPower gives 30, the same figure that the label shows as +30/s.
  EXPECT_EQ(income.addition, 30);
  EXPECT_EQ(MemberRef(3).GetJob()->JobTitle, "Economy Minister");
  EXPECT_EQ(Label(post, "Assigned/Name"), MemberRef(3).Name);
  EXPECT_EQ(Label(post, "Assigned/Addition"), "Income : <color=green>+30/s</color>");
  // The event is raised a frame after the appointment, so the counter is read only once frames
  // have run.
  w_.Frames(2);
  EXPECT_EQ(added, 1) << "one frame after the appointment";
  Minister::OnMinisterAdded->Remove(sub);

  // The Assigned face's dismiss button asks first.
  Press(w_.Find<eng::Button>(post.Owner(), "Assigned/FireButton"));
  eng::SceneObject& question = Court().cabinet.firePanel;
  // The dismiss button opens a question and changes nothing yet; the post is emptied by the second
  // button.
  ASSERT_TRUE(question.ActiveSelf());
  EXPECT_EQ(post.FireMinisterDescription->Text(), "Are you sure about firing Economy Minister?");
  Press(post.FireMinisterButton.Get());
  EXPECT_FALSE(question.ActiveSelf());
  EXPECT_EQ(post.GetState(), &post.Empty());
  EXPECT_EQ(Saved().Economy, nullptr);
  EXPECT_EQ(Game().MinisterFired, 1);
  // Dismissal has to undo what the appointment did: the addition, the job and the minister icon
  // all go.
  EXPECT_EQ(income.addition, 0);
  EXPECT_EQ(MemberRef(3).GetJob(), nullptr);
  EXPECT_FALSE(MemberRef(3)._characterTitleHandler->_ministerIcon->Enabled());
  EXPECT_EQ(post.SelectedCharacter.Get(), &MemberRef(3)) << "the former holder stays on the post";

  // Vacating the empty post again counts nothing and sends nothing.
  post.RemoveMinister();
  EXPECT_EQ(Game().MinisterFired, 1);
  // Two events in all, one from the appointment and one from the dismissal, with the same text.
  // The second removal added none.
  EXPECT_EQ(events_.sent, (std::vector<std::string>{"Ministers Economy", "Ministers Economy"}));
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(Cabinet, TheSelectionListForAPostLeavesOutTheKingHoldersTheDeadAndTheYoung) {
  Saved().IsInteriorUnlocked = true;
  Saved().Economy = MemberRef(3).GetNodeData();
  // This death goes through OnDead, so the list is built after the game has handled it.
  MemberRef(5).OnDead();
  // The ages 3, 9 and 15 lie on both sides of the age limit: the first two are left out and the
  // third is listed.
  Node& baby = AddChild(MemberRef(4), 3);
  Node& child = AddChild(MemberRef(4), 9);
  Node& teenager = AddChild(MemberRef(4), 15);
  // The panel is opened first and filled second, then a frame runs before the rows are read.
  Court().selection.ActivateSelection();
  Court().selection.CreateFamilyListForMinister();
  w_.Frames(1);
  // Of the first six, 1 is king, 3 holds a post and 5 is dead, which leaves 2, 4, 6 and the
  // teenager.
  EXPECT_EQ(RowIds(), (std::vector<int>{2, 4, 6, teenager.ID}));
  (void)baby;
  (void)child;
}

TEST_F(Cabinet, AHolderWhoDiedWhileThePostWasNotShownLeavesItAtTheNextLoad) {
  Saved().IsEconomyUnlocked = true;
  Saved().Economy = MemberRef(3).GetNodeData();
  // The flag is written into the record without OnDead, so nothing reacts to the death until the
  // game is loaded.
  MemberRef(3).GetNodeData()->Character->IsDead = true;
  ReloadGame();
  // Fetched after the reload, because a reference taken before it would lead to the old world.
  EconomyMinister& post = Court().cabinet.economy;
  EXPECT_EQ(post.GetState(), &post.Empty());
  EXPECT_EQ(Saved().Economy, nullptr);
  // Emptying the post at load takes the same path as a dismissal: it counts one firing and sends
  // one event.
  EXPECT_EQ(Game().MinisterFired, 1) << "counted as one firing";
  EXPECT_EQ(events_.sent, (std::vector<std::string>{"Ministers Economy"}));
}

TEST_F(Cabinet, ACrownedOrDeadMinisterLeavesAVacancyNoticeThatLeadsToTheCabinet) {
  Saved().IsEconomyUnlocked = true;
  Saved().IsMilitaryUnlocked = true;
  Saved().Economy = MemberRef(3).GetNodeData();
  Saved().Military = MemberRef(5).GetNodeData();
  // The holders were written into the save directly, so the manager has to start again before the
  // posts show them as Assigned.
  Manager().OnStart();
  To(GameStates::TREE_VIEW);
  ASSERT_EQ(Court().cabinet.economy.GetState(), &Court().cabinet.economy.Assigned());

  // Crowning empties the post at once, while the notice follows after a short delay. The test
  // therefore looks at the notice before and after waiting 0.15 seconds.
  MemberRef(3).SetKing(true);
  EXPECT_EQ(Saved().Economy, nullptr) << "a king holds no post";
  EXPECT_EQ(Court().cabinet.economy.GetState(), &Court().cabinet.economy.Empty());
  eng::SceneObject& notice = Court().cabinet.deadNotice;
  EXPECT_FALSE(notice.ActiveSelf()) << "0.1 s later";
  w_.Seconds(0.15);
  ASSERT_TRUE(notice.ActiveSelf());
  EXPECT_EQ(Manager()._ministerDeadText->Text(), "Economy Minister is vacant! The post awaits a new holder.");
  // The notice stops the calendar and counts as an open popup, so play does not go on behind it.
  EXPECT_FALSE(TimeManager::RegisteredInstance()->IsTimePlaying);
  EXPECT_TRUE(PopUpManager::RegisteredInstance()->IsPopUpActive());
  Press(w_.Find<eng::Button>(notice, "Notice/OkButton"));
  EXPECT_FALSE(notice.ActiveSelf());
  EXPECT_EQ(GameStateManager::Instance()->GetCurrentGameState(), GameStates::ADMINISTRATIVE_VIEW);

  // A holder's death: the notice at once, the post at its next refresh.
  To(GameStates::TREE_VIEW);
  // The game is back in the family view, where the post is not shown, so the dead holder stays in
  // the save until the cabinet opens.
  MemberRef(5).OnDead();
  w_.Seconds(0.15);
  EXPECT_EQ(Manager()._ministerDeadText->Text(), "Military Minister is Dead! The post awaits a new holder.");
  EXPECT_EQ(Saved().Military, MemberRef(5).GetNodeData());
  Press(w_.Find<eng::Button>(notice, "Notice/OkButton"));
  // Pressing OK leads to the cabinet, and the frames let the post refresh, find its holder dead
  // and become Empty.
  w_.Frames(2);
  EXPECT_EQ(Saved().Military, nullptr);
  EXPECT_EQ(Court().cabinet.military.GetState(), &Court().cabinet.military.Empty());
}

TEST_F(Cabinet, TheUnlockNoticeStopsTimeAndItsButtonOpensTheCabinetWhoseBackButtonReturns) {
  To(GameStates::TREE_VIEW);
  // The notice is raised directly and no post is unlocked here, so its text depends on the name
  // passed in alone.
  Manager().ActivateMinisterUnlockCanvas("Interior");
  eng::SceneObject& notice = Court().cabinet.unlockNotice;
  ASSERT_TRUE(notice.ActiveSelf());
  EXPECT_EQ(Manager()._ministerUnlockText->Text(),
            "Interior Minister post is open! Appoint one of your family to it.");
  EXPECT_FALSE(TimeManager::RegisteredInstance()->IsTimePlaying);
  Press(w_.Find<eng::Button>(notice, "Notice/OkButton"));
  EXPECT_EQ(GameStateManager::Instance()->GetCurrentGameState(), GameStates::ADMINISTRATIVE_VIEW);

  auto* back = w_.Find<eng::Button>("AdministrativeViewCanvas/CabinetPanel/CloseButton");
  // The back button is locked during the minister tutorial so that the player cannot leave
  // halfway. The end event must free it again, or the press below would do nothing.
  IMinisterTutorialManager::OnMinisterTutorialStart->Raise();
  EXPECT_FALSE(back->Interactable());
  IMinisterTutorialManager::OnMinisterTutorialEnd->Raise();
  Press(back);
  // The cabinet was entered from the family view, and that is where the back button leads.
  EXPECT_EQ(GameStateManager::Instance()->GetCurrentGameState(), GameStates::TREE_VIEW);
}

}  // namespace
}  // namespace court_panels_test
