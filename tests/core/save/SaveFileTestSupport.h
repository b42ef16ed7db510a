/*
 * Sets up a game scene for save controller tests and gives them direct access to the files on
 * disk. A test first places files with Store, Corrupt or WriteBytes, then calls Start, which
 * builds the scene and runs one frame so that loading takes place. Afterwards it advances the
 * world's time and reads results back with Saved or ReadBytes. All paths lie in the data directory
 * of the fixture's TestWorld, which also holds the log that Warnings and Errors count.
 */
#pragma once
// Pieces shared by the save controller tests: camera fakes that a new game
// reads, a game scene with the save objects, and file helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/SaveLoadController.h"
#include "core/save/file/DataManager.h"
#include "core/scene/BuildSaveObjects.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"

namespace savefiletest {

// Each camera fake returns fixed values that differ between getters, so a test can tell from a
// number which getter filled a settings field.
class FakeRig : public eng::Component, public SaveLoadController::IFreeCameraRig {
 public:
  float MoveFactor() const override { return 0.75f; }
};

class FakeFollow : public eng::Component, public SaveLoadController::IFreeCameraFollow {
 public:
  eng::Vec3 PositionOffset() const override { return {1, 2, 3}; }
  eng::Vec3 Angles() const override { return {30, 45, 0}; }
  float Speed() const override { return 0.2f; }
};

class FakeTarget : public eng::Asset, public SaveLoadController::ITargetCameraState {
 public:
  eng::Vec3 PosOffset() const override { return {4, 5, 6}; }
  eng::Vec3 LookOffset() const override { return {7, 8, 9}; }
  float FollowSpeed() const override { return 3; }
  float LookSpeed() const override { return 11; }
};

// A file that cannot be opened gives an empty vector, not a failure, so a test that needs the file
// to exist has to check that separately.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Opening truncates, so old content never remains behind shorter new content. The stream closes on
// return, and a read that follows sees all the bytes.
inline void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream o(p, std::ios::binary);
  o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A played-looking game whose LevelNumber marks where it came from.
inline std::shared_ptr<GameData> MarkedGame(int marker) {
  auto g = std::make_shared<GameData>(1.5f, 2.5f, Vector3DataType(1, 2, 3), Vector3DataType(4, 5, 6), 7.0f,
                                      Vector3DataType(8, 9, 10), Vector3DataType(11, 12, 13), 14.0f, 15.0f);
  // A new game has level 0, so tests pass a nonzero marker to tell a loaded game from a fresh one.
  g->LevelNumber = marker;
  g->ActionCount = 3;
  return g;
}

class SaveFileTest : public ::testing::Test {
 protected:
  eng::testing::TestWorld w;

  // A new DataManager is made for each call, so Store and Saved keep nothing between them and do
  // not go through the controller under test.
  Wrenfall::SaveLoadManager::DataManager Files() const {
    return Wrenfall::SaveLoadManager::DataManager(w.DataDir());
  }
  std::filesystem::path PathOf(const std::string& name) const { return w.DataDir() / (name + ".yarv"); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
  void Store(const GameData& g, const std::string& name) const { Files().SaveData(g, name); }
  std::shared_ptr<GameData> Saved(const std::string& name) const { return Files().LoadData<GameData>(name); }
  // Replaces the whole file with five bytes that the save reader rejects, which gives a file that
  // exists but cannot be loaded.
  void Corrupt(const std::string& name) const { WriteBytes(PathOf(name), {0x00, 0x01, 0x02, 0x7F, 0x42}); }

  // A game scene with the camera fakes and the save objects (not started yet).
  SaveLoadController& Build(bool backups,
                            std::shared_ptr<Wrenfall::Plugins::Core::CorePluginInfoConfig> plugins = {}) {
    eng::Scene& scene = w.NewScene("GameScene");
    auto& rigObject = scene.CreateObject("CameraRig");
    auto& rig = rigObject.AddComponent<FakeRig>();
    auto& follow = scene.CreateObject("Camera", &rigObject.GetTransform()).AddComponent<FakeFollow>();
    // The fixture holds its own pointer to this asset, so it stays alive until the next Build or
    // the end of the test, however the scene refers to it.
    target_ = std::make_shared<FakeTarget>();
    SaveObjectsOptions options;
    options.saveSecondData = backups;
    options.cameraRig = eng::Ref<eng::Component>(&rig);
    options.followCamera = eng::Ref<eng::Component>(&follow);
    options.targetCameraState = target_;
    options.plugins = std::move(plugins);
    return BuildSaveObjects(scene, options).controller;
  }
  // Builds and runs the creation and start steps.
  SaveLoadController& Start(bool backups) {
    SaveLoadController& c = Build(backups);
    // Loading happens within this one frame. Static flags, preferences and files that should
    // affect it must be set before Start is called.
    w.Frames(1);
    return c;
  }
  int Warnings(const std::string& text) { return w.Logs().Count(eng::LogLevel::Warning, text); }
  int Errors(const std::string& text = {}) { return w.Logs().Count(eng::LogLevel::Error, text); }

 private:
  std::shared_ptr<FakeTarget> target_;
};

}  // namespace savefiletest
