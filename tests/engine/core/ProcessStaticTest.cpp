/*
 * Changes two ProcessStatic values, one by assignment and one through dereferencing, then checks
 * that a single ResetAll call restores both initial values.
 */
#include "engine/core/ProcessStatic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Counters {
  static inline eng::ProcessStatic<int> launches{0};
  static inline eng::ProcessStatic<std::string> slot{"none"};
};

TEST(ProcessStatic, ResetAllRestoresInitialValues) {
  Counters::launches = 5;
  *Counters::slot = "dev-1";
  eng::ProcessStatics::ResetAll();
  EXPECT_EQ(Counters::launches.Get(), 0);
  EXPECT_EQ(Counters::slot.Get(), "none");
}

}  // namespace
