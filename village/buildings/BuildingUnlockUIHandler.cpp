/*
 * Keeps a building's lock marker in step with its clickable flag and the loaded language, with
 * SetDisplayText as the step shared by start, language loads and SetUI.
 */
#include "village/buildings/BuildingUnlockUIHandler.h"

#include "engine/scene/Transform.h"
#include "presentation/localization/LocalizationLoader.h"

void BuildingUnlockUIHandler::OnStart() {
  SetDisplayText();
  LocalizationLoader::OnLoad->Add<&BuildingUnlockUIHandler::SetDisplayText>(this);
  subscribed_ = true;
}

void BuildingUnlockUIHandler::OnDestroy() {
  // Only a listener added in OnStart is removed here.
  if (subscribed_) LocalizationLoader::OnLoad->Remove<&BuildingUnlockUIHandler::SetDisplayText>(this);
}

void BuildingUnlockUIHandler::SetDisplayText() {
  const TextSO* name = _buildingName.get();
  if (eng::TextLabel* label = _nameText.Get(); label && name) label->SetText(name->Text);
}

void BuildingUnlockUIHandler::SetUI(bool clickable, const std::string& buildingName) {
  if (eng::SceneObject* look = _clickableLook.Get()) look->SetActive(clickable);
  if (eng::SceneObject* look = _lockedLook.Get()) look->SetActive(!clickable);
  // The given name is written only without a text asset; with one, SetDisplayText below fills the
  // label.
  if (eng::TextLabel* name = _nameText.Get(); name && !_buildingName) name->SetText(buildingName);
  SetDisplayText();
  if (eng::SpriteRenderer* sign = _lockAreaSprite.Get()) {
    sign->sprite = clickable ? _unlockSprite : _lockSprite;
    sign->GetTransform().SetLocalScale({IconScale, IconScale, IconScale});
  }
}
