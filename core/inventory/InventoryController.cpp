/*
 * Keeps the item counts in one in-memory inventory that is loaded at creation and written back
 * after each change. Reads go through Entry, which answers null for a missing inventory or entry,
 * so a quantity falls back to 0. Changes share one path: find or create the entry, alter it, raise
 * the event, save. A failed load ends in ResetInventory, which builds the starting counts and
 * saves them at once.
 */
#include "core/inventory/InventoryController.h"

#include <exception>
#include <string>
#include <utility>

#include "core/inventory/InventoryItem.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"

namespace Wrenfall::InventoryPlugin {

namespace {

// Entries are keyed by the enum's number, not its name, so renumbering a member would attach saved
// counts to a different item.
std::int32_t Key(InventoryItemTypes type) {
  return static_cast<std::int32_t>(type);
}

}  // namespace

void InventoryController::OnCreate() {
  Singleton<InventoryController>::OnCreate();
  // A duplicate must stop here: going on would make its object survive scene loads and read the
  // file a second time.
  if (IsDuplicate()) return;
  eng::DontDestroyOnLoad(Owner());
  LoadInventory();
}

IInventoryItem* InventoryController::Entry(InventoryItemTypes type) const {
  return inventory ? inventory->Find(Key(type)) : nullptr;
}

std::int32_t InventoryController::GetQuantity(InventoryItemTypes type) const {
  const IInventoryItem* item = Entry(type);
  return item ? item->Quantity() : 0;
}

bool InventoryController::HasEnoughItem(InventoryItemTypes type, std::int32_t amount) const {
  return GetQuantity(type) >= amount;
}

void InventoryController::AddItem(InventoryItemTypes type, std::int32_t amount) {
  if (!inventory) inventory = std::make_shared<Inventory>();
  IInventoryItem* item = Entry(type);
  if (!item) {
    auto fresh = std::make_shared<InventoryItem>(std::string(InventoryItemTypeName(type)), 0);
    // The raw pointer stays valid after the move below, because the list then owns the same
    // object.
    item = fresh.get();
    inventory->items.emplace_back(Key(type), std::move(fresh));
  }
  item->Add(amount);
  // Listeners run before the file is written and get the resulting total, not the amount added: 5
  // FOOD plus 3 raises 8.
  OnInventoryChanged.Raise(type, item->Quantity());
  SaveInventory();
}

bool InventoryController::UseItem(InventoryItemTypes type, std::int32_t amount) {
  IInventoryItem* item = Entry(type);
  // Tested before an entry is created, so a refusal leaves the list untouched. A missing entry
  // counts as 0: an amount of 1 is refused, while 0 or -2 passes.
  if (GetQuantity(type) < amount) return false;
  if (!item) {
    // Only a non-positive amount gets here: the entry is created like AddItem does.
    if (!inventory) inventory = std::make_shared<Inventory>();
    auto fresh = std::make_shared<InventoryItem>(std::string(InventoryItemTypeName(type)), 0);
    item = fresh.get();
    inventory->items.emplace_back(Key(type), std::move(fresh));
  }
  item->Remove(amount);
  OnInventoryChanged.Raise(type, item->Quantity());
  SaveInventory();
  return true;
}

void InventoryController::LoadInventory() {
  try {
    inventory = dataManagerFacade_.Load<Inventory>(kFileName);
    // An entry a foreign file left empty would crash every lookup: drop it.
    std::erase_if(inventory->items, [](const auto& entry) { return entry.second == nullptr; });
    return;
  } catch (const std::exception& e) {
    if (dataManagerFacade_.Exists(kFileName)) {
      // The file is there but unreadable: keep the player's data aside before
      // the new inventory replaces it.
      const auto aside = dataManagerFacade_.KeepAside(kFileName);
      eng::Log::Error(std::string("The inventory file is unreadable: ") + e.what() + ". It was kept as \"" +
                          (aside ? aside->string() : std::string("(could not be moved)")) +
                          "\". Creating a new inventory.",
                      this);
    } else {
      eng::Log::Warning(std::string("Could not load inventory file (this is normal on first launch): ") +
                            e.what() + ". Creating a new inventory.",
                        this);
    }
  }
  ResetInventory();
}

void InventoryController::SaveInventory() {
  if (!inventory) return;
  try {
    dataManagerFacade_.Save(*inventory, kFileName);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("Could not save the inventory file: ") + e.what() +
                        ". The counts in memory are kept; the next change writes it again.",
                    this);
  }
}

void InventoryController::ResetInventory() {
  // A new object replaces the old one, so a shared pointer taken from the inventory earlier keeps
  // showing the old counts.
  inventory = std::make_shared<Inventory>();
  SetInitialValues();
  SaveInventory();
}

void InventoryController::SetInitialValues() {
  if (!inventory) inventory = std::make_shared<Inventory>();
  static constexpr std::pair<InventoryItemTypes, std::int32_t> kStart[] = {
      {InventoryItemTypes::GEM, 0},     {InventoryItemTypes::STONE_CUT, 40},
      {InventoryItemTypes::FOOD, 5},    {InventoryItemTypes::STONE_BROKE, 0},
      {InventoryItemTypes::SOLDIER, 0},
  };
  for (const auto& [type, quantity] : kStart) {
    auto item = std::make_shared<InventoryItem>(std::string(InventoryItemTypeName(type)), quantity);
    bool replaced = false;
    for (auto& entry : inventory->items) {
      // The search goes on after a match, so duplicate entries of one key all end up pointing at
      // the same new item.
      if (entry.first == Key(type)) {
        entry.second = item;
        replaced = true;
      }
    }
    if (!replaced) inventory->items.emplace_back(Key(type), std::move(item));
  }
}

}  // namespace Wrenfall::InventoryPlugin
