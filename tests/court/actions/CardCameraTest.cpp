// The camera rig as the running court moves it, and the card's own entry:
// focus moves that are not a card's give the camera back when they arrive
// and open nothing; the king's focus and the adopted heir's node reach the
// rig; an opened card grows in and its answers pop.
#include <gtest/gtest.h>

#include "presentation/camera/CameraManager.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

class CardCamera : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    Actions()._timeCounter = -1000;
  }
  eng::Vec3 Rig() { return CameraManager::Instance()->CameraParentController->GetTransform().Position(); }
};

TEST_F(CardCamera, AFocusOutsideACardGivesTheCameraBackOnArrivalAndOpensNothing) {
  Character& member = King();
  CameraManager::Instance()->RaiseCameraFocusBehaviour(member.GetTransform());
  EXPECT_FALSE(*CameraManager::CanCameraMove) << "locked while the rig flies";
  w_.Seconds(0.32);
  EXPECT_NEAR(Rig().x, member.GetTransform().Position().x, 1e-3f);
  EXPECT_TRUE(*CameraManager::CanCameraMove) << "the arrival releases camera input";
  w_.Seconds(1);
  EXPECT_FALSE(Actions().IsPopUpOpen()) << "no card waited for this move";
}

TEST_F(CardCamera, TheKingsFocusMovesTheRigOntoTheRuler) {
  const eng::Vec3 king = King().GetTransform().Position();
  CameraManager::Instance()->CameraParentController->GetTransform().SetPosition({40, 0, 40});
  CameraManager::Instance()->FocusOnKing();
  w_.Seconds(0.32);
  EXPECT_NEAR(Rig().x, king.x, 1e-3f);
  EXPECT_NEAR(Rig().z, king.z, 1e-3f);
  EXPECT_TRUE(*CameraManager::CanCameraMove) << "a plain move never locks the camera";
}

TEST_F(CardCamera, TheAdoptedHeirsNodeDrawsTheRig) {
  ASSERT_TRUE(Tree().FocusOnNode) << "the game scene fills the family tree's focus";
  Node* heir = Tree().CreateRVChild(ChildValues(MemberRef(1), "Ysolde", false, 2), false);
  ASSERT_NE(heir, nullptr);
  w_.Seconds(0.32);
  EXPECT_NEAR(Rig().x, heir->GetTransform().Position().x, 1e-3f);
}

}  // namespace
}  // namespace card_test

namespace card_test {
namespace {

TEST_F(CardCamera, AnOpenedCardGrowsInAndItsAnswersPopOneAfterAnother) {
  Show(Card("ACT_HARVEST"), &King());
  eng::Transform& card = Actions()._actionPopUpObject->GetTransform();
  ASSERT_TRUE(Actions().IsPopUpOpen());
  EXPECT_FLOAT_EQ(card.LocalScale().x, 0) << "a few frames at nothing first";
  w_.Seconds(0.45);
  EXPECT_NEAR(card.LocalScale().x, 1, 1e-3f);
  std::vector<eng::Transform*> answers = Actions()._optionParent->Children();
  ASSERT_GE(answers.size(), 2u);
  // The first answer pops 0.4 s after opening, the second 0.05 s later, each to 1.1 and back.
  w_.Seconds(0.05);
  EXPECT_GT(answers[0]->LocalScale().x, 1.01f);
  EXPECT_LT(answers[1]->LocalScale().x, answers[0]->LocalScale().x);
  w_.Seconds(0.5);
  EXPECT_NEAR(answers[0]->LocalScale().x, 1, 1e-3f);
  EXPECT_NEAR(answers[1]->LocalScale().x, 1, 1e-3f);
}

}  // namespace
}  // namespace card_test
