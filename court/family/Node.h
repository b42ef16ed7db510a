#pragma once
// The layout record of one member's object on the family tree: generation,
// place among siblings, the layout's working values and the blood links.
// Spouses take no part in the layout (no parent, no children).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class Node : public eng::Component {
 public:
  // Raised after the node was moved to its laid-out place.
  eng::Event<> OnPositionSet;

  int AnchorLayer = 0;
  int ChildIndex = 0;
  int ID = 0;
  float X = 0;
  int Z = 0;
  float Mod = 0;
  float Width = 0;
  int Height = 0;
  eng::Ref<Node> Parent;
  std::vector<eng::Ref<Node>> Children;

  bool IsLeaf() const { return Children.empty(); }
  // Without a parent a node is both leftmost and rightmost.
  bool IsLeftMost() const;
  bool IsRightMost() const;
  Node* GetPreviousSibling() const;
  Node* GetNextSibling() const;
  // The parent's first child (possibly this node); null without a parent.
  Node* GetLeftMostSibling() const;
  Node* GetLeftMostChild() const;
  Node* GetRightMostChild() const;

  void AssignChild(Node& childNode) { Children.emplace_back(childNode); }
  void AssignParent(Node* parentNode) { Parent = parentNode; }
  // Drops children whose objects were destroyed, scanning from the end.
  void RemoveNullChildren();

  // World position (X - initialX, current height, -AnchorLayer x the tree's
  // generation distance), then OnPositionSet.
  void SetPosition(float initialX);
  // One line from this member to each child still in the tree, in child order.
  void SetLines();
  void SetLineObject(eng::Vec3 startPosition, eng::Vec3 endPosition);

 private:
  int IndexInParent() const;
};
