/*
 * Builds the game scene inside a test world and boots, reloads or restarts it for the dynasty
 * tests. Boot registers a builder that fills the shared GameScene holder and then loads the scene
 * by name. Reload and FreshGame restart the world first and end in Boot, so a reference taken from
 * Court() before them must be fetched again.
 */
#include "tests/court/family/DynastyFixture.h"

#include <filesystem>

#include "core/scene/BuildCoreObjects.h"
#include "court/scene/BuildCourtObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace dynasty_test {

void RegisterGameScene(eng::testing::TestWorld& w, GameScene& g) {
  w.Engine().Scenes().Register(
      "GameScene",
      [&g](eng::Scene& scene) {
        CoreObjects core = BuildCoreObjects(scene);
        PresentationObjects view = BuildPresentationObjects(scene, core);
        // The lambda holds g by reference and runs when the scene loads, so the holder must
        // outlive the registration.
        g.court.emplace(BuildCourtObjects(scene, core, view));
      },
      1);
}

DynastyTest::DynastyTest() = default;
DynastyTest::~DynastyTest() = default;

void DynastyTest::SetUp() {
  Boot();
}

void DynastyTest::Boot() {
  g_.court.reset();
  RegisterGameScene(w_, g_);
  w_.Engine().Scenes().LoadScene("GameScene");
  w_.Frames(2);
}

void DynastyTest::Reload() {
  w_.Restart(60);
  Boot();
}

void DynastyTest::FreshGame() {
  w_.Restart();
  // The restart comes first because quitting writes the save, which would bring back files deleted
  // earlier.
  for (const auto& e : std::filesystem::directory_iterator(w_.DataDir()))
    if (e.path().extension() == ".yarv") std::filesystem::remove(e.path());
  Boot();
}

Character& DynastyTest::MemberRef(int id) {
  Character* c = Member(id);
  EXPECT_NE(c, nullptr) << "no member " << id;
  return *c;
}

save::Ptr<NodeData> DynastyTest::ChildValues(Character& parent, const std::string& name, bool isMale,
                                             int age) {
  Node& p = *parent._node.Get();
  // With two children already there, the new one gets 2 as its zero-based place.
  return NodeData::CreateUnassigned(name, parent.Surname, isMale, 0, age, false, false, false, 1, 0,
                                    p.AnchorLayer + 1, static_cast<int>(p.Children.size()), p.ID, {},
                                    static_cast<int>(Tree().FamilyList().size()));
}

Node& DynastyTest::AddChild(Character& parent, int age) {
  Node* n = Tree().CreateChild(ChildValues(parent, "Wren", true, age), false);
  EXPECT_NE(n, nullptr);
  return *n;
}

int DynastyTest::Faults() {
  return w_.Logs().Count(eng::LogLevel::Error) + w_.Logs().Count(eng::LogLevel::Exception);
}

}  // namespace dynasty_test
