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

inline void RegisterGameScene(eng::testing::TestWorld& w, GameScene& g) {
  w.Engine().Scenes().Register(
      "GameScene",
      [&g](eng::Scene& scene) {
        CoreObjects core = BuildCoreObjects(scene);
        PresentationObjects view = BuildPresentationObjects(scene, core);
        g.court.emplace(BuildCourtObjects(scene, core, view));
      },
      1);
}

class DynastyTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(); }

  // Loads the game scene and runs its start steps.
  void Boot() {
    g_.court.reset();
    RegisterGameScene(w_, g_);
    w_.Engine().Scenes().LoadScene("GameScene");
    w_.Frames(2);
  }
  // Quits (the save is written) and loads the game again on the same folder.
  void Reload() {
    w_.Restart(60);
    Boot();
  }
  // Quits and starts a new game on the same folder (the saves are deleted).
  void FreshGame() {
    w_.Restart();
    for (const auto& e : std::filesystem::directory_iterator(w_.DataDir()))
      if (e.path().extension() == ".yarv") std::filesystem::remove(e.path());
    Boot();
  }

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
  Character& MemberRef(int id) {
    Character* c = Member(id);
    EXPECT_NE(c, nullptr) << "no member " << id;
    return *c;
  }

  // The values a birth card hands on for a child of `parent`.
  save::Ptr<NodeData> ChildValues(Character& parent, const std::string& name = "Wren", bool isMale = true,
                                  int age = 1) {
    Node& p = *parent._node.Get();
    return NodeData::CreateUnassigned(name, parent.Surname, isMale, 0, age, false, false, false, 1, 0,
                                      p.AnchorLayer + 1, static_cast<int>(p.Children.size()), p.ID, {},
                                      static_cast<int>(Tree().FamilyList().size()));
  }
  Node& AddChild(Character& parent, int age = 1) {
    Node* n = Tree().CreateChild(ChildValues(parent, "Wren", true, age), false);
    EXPECT_NE(n, nullptr);
    return *n;
  }

  int Faults() { return w_.Logs().Count(eng::LogLevel::Error) + w_.Logs().Count(eng::LogLevel::Exception); }

  eng::testing::TestWorld w_;
  GameScene g_;
};

}  // namespace dynasty_test
