/*
 * Answers sibling and child questions for the tree layout and turns the computed X and layer into
 * a scene position. Sibling order is the order of the parent's Children, and IndexInParent is the
 * base for stepping left or right. Positions must be set before lines are drawn.
 */
#include "court/family/Node.h"

#include "court/family/FamilyTreeManager.h"
#include "court/family/LineGenerator.h"
#include "engine/scene/Transform.h"

int Node::IndexInParent() const {
  const Node* parent = Parent.Get();
  if (!parent) return -1;
  for (std::size_t i = 0; i < parent->Children.size(); ++i)
    if (parent->Children[i].Get() == this) return static_cast<int>(i);
  return -1;
}

// A node without a parent counts as both leftmost and rightmost.
bool Node::IsLeftMost() const {
  const Node* parent = Parent.Get();
  if (!parent) return true;
  return !parent->Children.empty() && parent->Children.front().Get() == this;
}

bool Node::IsRightMost() const {
  const Node* parent = Parent.Get();
  if (!parent) return true;
  return !parent->Children.empty() && parent->Children.back().Get() == this;
}

Node* Node::GetPreviousSibling() const {
  const int i = IndexInParent();
  // An index above 0 proves that the parent exists, so it can be used unchecked.
  return i > 0 ? Parent->Children[static_cast<std::size_t>(i - 1)].Get() : nullptr;
}

Node* Node::GetNextSibling() const {
  const int i = IndexInParent();
  if (i < 0 || i + 1 >= static_cast<int>(Parent->Children.size())) return nullptr;
  return Parent->Children[static_cast<std::size_t>(i + 1)].Get();
}

// For a first child this is the node itself; without a parent it is null.
Node* Node::GetLeftMostSibling() const {
  const Node* parent = Parent.Get();
  if (!parent || parent->Children.empty()) return nullptr;
  return parent->Children.front().Get();
}

Node* Node::GetLeftMostChild() const {
  return Children.empty() ? nullptr : Children.front().Get();
}

Node* Node::GetRightMostChild() const {
  return Children.empty() ? nullptr : Children.back().Get();
}

void Node::RemoveNullChildren() {
  // Walks backwards so that an erase shifts only entries already checked.
  for (std::size_t i = Children.size(); i-- > 0;)
    if (!Children[i]) Children.erase(Children.begin() + static_cast<long>(i));
}

void Node::SetPosition(float initialX) {
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  const float nodeHeight = tree ? tree->NodeHeight() : 0.0f;
  eng::Transform& t = GetTransform();
  // With X 30, initialX 10, layer 2 and a node height of 15, the node lands at x 20, z -30. Its
  // height y is kept.
  t.SetPosition(eng::Vec3{X - initialX, t.Position().y, -static_cast<float>(AnchorLayer) * nodeHeight});
  OnPositionSet.Raise();
}

void Node::SetLines() {
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (!tree) return;
  for (const eng::Ref<Node>& child : Children) {
    Node* c = child.Get();
    // Children the tree no longer knows by ID get no line, even while the link to them remains.
    if (!c || !tree->GetNodeFromId(c->ID)) continue;
    SetLineObject(GetTransform().Position(), c->GetTransform().Position());
  }
}

void Node::SetLineObject(eng::Vec3 startPosition, eng::Vec3 endPosition) {
  if (LineGenerator* lines = LineGenerator::RegisteredInstance())
    lines->CreateLine(startPosition, endPosition);
}
