#include "village/buildings/BuildingUnlockUIHandler.h"

void BuildingUnlockUIHandler::SetUI(bool clickable, const std::string& buildingName) {
  if (eng::SceneObject* look = _clickableLook.Get()) look->SetActive(clickable);
  if (eng::SceneObject* look = _lockedLook.Get()) look->SetActive(!clickable);
  if (eng::TextLabel* name = _nameText.Get()) name->SetText(buildingName);
}
