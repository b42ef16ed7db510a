/*
 * These tests send pointer presses and releases through the input feed and check when a tap on a
 * family member opens its character card. A press marks the tap as begun and a release over the
 * same member opens the card; releasing elsewhere or leaving the family view cancels it. The
 * screen points come from the main camera, so the setup brings the game into the family view
 * first.
 */
#include <gtest/gtest.h>

#include "core/state/GameStateManager.h"
#include "court/family/CharacterCanvasHandler.h"
#include "court/family/CharacterClickBehaviour.h"
#include "court/family/GenderSelectionManager.h"
#include "engine/audio/AudioLog.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "tests/court/family/DynastyFixture.h"

namespace dynasty_test {
namespace {

class MemberTap : public DynastyTest {
 protected:
  // The order matters: members must exist before the family view starts, the gender choice must be
  // closed, and the frames let the camera settle before screen points are computed.
  void SetUp() override {
    DynastyTest::SetUp();
    Tree().GameStart(true);
    GameStateManager::Instance()->StartGameAfterGenderSelection();
    // The first-run choice of king or queen was made.
    GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
    w_.Frames(3);
  }
  // Aims at the centre of the member's collider, because that is the shape a tap has to hit. The
  // point is valid only for the current camera and tree position.
  eng::Vec2 ScreenPointOf(int id) {
    const eng::Vec3 s =
        eng::Camera::Main()->WorldToScreenPoint(MemberRef(id).GetComponent<eng::Collider>()->Shape().center);
    return {s.x, s.y};
  }
  // The feed is read during a frame, so one frame must run before the press has an effect; Release
  // works the same way.
  void Press(eng::Vec2 p) {
    w_.Device().Feed().PointerDown(p);
    w_.Frames(1);
  }
  void Release(eng::Vec2 p) {
    w_.Device().Feed().PointerUp(p);
    w_.Frames(1);
  }
  CharacterCanvasHandler& Card() { return *CharacterCanvasHandler::RegisteredInstance(); }
  int Clicks() { return w_.Audio().Count("Play", "Click"); }
};

TEST_F(MemberTap, ATapOnAMemberOpensItsCard) {
  const eng::Vec2 p = ScreenPointOf(3);
  Press(p);
  // The flag is shared by the whole class, so one member's tap in progress is visible to the
  // others.
  EXPECT_TRUE(*CharacterClickBehaviour::IsCharacterClicking);
  EXPECT_EQ(Clicks(), 1);
  // The body shrinks over time, so the test waits before measuring 0.9 and waits again after the
  // release for 1.0.
  w_.Seconds(0.2);
  EXPECT_NEAR(MemberRef(3).GetTransform().Find("Body")->LocalScale().x, 0.9f, 1e-4) << "pressed in";
  Release(p);
  EXPECT_FALSE(*CharacterClickBehaviour::IsCharacterClicking);
  ASSERT_TRUE(Card().IsShown());
  EXPECT_EQ(Card().SelectedCharacter(), &MemberRef(3));
  EXPECT_EQ(Card()._nameText->Text(), MemberRef(3).Name);
  EXPECT_EQ(Card()._ageText->Text(), "24");
  w_.Seconds(0.2);
  EXPECT_NEAR(MemberRef(3).GetTransform().Find("Body")->LocalScale().x, 1.0f, 1e-4);

  // A second member tapped while the card is open changes nothing.
  Press(ScreenPointOf(1));
  Release(ScreenPointOf(1));
  EXPECT_EQ(Card().SelectedCharacter(), &MemberRef(3));
  Card().CloseCanvas();
  EXPECT_FALSE(Card().IsShown());
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(MemberTap, ReleasingOverAnotherMemberOpensNothing) {
  // The press belongs to member 1 and the release lands on 3, so neither gets a complete tap, yet
  // the shared flag must still be cleared.
  Press(ScreenPointOf(1));
  Release(ScreenPointOf(3));
  EXPECT_FALSE(Card().IsShown());
  EXPECT_FALSE(*CharacterClickBehaviour::IsCharacterClicking);
}

TEST_F(MemberTap, LeavingTheFamilyViewDuringATapOpensNothing) {
  const eng::Vec2 p = ScreenPointOf(1);
  Press(p);
  ASSERT_TRUE(*CharacterClickBehaviour::IsCharacterClicking);
  // The view changes between press and release. A flag left set here would block later taps, which
  // is why the test taps again at the end.
  GameStateManager::Instance()->ChangeState(GameStates::MAP_VIEW);
  Release(p);
  EXPECT_FALSE(*CharacterClickBehaviour::IsCharacterClicking);
  EXPECT_FALSE(Card().IsShown());
  // Back in the family view the same member opens its card.
  GameStateManager::Instance()->ChangeState(GameStates::TREE_VIEW);
  Press(p);
  Release(p);
  EXPECT_EQ(Card().SelectedCharacter(), &MemberRef(1));
}

}  // namespace
}  // namespace dynasty_test
