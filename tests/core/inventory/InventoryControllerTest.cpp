// The inventory: its own file "Inventory", written after every change, the
// starting amounts of a first launch and the guards of its file handling.
#include "core/inventory/InventoryController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/inventory/InventoryItem.h"
#include "core/save/file/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::LogLevel;
using Wrenfall::InventoryPlugin::Inventory;
using Wrenfall::InventoryPlugin::InventoryController;
using Wrenfall::InventoryPlugin::InventoryItem;
using T = InventoryItemTypes;
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so the world and the event list start fresh. The
// controller and OnDisk work on the same folder, which lets a test compare the counts in memory
// with what was written.
class InventoryTest : public ::testing::Test {
 protected:
  eng::testing::TestWorld w;
  std::vector<std::pair<T, int>> events;

  fs::path File() const { return w.DataDir() / "Inventory.yarv"; }
  // Reads the file anew through a DataManager of its own on each call, so the checks see what was
  // written and not what the controller remembers.
  std::shared_ptr<Inventory> OnDisk() const {
    return Wrenfall::SaveLoadManager::DataManager(w.DataDir()).LoadData<Inventory>("Inventory");
  }
  // (name, quantity) of every entry in file order.
  static std::vector<std::pair<std::string, int>> Entries(const Inventory& inv) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [key, item] : inv.items) out.emplace_back(item->Name(), item->Quantity());
    return out;
  }
  // The frame runs before the listener is added, so the controller has loaded or created its
  // inventory by then and events holds just what a test changes afterwards.
  InventoryController& Start(const std::string& scene = "GameScene") {
    auto& c = w.NewScene(scene).CreateObject("InventoryController").AddComponent<InventoryController>();
    w.Frames(1);
    c.OnInventoryChanged.Add([this](T type, int quantity) { events.emplace_back(type, quantity); });
    return c;
  }
};

TEST_F(InventoryTest, FirstLaunchWarnsAndWritesTheStartingAmounts) {
  InventoryController& inv = Start();
  EXPECT_TRUE(
      w.Logs().Has(LogLevel::Warning,
                   "Could not load inventory file (this is normal on first launch): Could not find file"));
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, ". Creating a new inventory."));
  EXPECT_EQ(w.Logs().Count(LogLevel::Error), 0);
  const std::vector<std::pair<std::string, int>> start = {
      {"GEM", 0}, {"STONE_CUT", 40}, {"FOOD", 5}, {"STONE_BROKE", 0}, {"SOLDIER", 0}};
  EXPECT_EQ(Entries(*OnDisk()), start);
  EXPECT_EQ(OnDisk()->items[2].first, 5);  // keyed by the type's number
  // WATER is not among the entries above; a type without one reads as zero and is no error.
  EXPECT_EQ(inv.GetQuantity(T::WATER), 0);
  EXPECT_EQ(inv.GetQuantity(T::STONE_CUT), 40);
  // Holding exactly the amount asked for is enough: 5 of 5 passes, 6 does not.
  EXPECT_TRUE(inv.HasEnoughItem(T::FOOD, 5));
  EXPECT_FALSE(inv.HasEnoughItem(T::FOOD, 6));
}

TEST_F(InventoryTest, UseItemRefusesWithoutEventOrWriteWhenTooFewAreHeld) {
  InventoryController& inv = Start();
  fs::remove(File());  // any write would bring it back
  EXPECT_FALSE(inv.UseItem(T::FOOD, 6));
  EXPECT_EQ(inv.GetQuantity(T::FOOD), 5);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(inv.UseItem(T::WATER, 1));  // no entry: refused for any positive amount
}

TEST_F(InventoryTest, ChangesRaiseOneEventAndWriteTheFile) {
  // change returns a bool so that UseItem can report its result; the add calls stand in with true.
  // quantity is the count after the change, not the amount changed.
  struct Case {
    const char* what;
    std::function<bool(InventoryController&)> change;
    T type;
    int quantity;
  };
  // The expected counts start from the reset amounts: 5 - 5 = 0 food, 40 + 2 = 42 stone, 5 + 1 = 6
  // food. The negative add gives 5 - 10 = -5, because AddItem does not stop at zero, whereas
  // UseItem refuses to take more than is held.
  const Case cases[] = {
      {"use all food", [](auto& i) { return i.UseItem(T::FOOD, 5); }, T::FOOD, 0},
      {"add to a new type",
       [](auto& i) {
         i.AddItem(T::WOOD, 3);
         return true;
       },
       T::WOOD, 3},
      {"negative add",
       [](auto& i) {
         i.AddItem(T::FOOD, -10);
         return true;
       },
       T::FOOD, -5},
      {"add gems",
       [](auto& i) {
         i.AddGem(7);
         return true;
       },
       T::GEM, 7},
      {"add stone",
       [](auto& i) {
         i.AddStone(2);
         return true;
       },
       T::STONE_CUT, 42},
      {"add food",
       [](auto& i) {
         i.AddFood(1);
         return true;
       },
       T::FOOD, 6},
  };
  InventoryController& inv = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(File());
    // Puts the starting amounts back so that the cases do not build on each other. The events are
    // cleared after it, which leaves just the one raised by the change.
    inv.ResetInventory();
    events.clear();
    EXPECT_TRUE(c.change(inv));
    EXPECT_EQ(events, (std::vector<std::pair<T, int>>{{c.type, c.quantity}}));
    EXPECT_EQ(inv.GetQuantity(c.type), c.quantity);
    // The item found below belongs to this loaded inventory, so the variable has to keep it alive
    // until the checks are done.
    const auto disk = OnDisk();
    const auto* item = disk->Find(static_cast<int>(c.type));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), std::string(InventoryItemTypeName(c.type)));
    EXPECT_EQ(item->Quantity(), c.quantity);
  }
}

