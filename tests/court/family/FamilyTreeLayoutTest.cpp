/*
 * Checks how the family tree is laid out, placed in the scene and joined by lines. Adding a child
 * lays the tree out again, so the cases read the results straight after AddChild. A node's X is
 * its layout coordinate, counted from zero at the left edge, while its transform holds the placed
 * position relative to the founder. Centring a couple happens in a later frame, so that case runs
 * a few frames before reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "court/family/LineGenerator.h"
#include "engine/render/LineRenderer.h"
#include "tests/court/family/DynastyFixture.h"

namespace dynasty_test {
namespace {

class TreeLayout : public DynastyTest {
 protected:
  // Distance between the centres of two neighbouring siblings: the gap between them plus one node
  // size, half a node on either side.
  float Step() { return static_cast<float>(Tree()._nodeSize) + Tree()._siblingDistance; }
  // Smallest centre distance between the facing edges of two neighbouring branches, measured like
  // the sibling step.
  float MinTreeGap() { return Tree()._treeDistance + static_cast<float>(Tree()._nodeSize); }
  // The founder's blood children, in order.
  std::vector<Node*> ChildrenOf(int id) {
    std::vector<Node*> out;
    for (const auto& c : NodeOf(id)->Children) out.push_back(c.Get());
    return out;
  }
  void LayOut() { Tree().CalculateNodePositions(Tree().FamilyList().front().Get()); }
};

TEST_F(TreeLayout, TheSceneSetsTheDesignersDistances) {
  EXPECT_EQ(Tree()._nodeSize, 20);
  EXPECT_GT(Tree()._siblingDistance, 0);
  EXPECT_GT(Tree()._treeDistance, 0);
  EXPECT_GT(Tree().NodeHeight(), 0);
}

TEST_F(TreeLayout, AFounderSitsAboveTheMiddleOfItsChildren) {
  Tree().GameStart(true);
  const std::vector<Node*> kids = ChildrenOf(1);
  ASSERT_EQ(kids.size(), 3u);
  // With a sibling step S the children stand at 0, S and 2S, which puts the founder at S.
  EXPECT_FLOAT_EQ(NodeOf(1)->X, (kids.front()->X + kids.back()->X) / 2);
  EXPECT_FLOAT_EQ(kids[1]->X - kids[0]->X, Step());
  EXPECT_FLOAT_EQ(kids[2]->X - kids[1]->X, Step());
  // Placed: the founder at width 0, each generation one generation distance deeper.
  EXPECT_FLOAT_EQ(NodeOf(1)->GetTransform().Position().x, 0);
  // Placing subtracts the founder's X: the first child goes from 0 to -S and the founder to 0.
  EXPECT_FLOAT_EQ(kids[0]->GetTransform().Position().x, kids[0]->X - NodeOf(1)->X);
  EXPECT_FLOAT_EQ(kids[0]->GetTransform().Position().z, -Tree().NodeHeight());
  EXPECT_FLOAT_EQ(NodeOf(1)->Width, kids.back()->X);
  EXPECT_EQ(NodeOf(1)->Height, 1);
}

TEST_F(TreeLayout, CousinsThatWouldOverlapArePushedApartAndNothingIsLeftOfZero) {
  Tree().GameStart(true);
  const std::vector<Node*> kids = ChildrenOf(1);
  // Three grandchildren under each of the first two children.
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) AddChild(*kids[static_cast<std::size_t>(k)]->GetComponent<Character>());
  const std::vector<Node*> left = ChildrenOf(kids[0]->ID), right = ChildrenOf(kids[1]->ID);
  ASSERT_EQ(left.size(), 3u);
  ASSERT_EQ(right.size(), 3u);
  // Without a push the two parents stand one step S apart, and each centres three children from S
  // left to S right of itself. The right branch would then begin S to the left of where the left
  // one ends, so it has to move by S plus the required gap.
  EXPECT_FLOAT_EQ(right.front()->X - left.back()->X, MinTreeGap())
      << "pushed apart by exactly the missing distance";
  EXPECT_FLOAT_EQ(left[1]->X - left[0]->X, Step());
  EXPECT_FLOAT_EQ(kids[1]->X, (right.front()->X + right.back()->X) / 2);

  // No two neighbours on one level come closer than a sibling step, and no
  // final position lies left of zero.
  std::map<int, std::vector<float>> levels;
  for (const auto& ref : Tree().FamilyList()) {
    // Spouses are skipped because their place comes from the offset to their partner, not from the
    // layout's X.
    if (ref->GetComponent<Character>()->IsPartner) continue;
    EXPECT_GE(ref->X, 0) << ref->ID;
    levels[ref->Z].push_back(ref->X);
  }
  for (auto& [level, xs] : levels) {
    // The family list is not in left-to-right order, so the values are sorted before neighbours
    // are compared. The small tolerance absorbs float rounding.
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], Step() - 1e-4f) << level;
  }
}

TEST_F(TreeLayout, AWideBranchLeftOfItsParentIsBroughtBackRightOfZero) {
  Tree().GameStart(true);
  // Five grandchildren under the second child would start a sibling step left
  // of zero: their parent sits one step right of the first child, above their middle.
  Node* second = ChildrenOf(1)[1];
  for (int i = 0; i < 5; ++i) AddChild(*second->GetComponent<Character>());
  float leftmost = 1e9f;
  for (const auto& ref : Tree().FamilyList())
    if (!ref->GetComponent<Character>()->IsPartner) leftmost = std::min(leftmost, ref->X);
  EXPECT_FLOAT_EQ(leftmost, 0);
  // With a step S the second child stands at S and its five children would run from -S to 3S.
  // Moving the tree by S makes that 0 to 4S and takes the first child from 0 to S.
  EXPECT_FLOAT_EQ(ChildrenOf(second->ID).front()->X, 0);
  EXPECT_FLOAT_EQ(ChildrenOf(1).front()->X, Step()) << "the whole tree moved by the missing step";
}

TEST_F(TreeLayout, EveryParentIsJoinedToEachChildByACurve) {
  Tree().GameStart(true);
  LineGenerator& lines = *LineGenerator::RegisteredInstance();
  ASSERT_EQ(lines.LineObjects().size(), 3u) << "the founder's three children; spouses have no lines";
  const std::vector<Node*> kids = ChildrenOf(1);
  const eng::Vec3 from = NodeOf(1)->GetTransform().Position();
  for (std::size_t i = 0; i < 3; ++i) {
    const auto* line = lines.LineObjects()[i]->GetComponent<eng::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->PositionCount(), 50);
    for (const eng::Vec3& p : line->Positions()) EXPECT_FLOAT_EQ(p.y, 0.01f);
    const eng::Vec3 to = kids[i]->GetTransform().Position();
    EXPECT_FLOAT_EQ(line->GetPosition(0).x, from.x);
    EXPECT_FLOAT_EQ(line->GetPosition(0).z, from.z);
    EXPECT_FLOAT_EQ(line->GetPosition(49).x, to.x);
    EXPECT_FLOAT_EQ(line->GetPosition(49).z, to.z);
    // Halfway the curve crosses sideways: the middle lies between both ends.
    const eng::Vec3 mid =
        LineGenerator::CalculateBezierPoint(0.5f, from, {from.x, from.y, to.z}, {to.x, to.y, from.z}, to);
    EXPECT_NEAR(mid.x, (from.x + to.x) / 2, 1e-4);
    EXPECT_FLOAT_EQ(line->startWidth, 0.5f);
    EXPECT_EQ(line->sortingOrder, -21);
  }
  // A new layout clears the old lines first.
  AddChild(MemberRef(3));
  w_.Frames(1);
  // Three old lines and one for the new child. Had the old ones stayed, there would be seven.
  EXPECT_EQ(lines.LineObjects().size(), 4u);
  EXPECT_EQ(lines.GetTransform().ChildCount(), 4);
}

TEST_F(TreeLayout, OneFrameAfterPlacingACoupleIsCentredOnItsPoint) {
  Node* founder = Tree().CreateNode(true, 0);
  ASSERT_NE(founder, nullptr);
  Character& ruler = *founder->GetComponent<Character>();
  Character* consort = Tree().CreateSpouse(ruler, 1);
  ASSERT_NE(consort, nullptr);
  EXPECT_FLOAT_EQ(founder->GetTransform().Position().x, 0);
  EXPECT_TRUE(LineGenerator::RegisteredInstance()->LineObjects().empty());
  w_.Frames(3);
  const float half = Tree().SpouseDistance.x / 2;
  // The consort is placed at the full spouse distance from the founder, so moving the founder left
  // by half of it leaves the two at -half and +half.
  EXPECT_FLOAT_EQ(founder->GetTransform().Position().x, -half);
  EXPECT_FLOAT_EQ(consort->GetTransform().Position().x, half);
  EXPECT_TRUE(ruler._marriageSpriteObject->ActiveSelf());
  EXPECT_FALSE(consort->_marriageSpriteObject->ActiveSelf()) << "the sign belongs to the blood member";

  // Two layouts in one frame still move the couple once.
  Tree().CalculateNodePositions(founder);
  Tree().CalculateNodePositions(founder);
  w_.Frames(3);
  // If each layout moved the couple, the founder would end further left than half the distance.
  EXPECT_FLOAT_EQ(founder->GetTransform().Position().x, -half);
}

}  // namespace
}  // namespace dynasty_test
