/*
 * Makes a row of pieces match a count by tweening their scales. An inventory change of the watched
 * item leads through Refresh to ObjectsSetActive, which compares each piece's present scale with
 * the wanted one, grows the missing pieces at once and collects the surplus for
 * TurnOffObjectsInList. Both directions end in ScaleTo.
 */
#include "village/stock/BuildingStockManagementBase.h"

#include <algorithm>

#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tw.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

// Stops the piece's running tweens, then tweens its scale after the delay (unscaled time).
void ScaleTo(eng::SceneObject& piece, float scale, eng::Ease ease, float delay) {
  eng::Transform& t = piece.GetTransform();
  // An earlier tween on the piece must end first, or two tweens would drive the same scale.
  eng::tw::Kill(t);
  eng::tw::Scale(t, scale, BuildingStockManagementBase::kTweenDuration)
      .SetEase(ease)
      .SetDelay(delay)
      .SetTimeMode(eng::TimeMode::Unscaled);
}

}  // namespace

void BuildingStockManagementBase::OnStart() {
  if (InventoryController* inventory = InventoryController::Instance()) {
    inventory->OnInventoryChanged.Add<&BuildingStockManagementBase::OnResourceChanged>(this);
    // Remembered so that OnDestroy unsubscribes from the very inventory that was subscribed to,
    // not from whatever the instance is by then.
    inventory_ = inventory;
  }
}

void BuildingStockManagementBase::OnDestroy() {
  if (InventoryController* inventory = inventory_.Get())
    inventory->OnInventoryChanged.Remove<&BuildingStockManagementBase::OnResourceChanged>(this);
  inventory_.Reset();
}

void BuildingStockManagementBase::ObjectsSetActive() {
  _toTurnOffObjects.clear();
  int shown = 0;
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    eng::SceneObject* piece = _objects[i].Get();
    if (!piece) continue;
    const eng::Vec3 scale = piece->GetTransform().LocalScale();
    // With a count of 3, indices 0 to 2 stay and index 3 is above 2, so it goes. A count of 2.5
    // shows two pieces, and 0 hides even index 0.
    if (static_cast<float>(i) > _objectCount - 1) {
      if (!(scale == eng::Vec3{0, 0, 0})) _toTurnOffObjects.push_back(_objects[i]);
    } else if (!(scale == eng::Vec3{1, 1, 1})) {
      // Counts only pieces that need to grow, so the first waits 0.075 s and the second 0.15 s,
      // wherever they are in the row.
      ++shown;
      TurnOnObject(*piece, kStepDelay * static_cast<float>(shown));
    }
  }
  TurnOffObjectsInList();
}

void BuildingStockManagementBase::TurnOffObjectsInList() {
  // Going from five pieces to two collects indices 2, 3, 4; reversed, 4 starts at once, 3 after
  // 0.075 s and 2 after 0.15 s.
  std::reverse(_toTurnOffObjects.begin(), _toTurnOffObjects.end());
  for (std::size_t j = 0; j < _toTurnOffObjects.size(); ++j)
    if (eng::SceneObject* piece = _toTurnOffObjects[j].Get())
      TurnOffObject(*piece, kStepDelay * static_cast<float>(j));
}

void BuildingStockManagementBase::TurnOnObject(eng::SceneObject& piece, float delay) {
  ScaleTo(piece, 1, eng::Ease::OutBack, delay);
}

void BuildingStockManagementBase::TurnOffObject(eng::SceneObject& piece, float delay) {
  ScaleTo(piece, 0, eng::Ease::InBack, delay);
}

void BuildingStockManagementBase::TurnOnAllObjects() {
  for (const auto& piece : _objects)
    if (eng::SceneObject* p = piece.Get()) p->SetActive(true);
}

void BuildingStockManagementBase::TurnOffAllObjects() {
  for (const auto& piece : _objects)
    if (eng::SceneObject* p = piece.Get()) p->SetActive(false);
}

void BuildingStockManagementBase::SetAllObjectsScaleOne() {
  for (const auto& piece : _objects)
    if (eng::SceneObject* p = piece.Get()) p->GetTransform().SetLocalScale({1, 1, 1});
}

void BuildingStockManagementBase::SetAllObjectsScaleZero() {
  for (const auto& piece : _objects)
    if (eng::SceneObject* p = piece.Get()) p->GetTransform().SetLocalScale({0, 0, 0});
}

void ItemStockManagement::OnStart() {
  BuildingStockManagementBase::OnStart();
  // The event reports changes only, so the count at the start has to be read here.
  Refresh();
}

void ItemStockManagement::OnResourceChanged(InventoryItemTypes type, std::int32_t /*amount*/) {
  if (type == item_) Refresh();
}

void ItemStockManagement::Refresh() {
  const InventoryController* inventory = InventoryController::Instance();
  // Without an inventory the count is 0 and the pile empties.
  _objectCount = static_cast<float>(inventory ? inventory->GetQuantity(item_) : 0);
  ObjectsSetActive();
}