TEST_F(InventoryTest, CountsSurviveARestartAndTheFileIsReadOnce) {
  // Nothing is saved explicitly before the restart; the count survives because AddItem has already
  // written the file.
  Start().AddItem(T::WOOD, 12);
  w.Restart();
  // The first launch logged the very warning that must be absent below, so the log is emptied
  // before the second start.
  w.Logs().Clear();
  InventoryController& inv = Start();
  EXPECT_EQ(inv.GetQuantity(T::WOOD), 12);
  EXPECT_FALSE(w.Logs().Has(LogLevel::Warning, "Could not load inventory file"));
}

TEST_F(InventoryTest, TheControllerOutlivesSceneLoadsAndACopyIsDestroyed) {
  InventoryController& first = Start("First");
  first.AddGem(4);
  auto& second = w.Engine().Scenes().CreateScene("Second", true);
  second.CreateObject("InventoryController").AddComponent<InventoryController>();
  // The first controller was created in the scene unloaded here, so its survival shows that it is
  // not tied to that scene. The copy from Second is the one that goes.
  w.Engine().Scenes().UnloadScene(*w.Engine().Scenes().FindScene("First"));
  w.Frames(2);
  ASSERT_EQ(InventoryController::Instance(), &first);
  EXPECT_EQ(first.GetQuantity(T::GEM), 4);
  EXPECT_EQ(w.FindAll<InventoryController>().size(), 1u);
}

TEST_F(InventoryTest, AnUnreadableFileIsKeptAsideAndReportedBeforeTheReset) {
  auto text = [](const fs::path& p) { return eng::Files::ReadAll(p).value_or("(missing)"); };
  // One kept from an earlier start stays as it is.
  ASSERT_TRUE(eng::Files::WriteAtomic(w.DataDir() / "Inventory.yarv.corrupt", std::string("earlier")));
  ASSERT_TRUE(eng::Files::WriteAtomic(File(), std::string("not a graph")));
  InventoryController& inv = Start();
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "The inventory file is unreadable"));
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "Inventory.yarv.corrupt.1"));
  // The plain .corrupt name is taken by the earlier file, so the number 1 is added instead of
  // overwriting it.
  EXPECT_EQ(text(w.DataDir() / "Inventory.yarv.corrupt.1"), "not a graph");
  EXPECT_EQ(text(w.DataDir() / "Inventory.yarv.corrupt"), "earlier");
  EXPECT_EQ(inv.GetQuantity(T::STONE_CUT), 40);
  EXPECT_EQ(OnDisk()->items.size(), 5u);
}

TEST_F(InventoryTest, SavedQuantitiesAtTheEndsOfTheIntRangeStayThere) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  Inventory saved;
  // The key has to be the type's number, because entries are looked up by it.
  saved.items.emplace_back(static_cast<int>(T::GEM), std::make_shared<InventoryItem>("GEM", kMax));
  saved.items.emplace_back(static_cast<int>(T::FOOD), std::make_shared<InventoryItem>("FOOD", kMin));
  Wrenfall::SaveLoadManager::DataManager(w.DataDir()).SaveData(saved, "Inventory");
  InventoryController& inv = Start();
  // 2147483647 + 5 would overflow, and so would the lowest value minus 1; the counts stop at the
  // ends of the range instead of wrapping.
  inv.AddGem(5);
  inv.AddItem(T::FOOD, -1);
  EXPECT_EQ(inv.GetQuantity(T::GEM), kMax);
  EXPECT_EQ(inv.GetQuantity(T::FOOD), kMin);
  EXPECT_TRUE(inv.UseItem(T::GEM, -3));  // a negative use adds
  EXPECT_EQ(inv.GetQuantity(T::GEM), kMax);
}

TEST_F(InventoryTest, AForeignRootIsUnreadableToo) {
  // The file is well formed, but its root is an InventoryItem where an Inventory is expected. Food
  // therefore ends at the starting amount of 5, not at the 3 stored here.
  auto other = std::make_shared<InventoryItem>("FOOD", 3);
  Wrenfall::SaveLoadManager::DataManager(w.DataDir()).SaveData(*other, "Inventory");
  InventoryController& inv = Start();
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "wrong root type"));
  EXPECT_EQ(inv.GetQuantity(T::FOOD), 5);
}

TEST_F(InventoryTest, AWriteFailureIsLoggedAndTheCountsInMemoryStay) {
  InventoryController& inv = Start();
  // The next write breaks off after 20 bytes, so memory goes to 5 + 3 = 8 while the file keeps 5.
  eng::Files::SimulateCrashAfterBytes(20);
  inv.AddItem(T::FOOD, 3);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "Could not save the inventory file"));
  EXPECT_EQ(inv.GetQuantity(T::FOOD), 8);
  EXPECT_EQ(OnDisk()->Find(static_cast<int>(T::FOOD))->Quantity(), 5);  // the old file is whole
  // The simulated failure hit a single write. This one stores the current count, so the file goes
  // from 5 straight to 9 and the change that was not saved is caught up.
  inv.AddItem(T::FOOD, 1);
  EXPECT_EQ(OnDisk()->Find(static_cast<int>(T::FOOD))->Quantity(), 9);
}

}  // namespace
