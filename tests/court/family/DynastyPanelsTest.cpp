/*
 * Drives the choice of ruler, the member's detail card, the portrait button and the emoji through
 * the built court scene, partly by real presses and partly by direct calls to the handlers.
 * GenderChoice starts before a dynasty exists and follows the delayed founding. DetailCard founds
 * a dynasty and enters the family view in SetUp, so members can be tapped at once. Much of what is
 * checked depends on elapsed time, so the pauses between steps are part of each case.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include "engine/physics/Collider.h"

#include <set>
#include <string>

#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/MinisterData.h"
#include "core/time/TimeManager.h"
#include "court/family/CharacterCanvasHandler.h"
#include "court/family/CharacterClickBehaviour.h"
#include "court/family/CharacterEmojiHandler.h"
#include "court/family/CharacterImageClickHandler.h"
#include "court/family/GenderSelectionHandler.h"
#include "court/jobs/JobManager.h"
#include "court/portraits/IconGenerator.h"
#include "court/scene/BuildPortraitButton.h"
#include "engine/audio/AudioLog.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/court/scene/CourtPanelsRig.h"

namespace court_panels_test {
namespace {

// Looks up the panel and its buttons by scene path on each call, so the helpers reach the current
// objects after a reload too.
class GenderChoice : public CourtPanelsTest {
 protected:
  eng::Button* Button(const char* name) {
    return w_.Find<eng::Button>(std::string("GenderSelectionCanvas/GenderSelectionPanel/") + name);
  }
  GenderSelectionHandler& Handler() {
    return *w_.Find<GenderSelectionHandler>("GenderSelectionCanvas/GenderSelectionPanel");
  }
  GameStates State() { return GameStateManager::Instance()->GetCurrentGameState(); }
};

TEST_F(GenderChoice, ANewGameWaitsForTheChoiceAndContinueFoundsOneDynastyInTheFamilyView) {
  eng::SceneObject& canvas = *w_.Find("GenderSelectionCanvas");
  ASSERT_TRUE(canvas.ActiveSelf());
  EXPECT_EQ(State(), GameStates::MAIN_MENU);
  // Continue before a choice does nothing.
  EXPECT_FALSE(eng::testing::UiActions::CanReach(*Button("ContinueButton")));
  // The direct call goes past the unreachable button and tests the handler's own guard. One second
  // is longer than the founding delay, so a dynasty started by mistake would show up in the
  // records.
  Handler().OnConfirmButtonPressed();
  w_.Seconds(1);
  EXPECT_TRUE(Records().empty());

  Press(Button("QueenButton"));
  EXPECT_TRUE(Handler()._femaleSelectionImageObject->ActiveSelf());
  EXPECT_FALSE(Handler()._maleSelectionImageObject->ActiveSelf());
  Press(Button("KingButton"));
  EXPECT_TRUE(Handler()._maleSelectionImageObject->ActiveSelf());
  EXPECT_FALSE(Handler()._femaleSelectionImageObject->ActiveSelf());

  Press(Button("ContinueButton"));
  // A second quick press cannot reach the button any more.
  EXPECT_FALSE(eng::testing::UiActions::CanReach(*Button("ContinueButton")));
  // The press itself has used 0.2 s of the delay. The next 0.2 s brings the total to 0.4 s, by
  // which time the dynasty must exist.
  EXPECT_TRUE(Records().empty()) << "0.2 s after the press";
  w_.Seconds(0.2);
  EXPECT_TRUE(Game().Family->IsKingMale);
  EXPECT_EQ(events_.sent, (std::vector<std::string>{"GenderSelection"}));
  EXPECT_EQ(Records().size(), 6u);
  EXPECT_TRUE(MemberRef(1).IsMale);
  EXPECT_EQ(State(), GameStates::TREE_VIEW);
  EXPECT_FALSE(canvas.ActiveSelf());
  // Another second gives a second founding time to appear; the count must stay at six.
  w_.Seconds(1);
  EXPECT_EQ(Records().size(), 6u);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();

  // A save with a family never asks again.
  ReloadGame();
  // The canvas is looked up again because the reference above belongs to the scene before the
  // reload.
  EXPECT_FALSE(w_.Find("GenderSelectionCanvas")->ActiveSelf());
  EXPECT_EQ(State(), GameStates::TREE_VIEW);
}

// Tries both ways to found twice during the delay: choosing again to reopen the button, and
// calling the handler directly. Six records, six family members and one sent event together show
// that the founding ran once.
TEST_F(GenderChoice, ANewChoiceWhileTheFirstContinueWaitsFoundsNoSecondDynasty) {
  Press(Button("KingButton"));
  Press(Button("ContinueButton"));
  w_.Seconds(0.1);
  // Within the delay: a new choice leaves continue shut, and a direct second confirm is ignored.
  Press(Button("QueenButton"));
  EXPECT_FALSE(eng::testing::UiActions::CanReach(*Button("ContinueButton")));
  Handler().OnConfirmButtonPressed();
  w_.Seconds(1);
  EXPECT_EQ(Records().size(), 6u);
  EXPECT_EQ(Tree().FamilyList().size(), 6u);
  EXPECT_EQ(events_.sent, (std::vector<std::string>{"GenderSelection"}));
  // King was chosen when continue was pressed and queen during the wait. The handler reads the
  // choice when the delay ends, so the dynasty gets a queen.
  EXPECT_FALSE(Game().Family->IsKingMale) << "the choice standing when the delay ends";
  EXPECT_EQ(State(), GameStates::TREE_VIEW);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// The dynasty is founded before the switch to the family view, because the cases address members
// by ID and expect time to be running there.
class DetailCard : public CourtPanelsTest {
 protected:
  void SetUp() override {
    CourtPanelsTest::SetUp();
    FoundDynasty(false);  // a queen and her king consort
    To(GameStates::TREE_VIEW);
  }
  CharacterCanvasHandler& Card() { return Court().family.characterCanvas; }
  // Clicks a member through the input feed: the centre of its collider is projected to a screen
  // point, which must lie in the camera's view. Press and release are fed in separate frames so
  // that the game sees both. A failed assertion here ends only this helper, not the calling test.
  void Tap(int id) {
    auto* click = MemberRef(id).GetComponent<CharacterClickBehaviour>();
    ASSERT_NE(click, nullptr);
    const eng::Vec3 s =
        eng::Camera::Main()->WorldToScreenPoint(MemberRef(id).GetComponent<eng::Collider>()->Shape().center);
    w_.Device().Feed().PointerDown({s.x, s.y});
    w_.Frames(1);
    w_.Device().Feed().PointerUp({s.x, s.y});
    w_.Frames(1);
  }
  bool TimePlays() { return TimeManager::RegisteredInstance()->IsTimePlaying; }
};

TEST_F(DetailCard, TappingAMemberShowsItsCardAndStopsTimeUntilItIsClosed) {
  ASSERT_TRUE(TimePlays());
  Character& youngest = MemberRef(6);
  // Set before the tap because the card fills its texts on opening. One negative and one positive
  // figure cover both colours: -4 gives a red "$-4/s" and 7 a green "7/s" without the dollar sign.
  youngest.GetNodeData()->Resource->IncomePerSeconds = -4;
  youngest.GetNodeData()->Resource->PopulationPerSeconds = 7;
  Tap(6);
  ASSERT_TRUE(Card().IsShown());
  EXPECT_FALSE(TimePlays());
  EXPECT_EQ(Card().SelectedCharacter(), &youngest);
  EXPECT_EQ(Card()._nameText->Text(), youngest.Name);
  EXPECT_EQ(Card()._ageText->Text(), std::to_string(youngest.Age));
  EXPECT_EQ(Card()._iqPowerText->Text(), std::to_string(youngest.IQPower));
  EXPECT_EQ(Card()._iqPowerTextShadow->Text(), std::to_string(youngest.IQPower));
  EXPECT_EQ(Card()._incomePerSec->Text(), "<color=#CD3B39>$-4/s</color>");
  EXPECT_EQ(Card()._populationPerSecText->Text(), "<color=#36AE33>7/s</color>");
  EXPECT_EQ(Card()._jobText->Text(), "<color=#CD3B39>-</color>") << "no job";
  EXPECT_EQ(Card()._iconImage->GetSprite(), youngest.GetIcon());
  EXPECT_EQ(Card()._iconBGImage->GetColor(), youngest.GetBGColor());

  // Opening an open card changes nothing; closing it in the family view lets time run.
  Card().ActivateCanvas(MemberRef(3));
  EXPECT_EQ(Card().SelectedCharacter(), &youngest);
  Press(w_.Find<eng::Button>("CharacterCanvas/Card/Close"));
  EXPECT_FALSE(Card().IsShown());
  EXPECT_TRUE(TimePlays());

  // A boost raises the attribute within 0..100 and shows it.
  Card().ActivateCanvas(youngest);
  // Brings the attribute to exactly 90 whatever its starting value: from 55 the change is 35. The
  // boost of 30 would then reach 120 and is cut to 100.
  youngest.ChangeIQPower(90 - youngest.IQPower);
  Card().OnAttributeIQBoostSuccessful(30);
  EXPECT_EQ(youngest.IQPower, 100);
  EXPECT_EQ(Card()._iqPowerText->Text(), "100");
}

TEST_F(DetailCard, TheJobLineNamesTheCrownTheJobOrThePost) {
  // Each call must close the card again, since an open card ignores the next activation and the
  // following ID would read the previous member's job line.
  const auto job = [&](int id) {
    Card().ActivateCanvas(MemberRef(id));
    const std::string text = Card()._jobText->Text();
    Card().CloseCanvas();
    return text;
  };
  EXPECT_EQ(job(1), "<color=#36AE33>Queen</color>") << "the ruler";
  EXPECT_EQ(job(2), "<color=#36AE33>King</color>") << "the ruler's husband";
  MemberRef(5).SetJob(save::New<Job>("Royal Steward", 4, 0, "", 1));
  EXPECT_EQ(job(5), "<color=#36AE33>" + JobManager::RegisteredInstance()->GetJobTitle(MemberRef(5).GetJob()) +
                        "</color>");
  // The minister slot receives the member's own record, not a copy, and the job carries the post's
  // title, which the card shows as it stands.
  Game().Minister->Economy = MemberRef(3).GetNodeData();
  MemberRef(3).SetJob(save::New<Job>("Economy Minister", 0, 0, "", 0));
  EXPECT_EQ(job(3), "<color=#36AE33>Economy Minister</color>") << "a post holder's job names the post";
}

TEST_F(DetailCard, AnEnemyKingsCardShowsTheRecordWithNewFiguresAtEveryOpening) {
  // This king is a bare record with no member in the tree. The card shortens "Gorvan the Grim" to
  // its first word and leaves the age empty although the record says 58.
  auto king = std::make_shared<CharacterData>(
      "Gorvan the Grim", "", true, IconGenerator::ENEMY_KING_ICON_INDEX, 58, true, false, false, 0, 6);
  std::set<std::string> incomes;
  for (int i = 0; i < 12; ++i) {
    Card().ActivateCanvas(king);
    EXPECT_EQ(Card()._nameText->Text(), "Gorvan");
    EXPECT_EQ(Card()._ageText->Text(), "");
    EXPECT_EQ(Card()._jobText->Text(), "<color=#36AE33>King</color>");
    EXPECT_EQ(Card()._iconImage->GetSprite(), IconGenerator::RegisteredInstance()->EnemyKing->OldSprite);
    EXPECT_EQ(Card()._iconBGImage->GetColor(), CharacterCanvasHandler::kEnemyKingBGColor);
    for (eng::TextLabel* label : {Card()._incomePerSec.Get(), Card()._populationPerSecText.Get()}) {
      const std::string text = label->Text();
      // Cuts the number out of the coloured text. In "<color=#36AE33>$17/s</color>" the position
      // after the first '>' holds '$', which is skipped, and stoi stops at the slash, giving 17.
      // The population text has no dollar sign and is read from that position directly.
      const auto at = text.find('>') + 1;
      const int value = std::stoi(text.substr(text[at] == '$' ? at + 1 : at));
      EXPECT_GE(value, 10);
      EXPECT_LE(value, 24);
    }
    incomes.insert(Card()._incomePerSec->Text());
    Card().CloseCanvas();
  }
  // The set drops duplicates, so a single entry after twelve openings would mean that the figure
  // was drawn once and kept.
  EXPECT_GT(incomes.size(), 1u) << "drawn anew at each opening";
  // An empty record must leave the card closed.
  Card().ActivateCanvas(save::Ptr<CharacterData>{});
  EXPECT_FALSE(Card().IsShown());
}

TEST_F(DetailCard, APortraitButtonShowsThePersonAndOpensItsCardOnRelease) {
  eng::SceneObject& canvas = *w_.Find("CharacterSelectionCanvas");
  eng::SceneObject& portrait = eng::Instantiate(*PortraitButtonTemplate(), &canvas.GetTransform());
  auto& button = *portrait.GetComponent<CharacterImageClickHandler>();
  w_.Frames(1);
  EXPECT_EQ(portrait.GetTransform().LocalScale(), (eng::Vec3{0.6f, 0.6f, 0.6f}));
  button.DisplayCharacter(&MemberRef(1));
  EXPECT_EQ(button._nameText->Text(), MemberRef(1).Name);
  EXPECT_EQ(button._nameTextShadow->Text(), MemberRef(1).Name);
  EXPECT_EQ(button._ageText->Text(), "46");
  EXPECT_EQ(button._bgSpriteRenderer->GetColor(), CharacterImageClickHandler::kFemaleColor);
  Press(&button);
  w_.Seconds(0.2);
  // Read again after the press and a short wait: whatever the press does to the scale, the button
  // must end at its resting size.
  EXPECT_EQ(portrait.GetTransform().LocalScale(), (eng::Vec3{0.6f, 0.6f, 0.6f}));
  EXPECT_TRUE(Card().IsShown());
  EXPECT_EQ(Card().SelectedCharacter(), &MemberRef(1));
  EXPECT_EQ(w_.Audio().Count("Play", "Click"), 1);
  Card().CloseCanvas();

  auto king = std::make_shared<CharacterData>(
      "Gorvan the Grim", "", true, IconGenerator::ENEMY_KING_ICON_INDEX, 58, true, false, false, 0, 6);
  button.DisplayCharacter(king);
  // Showing a bare record clears the member shown before, so the button no longer points at the
  // ruler.
  EXPECT_EQ(button.SelectedCharacter(), nullptr);
  EXPECT_EQ(button._nameText->Text(), "Gorvan");
  EXPECT_EQ(button._characterIcon->GetSprite(), IconGenerator::RegisteredInstance()->EnemyKing->OldSprite);
  EXPECT_EQ(button._bgSpriteRenderer->GetColor(), CharacterImageClickHandler::kMaleColor);
  // The cast makes this a call with a null member. The button ignores it and keeps the king's
  // record.
  button.DisplayCharacter(static_cast<Character*>(nullptr));
  EXPECT_EQ(button.SelectedData(), king) << "nothing for none";
}

// Follows one emoji over time. It grows by 0.5 within 0.2 s, stays fully opaque, then fades and is
// hidden. The checks after the restart fall at 0.2, 1.4, 1.6 and 1.8 s from the second call, so
// the fade must begin between 1.4 and 1.6 s and be over by 1.8 s.
TEST_F(DetailCard, AnEmojiPopsUpOverTheMemberFadesAndHides) {
  auto& emoji = *MemberRef(3).GetComponent<CharacterEmojiHandler>();
  eng::SpriteRenderer& renderer = *emoji._emojiImage;
  EXPECT_FALSE(renderer.Enabled());
  const eng::Vec3 rest = renderer.GetTransform().LocalScale();
  // Without a sprite nothing starts, so the renderer stays off until the real call below.
  emoji.ShowEmoji(nullptr);
  EXPECT_FALSE(emoji.IsPlaying());

  const auto smile = std::make_shared<eng::Sprite>("Emoji/Smile");
  emoji.ShowEmoji(smile);
  w_.Seconds(0.1);
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_EQ(renderer.sprite, smile);
  EXPECT_GT(renderer.GetTransform().LocalScale().x, rest.x);
  w_.Seconds(0.1);
  EXPECT_NEAR(renderer.GetTransform().LocalScale().x, rest.x + 0.5f, 0.05f);
  // A new emoji starts over from the scale it finds.
  const float midway = renderer.GetTransform().LocalScale().x;
  emoji.ShowEmoji(smile);
  w_.Seconds(0.2);
  // The growth is measured from the scale at the restart, not from the resting one. With a resting
  // scale of 1 the first run ends near 1.5 and the second near 2.
  EXPECT_NEAR(renderer.GetTransform().LocalScale().x, midway + 0.5f, 0.05f);
  w_.Seconds(1.2);
  EXPECT_EQ(renderer.GetColor().a, 1.0f) << "shown 1.5 s in all";
  w_.Seconds(0.2);
  EXPECT_LT(renderer.GetColor().a, 1.0f) << "fading";
  EXPECT_TRUE(renderer.Enabled());
  w_.Seconds(0.2);
  EXPECT_FALSE(renderer.Enabled());
  EXPECT_FALSE(emoji.IsPlaying());
}

}  // namespace
}  // namespace court_panels_test
