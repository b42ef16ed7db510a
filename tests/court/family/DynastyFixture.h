#pragma once
// The game scene as the program builds it, loaded through the scene manager,
// with helpers to reach the dynasty: members by ID, a new dynasty, children
// and spouses made the way the cards make them.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/scene/BuildCoreObjects.h"
#include "core/state/GlobalVariables.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/Node.h"
#include "court/scene/BuildCourtObjects.h"
#include "engine/testing/TestWorld.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace dynasty_test {

struct GameScene {
  std::optional<CourtObjects> court;
};

void RegisterGameScene(eng::testing::TestWorld& w, GameScene& g);

class DynastyTest : public ::testing::Test {
 protected:
  DynastyTest();
  ~DynastyTest() override;
  void SetUp() override;

  // Loads the game scene and runs its start steps.
  void Boot();
  // Quits (the save is written) and loads the game again on the same folder.
  void Reload();
  // Quits and starts a new game on the same folder (the saves are deleted).
  void FreshGame();

  FamilyTreeManager& Tree() { return *FamilyTreeManager::RegisteredInstance(); }
  FamilyTreeSaveLoad& Saves() { return *FamilyTreeSaveLoad::RegisteredInstance(); }
  CourtObjects& Court() { return *g_.court; }
  GameData& Game() { return *GlobalVariables::GameData.Get(); }
  std::vector<save::Ptr<NodeData>>& Records() { return *Game().Family->Nodes; }

  Node* NodeOf(int id) { return Tree().GetNodeFromId(id); }
  Character* Member(int id) {
    Node* n = NodeOf(id);
    return n ? n->GetComponent<Character>() : nullptr;
  }
  Character& MemberRef(int id);

  // The values a birth card hands on for a child of `parent`.
  save::Ptr<NodeData> ChildValues(Character& parent, const std::string& name = "Wren", bool isMale = true,
                                  int age = 1);
  Node& AddChild(Character& parent, int age = 1);

  int Faults();

  eng::testing::TestWorld w_;
  GameScene g_;
};

}  // namespace dynasty_test
