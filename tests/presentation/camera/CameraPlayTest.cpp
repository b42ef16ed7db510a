#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "core/scene/BuildCoreObjects.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "tests/engine/play/GameRun.h"

namespace {

// A saved game with a family, so that the game opens in the family tree view.
void SaveAGameWithAFamily(eng::testing::TestWorld& w) {
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  BuildPresentationObjects(scene, core);
  w.Frames(1);
  GlobalVariables::GameData.Get()->Family->Nodes->push_back(std::make_shared<NodeData>());
  w.Restart();
}

// Finds `text` after the echo of `command` and before the next command.
bool ShownAfter(const std::string& out, const std::string& command, const std::string& text) {
  const auto at = out.find("> " + command + "\n");
  if (at == std::string::npos) return false;
  const auto next = out.find("\n> ", at + 1);
  const auto found = out.find(text, at);
  return found != std::string::npos && (next == std::string::npos || found < next);
}

TEST(CameraPlay, DragsPanAndDoubleTapsZoomTheFamilyView) {
  if (!playtest::GameBinaryBuilt()) GTEST_SKIP() << "main program not built";
  eng::testing::TestWorld w;
  SaveAGameWithAFamily(w);
  const std::filesystem::path script = w.DataDir() / "script.txt";
  std::ofstream(script) << "wait 1\n"
                           "drag 540 960 1040 960\n"
                           "wait 1\n"
                           "doubletap 300 700\n"
                           "wait 1\n"
                           "doubletap 300 700\n"
                           "quit\n";
  const std::string args = "play --seed 3 --data " + w.DataDir().string();
  const playtest::GameRun first = playtest::RunGame(args, script);
  ASSERT_EQ(first.exitCode, 0) << first.out;

  EXPECT_TRUE(ShownAfter(first.out, "wait 1", "state TREE_VIEW\ncamera (0.0, 0.0, -40.0) zoom 0.50\n"))
      << first.out;
  // Half a screen width to the right moves the rig left by
  // 0.5 * 500 / 1080 * sqrt(60) = 1.79 units.
  EXPECT_TRUE(ShownAfter(first.out, "drag 540 960 1040 960", "camera (-1.8, 0.0, -40.0) zoom 0.50\n"));
  EXPECT_TRUE(ShownAfter(first.out, "doubletap 300 700", "camera (-1.8, 0.0, -40.0) zoom 1.00\n"));
  const auto second = first.out.rfind("> doubletap 300 700\n");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(first.out.find("zoom 0.00\n", second), std::string::npos) << "from the nearest zoom back out";

  // The same save and seed replay the same transcript.
  SaveAGameWithAFamily(w);
  EXPECT_EQ(playtest::RunGame(args, script).out, first.out);
}

}  // namespace
