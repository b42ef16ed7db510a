#pragma once
// The live family tree: every member's node in the order added and by ID,
// the creation of members (a new dynasty, spouses, children, adopted heirs)
// and their rebuilding from the save, the family queries of the decision
// engine and the other subsystems, the tidy-tree layout with its lines, the
// tree's place in and out of the family view, and the fake land owners of
// the landlord pool.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "core/neighbours/SceneHook.h"

#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"
#include "core/state/GameStateFactory.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ObjectTemplate.h"

class Character;
class Node;

class FamilyTreeManager : public Singleton<FamilyTreeManager> {
 public:
  static inline eng::ProcessStatic<eng::Event<>> OnForceKingUIOpened{};
  static inline eng::ProcessStatic<eng::Event<>> OnForceKingUIClosed{};
  static inline eng::ProcessStatic<eng::Event<>> OnFamilyTreeUpdated{};

  static constexpr int kInitialPortraitCount = 6;
  static constexpr int kPortraitChoices = 9;
  static constexpr int kMaxChildrenBeforeNextParent = 3;

  eng::AssetRef<eng::ObjectTemplate> _nodePrefab;
  eng::AssetRef<eng::ObjectTemplate> _nodePrefabFake;
  eng::Ref<eng::Transform> _fakeParent;
  int _nodeSize = 20;
  float _siblingDistance = 0;
  float _treeDistance = 0;
  float _nodeHeight = 0;
  eng::Vec3 SpouseDistance{11, 0, 0};
  eng::Vec3 _passivePosition{0, -1000, 0};
  eng::Vec3 _activePosition{0, 0, 0};
  int BirthEventCounter = 0;
  int BirthEventLimit = 5;
  std::vector<int> _initialIconIndexList;

  // Moves the camera onto a member (the adopted heir); unset skips the step.
  SceneHook<void(Node&)> FocusOnNode{"FamilyTreeManager.FocusOnNode"};

  const std::list<eng::Ref<Node>>& FamilyList() const { return _familyList; }
  const std::map<save::Ptr<NodeData>, eng::Ref<Character>>& FakeNodeDict() const { return _fakeNodeDict; }
  const std::vector<eng::Ref<Character>>& FakeNodeList() const { return _fakeNodeList; }
  float NodeHeight() const { return _nodeHeight; }

  // Rebuilds the tree from the save (or opens the gender choice for a new
  // game) and, one frame later, builds the landlord pool.
  void OnStart() override;
  void OnDestroy() override;

  // ---- creation ----
  // The first ruler of the chosen sex, its spouse, three children of 24, 22
  // and 20, the eldest married; then the layout.
  void GameStart(bool isMale);
  Node* CreateNode(bool isMale, int iconIndex);
  Character* CreateSpouse(Character& partner, int iconIndex);
  // A child from the values of `data` under the member with ID data.Parent;
  // the saved record keeps the attributes of `data`.
  Node* CreateChild(const save::Ptr<NodeData>& data, bool isInitial);
  // An adopted heir: as CreateChild, but under a parent of the tree's choice.
  Node* CreateRVChild(const save::Ptr<NodeData>& data, bool isInitial);
  void CreateRandomChild();
  void SetSpouse();

  // ---- maintenance ----
  void LoadNode(const save::Ptr<NodeData>& data);
  void SetParent(Node& node, const NodeData& nodeData);
  void SetChildren(Node& node, const NodeData& data);
  std::vector<Node*> GetNodeListFromIntList(const std::vector<std::int32_t>& ids) const;
  void RemoveFromFamilyList(Node& node);
  void CreateLandOwnerList();
  void CreateFakeNode(const save::Ptr<NodeData>& data);
  // Called one frame after a member's death with its record: a dead ruler
  // loses the crown and a successor is asked for (at once in the family
  // view, by the map's prompt in the map view, else when the family view is
  // next entered).
  void CheckKingDead(const save::Ptr<NodeData>& deadNode);

