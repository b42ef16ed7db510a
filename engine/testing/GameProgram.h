#pragma once
// Where the tests find the built main program: <build>/app/kingdom, from the
// test environment (KINGDOM_TEST_BINARY_DIR, set by CTest), else relative to
// the running test program (<build>/tests/<folder>/<folder>_tests).
#include <filesystem>
#include <string>

namespace eng::testing {

std::filesystem::path GameProgram();

// A fresh folder for runs of the main program in play mode, removed at the
// end: its data folder "save" and the command script piped in.
//
//   PlayFolder play("kingdom-hud-play");
//   SaveSomething(play.DataDir());
//   const std::string out = play.Play("wait 0.5\nquit\n");
class PlayFolder {
 public:
  // <temp>/<name>-<process id>, emptied first.
  explicit PlayFolder(const std::string& name);
  ~PlayFolder();
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;

  std::filesystem::path DataDir() const { return dir_ / "save"; }
  // The program's standard output for the script (`play --seed N --data
  // DataDir()`, then the options, such as "--fresh --memory 2048").
  std::string Play(const std::string& script, int seed = 3, const std::string& options = {}) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace eng::testing
