// The tidy-tree layout of FamilyTreeManager: preliminary positions with
// modifiers, children before parents; subtrees pushed apart where their
// contours come too close; the whole tree kept right of zero; modifiers summed
// into final positions; then every member is moved to its place and the
// lines are drawn.
#include <algorithm>
#include <map>

#include "core/save/NodeData.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/Node.h"

void FamilyTreeManager::CalculateNodePositions(Node* rootNode) {
  if (!rootNode) return;
  InitializeNodes(*rootNode, 0);
  CalculateInitialXPosition(*rootNode);
  CheckAllChildrenOnScreen(*rootNode);
  CalculateFinalPositions(*rootNode, 0);
  SetNodePositions();
  SetLines();
}

void FamilyTreeManager::InitializeNodes(Node& node, int depth) {
  node.X = -1;
  node.Z = depth;
  node.Mod = 0;
  for (const eng::Ref<Node>& child : node.Children)
    if (Node* c = child.Get()) InitializeNodes(*c, depth + 1);
}

void FamilyTreeManager::CalculateInitialXPosition(Node& node) {
  for (const eng::Ref<Node>& child : node.Children)
    if (Node* c = child.Get()) CalculateInitialXPosition(*c);

  const float s = static_cast<float>(_nodeSize) + _siblingDistance;
  const Node* previous = node.GetPreviousSibling();
  const float afterPrevious = previous ? previous->X + s : s;
  const bool leftMost = node.IsLeftMost();
  const Node* first = node.GetLeftMostChild();
  const Node* last = node.GetRightMostChild();
  if (!first || !last) {
    node.X = leftMost ? 0 : afterPrevious;
  } else {
    const float centre = first == last ? first->X : (first->X + last->X) / 2;
    if (leftMost) {
      node.X = centre;
    } else {
      node.X = afterPrevious;
      node.Mod = node.X - centre;
    }
  }
  if (!node.Children.empty() && !leftMost) CheckForConflicts(node);
}

void FamilyTreeManager::CheckForConflicts(Node& node) {
  const float minDistance = _treeDistance + static_cast<float>(_nodeSize);
  float shift = 0;
  std::map<int, float> nodeContour;
  GetLeftContour(node, 0, nodeContour);
  if (nodeContour.empty()) return;
  for (Node* sibling = node.GetLeftMostSibling(); sibling && sibling != &node;
       sibling = sibling->GetNextSibling()) {
    std::map<int, float> siblingContour;
    GetRightContour(*sibling, 0, siblingContour);
    if (siblingContour.empty()) continue;
    const int deepest = std::min(siblingContour.rbegin()->first, nodeContour.rbegin()->first);
    for (int level = node.Z + 1; level <= deepest; ++level) {
      const auto a = nodeContour.find(level);
      const auto b = siblingContour.find(level);
      if (a == nodeContour.end() || b == siblingContour.end()) continue;
      const float distance = a->second - b->second;
      if (shift + distance < minDistance) shift = minDistance - distance;
    }
  }
  if (shift > 0) {
    node.X += shift;
    node.Mod += shift;
  }
}

void FamilyTreeManager::CheckAllChildrenOnScreen(Node& node) {
  std::map<int, float> contour;
  GetLeftContour(node, 0, contour);
  float shift = 0;
  for (const auto& [level, value] : contour)
    if (value + shift < 0) shift = -value;
  if (shift > 0) {
    node.X += shift;
    node.Mod += shift;
  }
}

void FamilyTreeManager::CalculateFinalPositions(Node& node, float modSum) {
  node.X += modSum;
  for (const eng::Ref<Node>& child : node.Children)
    if (Node* c = child.Get()) CalculateFinalPositions(*c, modSum + node.Mod);
  bool hasChild = false;
  for (const eng::Ref<Node>& child : node.Children) {
    const Node* c = child.Get();
    if (!c) continue;
    node.Width = hasChild ? std::max(node.Width, c->Width) : c->Width;
    node.Height = hasChild ? std::max(node.Height, c->Height) : c->Height;
    hasChild = true;
  }
  if (!hasChild) {
    node.Width = node.X;
    node.Height = node.Z;
  }
}

void FamilyTreeManager::GetLeftContour(const Node& node, float modSum, std::map<int, float>& values) const {
  GetContour(node, modSum, values, true);
}

void FamilyTreeManager::GetRightContour(const Node& node, float modSum, std::map<int, float>& values) const {
  GetContour(node, modSum, values, false);
}

void FamilyTreeManager::GetContour(const Node& node, float modSum, std::map<int, float>& values,
                                   bool left) const {
  const float x = node.X + modSum;
  const auto [it, added] = values.emplace(node.Z, x);
  if (!added) it->second = left ? std::min(it->second, x) : std::max(it->second, x);
  for (const eng::Ref<Node>& child : node.Children)
    if (const Node* c = child.Get()) GetContour(*c, modSum + node.Mod, values, left);
}

void FamilyTreeManager::SetNodePositions() {
  if (_familyList.empty()) return;
  const Node* first = _familyList.front().Get();
  const float initialX = first ? first->X : 0;
  for (const eng::Ref<Node>& ref : _familyList) {
    Node* node = ref.Get();
    if (!node) continue;
    const save::Ptr<NodeData> record = RecordOf(*node);
    const bool marriedIn = record && record->Character ? record->Character->IsPartner
                                                       : node->GetComponent<Character>()->IsPartner;
    if (!marriedIn) node->SetPosition(initialX);
  }
}

void FamilyTreeManager::SetLines() {
  for (const eng::Ref<Node>& ref : _familyList)
    if (Node* node = ref.Get()) node->SetLines();
}
