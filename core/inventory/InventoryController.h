#pragma once
// The item counts of the village goods and other countable items, kept in the
// save file "Inventory" apart from the main save and written after every
// change. One instance, created with the first game scene and kept across
// scene loads (a copy a reloaded scene brings is destroyed at once).
//
//   auto* inv = Wrenfall::InventoryPlugin::InventoryController::Instance();
//   if (inv->UseItem(InventoryItemTypes::FOOD, 5)) { ... }
#include <cstdint>
#include <memory>

#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItemTypes.h"
#include "core/save/DataManagerFacadeAdapter.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"

namespace Wrenfall::InventoryPlugin {

class InventoryController : public Singleton<InventoryController> {
 public:
  static constexpr const char* kFileName = "Inventory";

  // The registered instance, or null (no scene search, no message).
  static InventoryController* Instance() { return RegisteredInstance(); }

  std::shared_ptr<Inventory> inventory;
  // (item type, new quantity) after every change.
  eng::Event<InventoryItemTypes, std::int32_t> OnInventoryChanged;

  // The quantity, 0 when the type has no entry.
  std::int32_t GetQuantity(InventoryItemTypes type) const;
  bool HasEnoughItem(InventoryItemTypes type, std::int32_t amount) const;
  // Creates the entry when missing, adds the amount (a negative one lowers it
  // without any check), raises OnInventoryChanged and writes the file.
  void AddItem(InventoryItemTypes type, std::int32_t amount);
  // False and nothing changed (no event, no write) when the quantity is below
  // the amount; otherwise subtracts, raises OnInventoryChanged, writes, true.
  bool UseItem(InventoryItemTypes type, std::int32_t amount);
  void AddStone(std::int32_t amount) { AddItem(InventoryItemTypes::STONE_CUT, amount); }
  void AddFood(std::int32_t amount) { AddItem(InventoryItemTypes::FOOD, amount); }
  void AddGem(std::int32_t amount) { AddItem(InventoryItemTypes::GEM, amount); }

  // Reads the file; a missing one is the first launch, an unreadable one is
  // kept aside (reported as an error); either way a new inventory is written.
  void LoadInventory();
  // Writes the file; a write failure is logged as an error and the counts in
  // memory are kept (the next change writes the whole file again).
  void SaveInventory();
  // A new inventory with the starting amounts, written at once.
  void ResetInventory();
  // GEM 0, STONE_CUT 40, FOOD 5, STONE_BROKE 0, SOLDIER 0, in this order.
  void SetInitialValues();

  void OnCreate() override;

 private:
  IInventoryItem* Entry(InventoryItemTypes type) const;

  DataManagerFacadeAdapter dataManagerFacade_;
};

}  // namespace Wrenfall::InventoryPlugin
