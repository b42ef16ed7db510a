// The camera rig as the running court moves it: focus moves that are not a
// card's give the camera back when they arrive and open nothing; the king's
// focus and the adopted heir's node reach the rig.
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
