/*
 * Shows a bar button's state through its sprites, sorting order and icon tweens. The background
 * sprite also serves as the record of selection, which the lock refresh reads.
 */
#include "presentation/viewbar/SelectionAreaSingleItem.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

void SelectionAreaSingleItem::SetInteractable(bool interactable) {
  if (_mapStateButton) _mapStateButton->SetInteractable(interactable);
}

void SelectionAreaSingleItem::UpdateIcon(bool isActive) {
  if (iconImg) iconImg->SetSprite(isActive ? iconNormal : iconDisable);
}

void SelectionAreaSingleItem::UpdateLockText(const std::string& text) {
  if (lockText) lockText->SetText(text);
}

void SelectionAreaSingleItem::UpdateButtonLockState(bool isUnlocked) {
  UpdateIcon(isUnlocked);
  if (lockObject) lockObject->SetActive(!isUnlocked);
  // These objects are the opposite of the lock symbol: visible only while unlocked.
  for (const auto& object : UnlockObject)
    if (object) object->SetActive(isUnlocked);
  if (!isUnlocked) {
    if (buttonImage) buttonImage->SetSprite(_lockedSprite);
    return;
  }
  // A selected background is kept, so refreshing the current view's button does not remove its
  // highlight; a locked one changes to _disabledSprite.
  if (buttonImage && buttonImage->GetSprite() != _selectedSprite) buttonImage->SetSprite(_disabledSprite);
  OnUnlock.Invoke();
}

void SelectionAreaSingleItem::MoveIcon(float height, float scale) {
  if (!iconImg) return;
  eng::Transform& icon = iconImg->GetTransform();
  // Stops a move still running, so quick switches do not leave two tweens pulling the icon to
  // different heights.
  eng::tw::Kill(icon);
  eng::tw::MoveLocalY(icon, height, kIconMoveSeconds);
  eng::tw::Scale(icon, scale, kIconMoveSeconds).SetEase(eng::Ease::Linear);
}

void SelectionAreaSingleItem::ResetButtonVisuals() {
  if (canvas) canvas->SetSortingOrder(_defaultSortingOrder);
  if (buttonImage) buttonImage->SetSprite(_disabledSprite);
  MoveIcon(kIconRestHeight, kIconRestScale);
}

void SelectionAreaSingleItem::SetActiveButton() {
  // One above the resting order, 41 against 40 by default, so the raised button draws over its
  // neighbours.
  if (canvas) canvas->SetSortingOrder(_defaultSortingOrder + 1);
  if (buttonImage) buttonImage->SetSprite(_selectedSprite);
  MoveIcon(kIconActiveHeight, kIconActiveScale);
}

void SelectionAreaSingleItem::SetNotificationActive(bool active) {
  if (notificationObject) notificationObject->SetActive(active);
}

// A button without a notification object counts as having none active.
bool SelectionAreaSingleItem::IsNotificationActiveSelf() const {
  return notificationObject && notificationObject->ActiveSelf();
}

bool SelectionAreaSingleItem::IsNotificationActiveInHierarchy() const {
  return notificationObject && notificationObject->ActiveInHierarchy();
}
