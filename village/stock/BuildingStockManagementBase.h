#pragma once
// The stock pile on a building: a row of pieces that shows an inventory
// count, one piece per whole unit, in the order in which they fill. A shown
// piece is at scale one, a hidden one at scale zero (pieces are never
// deactivated). A new count grows the missing pieces one after another, 0.075 s
// apart, and shrinks the surplus ones from the top down, 0.075 s apart; a
// piece already at the wanted scale takes no turn. The delays run on
// unscaled time. The base listens to the inventory and shows nothing of its own.
#include <cstdint>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/inventory/InventoryItemTypes.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class BuildingStockManagementBase : public eng::Component {
 public:
  static constexpr float kStepDelay = 0.075f;
  static constexpr float kTweenDuration = 0.2f;

  // The pieces, in the order in which they fill.
  std::vector<eng::Ref<eng::SceneObject>> _objects;

  // Subscribes to the inventory's changes.
  void OnStart() override;
  void OnDestroy() override;

  virtual void OnResourceChanged(InventoryItemTypes /*type*/, std::int32_t /*amount*/) {}
  // Lays the pieces out for the count.
  void ObjectsSetActive();
  void TurnOnObject(eng::SceneObject& piece, float delay);
  void TurnOffObject(eng::SceneObject& piece, float delay);
  void TurnOffObjectsInList();
  void TurnOnAllObjects();
  void TurnOffAllObjects();
  void SetAllObjectsScaleOne();
  void SetAllObjectsScaleZero();

  float ObjectCount() const { return _objectCount; }

 protected:
  float _objectCount = 0;
  std::vector<eng::Ref<eng::SceneObject>> _toTurnOffObjects;

 private:
  eng::Ref<Wrenfall::InventoryPlugin::InventoryController> inventory_;
};

// A pile that shows the count of one item: at start and on every change of that item.
class ItemStockManagement : public BuildingStockManagementBase {
 public:
  explicit ItemStockManagement(InventoryItemTypes item) : item_(item) {}

  void OnStart() override;
  // Re-reads the item's count from the inventory (not from the event).
  void OnResourceChanged(InventoryItemTypes type, std::int32_t amount) override;
  InventoryItemTypes Item() const { return item_; }

 private:
  void Refresh();
  InventoryItemTypes item_;
};

// The food pile of the cookhouse.
class CookHouseStockManagement : public ItemStockManagement {
 public:
  CookHouseStockManagement() : ItemStockManagement(InventoryItemTypes::FOOD) {}
};

// The cut-stone pile of the stone cutting.
class StoneCuttingStockManagement : public ItemStockManagement {
 public:
  StoneCuttingStockManagement() : ItemStockManagement(InventoryItemTypes::STONE_CUT) {}
};

// The stone yard's pile keeps the look it has in the scene.
class StoneYardStockManagement : public BuildingStockManagementBase {};