  // ---- deaths, succession and pruning ----
  // The reigning record becomes the landlord of the main land and of the
  // capital when the player owns it (whichever non-null record is passed).
  void SetLandLord(const save::Ptr<NodeData>& selectedNode);
  // 0.1 s after the map view is entered: SetLandLord with the ruler's record.
  void OnMapState();
  void RaiseForceKingUIClosed();
  // 0 for a missing node, -1 for the ruler or the ruler's spouse or a branch
  // holding them, else the node and its descendants (spouses not counted).
  int CalculateSubtreeSize(Node* rootNode) const;
  // The node and every node below it, depth first, parents before children.
  void GetEntireSubtree(Node* rootNode, std::vector<Node*>& subtreeNodes) const;
  // The yearly death card (before the members age): one living member past
  // its death age, drawn at random, gets its death card queued.
  void OnNewYear();

  // ---- queries ----
  Node* GetNodeFromId(int id) const;
  save::Ptr<NodeData> GetKingNodeData() const;
  Character* GetKingCharacter() const;
  Character* GetSingleCharacter() const;
  int GetFamilyAliveCount() const;
  bool IsAllDead() const;
  float GetMalePercent() const;
  Character* GetRandomAdult() const;
  Character* GetLowestIncomeChar() const;
  std::vector<Character*> GetLowestActionCountCharacters() const;
  int GetHeight() const;

  // ---- view ----
  // The tree at its family-view place in TREE_VIEW, out of sight otherwise.
  void OnStateChange(GameStates state);

  // ---- layout ----
  void CalculateNodePositions(Node* rootNode);

 private:
  // A new object from the template under `parent`; null (logged) without a
  // template or when the template lacks the member's components.
  Node* MakeMember(const eng::AssetRef<eng::ObjectTemplate>& tpl, eng::Transform* parent);
  // The person values of a record onto the member and its node, without binding the record.
  void CopyFromRecord(Character& character, const NodeData& data);
  // A child made from the values of `data`: under the member data.Parent, or
  // for an adopted heir under a parent of the tree's choice (and the camera
  // goes to it). The saved record keeps the attributes of `data`.
  Node* AddChildFromValues(const save::Ptr<NodeData>& data, bool isInitial, bool adoptedHeir);
  void AddToFamilyList(Node& node, bool overrideID);
  void SaveNode(Node& selectedNode, const save::Ptr<NodeData>& selectedNodeData);
  void InitializeCharacterFromData(Character& character, const save::Ptr<NodeData>& data);
  void SetRandomNodeData(Character& selectedCharacter, bool isMale, int iconIndex);
  void SetNodeName(Character& selectedCharacter, int iconIndex);
  std::string GetRandomName(bool nodeIsMale) const;
  void SetRandomParent(Node& node);
  void LayOutFromFirst();
  save::Ptr<NodeData> RecordOf(const Node& node) const;
  std::vector<Character*> LivingMembers() const;
  int RandomTitle(bool isMale) const;
  // The pruning card once the family has grown large: a distant branch of 5
  // to 8 members is offered for cutting and the threshold rises by 15.
  void FamilyCutAction();
  Character* GetRemovedCharacter() const;

  void InitializeNodes(Node& node, int depth);
  void CalculateInitialXPosition(Node& node);
  void CheckForConflicts(Node& node);
  void CheckAllChildrenOnScreen(Node& node);
  void CalculateFinalPositions(Node& node, float modSum);
  void GetLeftContour(const Node& node, float modSum, std::map<int, float>& values) const;
  void GetRightContour(const Node& node, float modSum, std::map<int, float>& values) const;
  // Per level of the subtree, the smallest (left) or largest x with the modifiers above it.
  void GetContour(const Node& node, float modSum, std::map<int, float>& values, bool left) const;
  void SetNodePositions();
  void SetLines();

  std::list<eng::Ref<Node>> _familyList;
  std::map<int, eng::Ref<Node>> _nodeLookupById;
  std::map<save::Ptr<NodeData>, eng::Ref<Character>> _fakeNodeDict;
  std::vector<eng::Ref<Character>> _fakeNodeList;
  bool _subscribedToYears = false;
};
