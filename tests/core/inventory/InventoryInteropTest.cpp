// The "Inventory" file against .NET's own formatter on Mono, with the C#
// mirror of its classes (dotnet/): our file read there, theirs read here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/inventory/InventoryController.h"
#include "engine/scene/Scene.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/TestWorld.h"

namespace {

using T = InventoryItemTypes;
using Wrenfall::InventoryPlugin::InventoryController;

// The C# program is compiled once for the whole suite, because building it is slow next to the
// tests. Each test has its own world and so its own data directory, which is the only thing the
// two sides share.
class InventoryInteropTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program_ = std::make_unique<eng::testing::DotNetProgram>(
        "inventory-interop", std::vector<std::string>{"tests/core/inventory/dotnet/Inventory.cs",
                                                      "tests/core/inventory/dotnet/InventoryInterop.cs",
                                                      "tests/engine/serial/nrbf/dotnet/CanonicalDump.cs"});
  }
  static void TearDownTestSuite() { program_.reset(); }
  void SetUp() override {
    // A fatal assertion here keeps the test body from running, so a machine without the tools
    // fails with the reason and not with a confusing program error.
    ASSERT_TRUE(program_->Available()) << eng::testing::DotNetProgram::kMissingTools;
    ASSERT_TRUE(program_->Compiled()) << program_->CompileLog();
  }
  InventoryController& Start() {
    auto& c = w.NewScene("GameScene").CreateObject("InventoryController").AddComponent<InventoryController>();
    // The frame lets the controller run its start step, where it reads the inventory file. A file
    // that a test wants loaded must therefore be on disk before this call.
    w.Frames(1);
    return c;
  }

  eng::testing::TestWorld w;
  static inline std::unique_ptr<eng::testing::DotNetProgram> program_;
};

TEST_F(InventoryInteropTest, OurFileIsReadByDotNet) {
  InventoryController& inv = Start();
  inv.AddItem(T::WOOD, 3);
  // Taking 10 leaves FOOD at -5, as the text below shows: a quantity may go below zero and is
  // stored that way, not cut to 0.
  inv.AddItem(T::FOOD, -10);
  eng::testing::CommandOutput r = program_->Run("dump", w.DataDir() / "Inventory.yarv");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, eng::nrbf::DumpObject(*inv.inventory));
  EXPECT_NE(r.out.find("root.items[5].name string \"FOOD\"\nroot.items[5].quantity int -5\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("root.items[9] object Wrenfall.InventoryPlugin.InventoryItem\n"), std::string::npos);
}

TEST_F(InventoryInteropTest, DotNetFileIsReadByUs) {
  // The C# side writes first and prints the dump of what it wrote, so its output can be compared
  // with the dump of the object loaded here.
  eng::testing::CommandOutput written = program_->Run("write", w.DataDir() / "Inventory.yarv");
  ASSERT_EQ(written.status, 0) << written.out;
  InventoryController& inv = Start();
  EXPECT_FALSE(w.Logs().Has(eng::LogLevel::Warning, "Could not load inventory file")) << w.Logs().Dump();
  EXPECT_EQ(eng::nrbf::DumpObject(*inv.inventory), written.out);
  EXPECT_EQ(inv.GetQuantity(T::GEM), 7);
  EXPECT_EQ(inv.GetQuantity(T::FOOD), -3);
  EXPECT_EQ(inv.GetQuantity(T::WOOD), 12);
  EXPECT_EQ(inv.GetQuantity(T::SOLDIER), 0);  // no entry: the file is kept as it is
}

}  // namespace
