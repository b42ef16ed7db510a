#pragma once
// Shared pieces of the save record tests: a fresh process per test and the
// camera values of a new game.
#include <gtest/gtest.h>

#include <memory>

#include "core/save/GameData.h"
#include "engine/core/ProcessStatic.h"

class SaveRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ProcessStatics::ResetAll(); }
  void TearDown() override { eng::ProcessStatics::ResetAll(); }

  static std::shared_ptr<GameData> NewGame() {
    return std::make_shared<GameData>(1.5f, 2.5f, Vector3DataType(1, 2, 3), Vector3DataType(4, 5, 6), 7.0f,
                                      Vector3DataType(8, 9, 10), Vector3DataType(11, 12, 13), 14.0f, 15.0f);
  }
};
