/*
 * Connects the encounter button to its handler for the component's lifetime and lets callers show
 * it, change its icon and ask whether it is visible. Each method does nothing, or answers false,
 * when its reference is empty.
 */
#include "village/ambient/EncountersUIController.h"

#include "engine/scene/SceneObject.h"

void EncountersUIController::OnStart() {
  if (eng::Button* button = _encounterButton.Get())
    button->OnClick.AddListener<&EncountersUIController::EncounterButtonOnClick>(this);
}

void EncountersUIController::OnDestroy() {
  if (eng::Button* button = _encounterButton.Get())
    button->OnClick.RemoveListener<&EncountersUIController::EncounterButtonOnClick>(this);
  Singleton<EncountersUIController>::OnDestroy();
}

void EncountersUIController::ShowEncounterButton(bool show) {
  if (eng::Button* button = _encounterButton.Get()) button->Owner().SetActive(show);
}

void EncountersUIController::SetEncounterButtonImage(eng::AssetRef<eng::Sprite> sprite) {
  if (eng::Image* image = _encounterButtonImage.Get()) image->SetSprite(std::move(sprite));
}

bool EncountersUIController::IsEncounterButtonShown() const {
  const eng::Button* button = _encounterButton.Get();
  // This is also false while a parent is inactive, even after ShowEncounterButton(true).
  return button && button->Owner().ActiveInHierarchy();
}
