/*
 * Shows a person's portrait, name and age in the UI and opens the detail card when it is tapped.
 * DisplayCharacter binds either a live member or a saved record, clearing the other, and fills the
 * widgets through PopulateUI. The release handler later passes whichever is bound to
 * CharacterCanvasHandler.
 */
#include "court/family/CharacterImageClickHandler.h"

#include "court/family/CharacterCanvasHandler.h"
#include "court/portraits/IconGenerator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"
#include "presentation/audio/AudioManager.h"

namespace {

eng::Color SexColor(bool isMale) {
  return isMale ? CharacterImageClickHandler::kMaleColor : CharacterImageClickHandler::kFemaleColor;
}

}  // namespace

void CharacterImageClickHandler::OnStart() {
  // The icon has to be a raycast target for pointer events to reach it.
  if (eng::Image* icon = _characterIcon.Get()) icon->SetRaycastTarget(true);
  GetTransform().SetLocalScale(eng::Vec3{_normalScale, _normalScale, _normalScale});
}

void CharacterImageClickHandler::OnPointerDown(const eng::PointerEvent& e) {
  // The base call keeps Selectable's own press handling working beside the scaling.
  eng::Selectable::OnPointerDown(e);
  if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) audio->Play("Click");
  ScaleTo(_pressedScale);
}

void CharacterImageClickHandler::OnPointerUp(const eng::PointerEvent& e) {
  eng::Selectable::OnPointerUp(e);
  ScaleTo(_normalScale);
  CharacterCanvasHandler* card = CharacterCanvasHandler::RegisteredInstance();
  if (!card) return;
  // With nobody bound, the portrait only scales back and no card opens.
  if (Character* member = _selectedCharacter.Get())
    card->ActivateCanvas(*member);
  else if (_selectedData)
    card->ActivateCanvas(_selectedData);
}

void CharacterImageClickHandler::ScaleTo(float scale) {
  // Stops the running tween first; otherwise a quick tap would leave the press and release tweens
  // pulling the same scale two ways.
  scaleTween_.Kill();
  scaleTween_ = eng::tw::Scale(GetTransform(), scale, _animationDuration);
}

void CharacterImageClickHandler::DisplayCharacter(Character* character) {
  // A null person leaves the portrait and its binding as they were.
  if (!character) return;
  _selectedCharacter = character;
  _selectedData = nullptr;
  PopulateUI(character->Name, std::to_string(character->Age), character->GetIcon(),
             SexColor(character->IsMale));
}

void CharacterImageClickHandler::DisplayCharacter(const save::Ptr<CharacterData>& data) {
  if (!data) return;
  _selectedData = data;
  // The release handler tries the live member first, so an old one left here would open in place
  // of this record.
  _selectedCharacter = nullptr;
  const std::string name = data->Name.value_or("");
  eng::AssetRef<eng::Sprite> icon;
  // The icon stays empty when there is no generator or no set for this index and sex.
  if (const IconGenerator* icons = IconGenerator::RegisteredInstance())
    if (const IconGenerator::IconRef set = icons->GetIconByIndex(data->IconIndex, data->IsMale))
      icon = set->OldSprite;
  // Shows the name up to its first space, or the whole name if it has none.
  PopulateUI(name.substr(0, name.find(' ')), std::to_string(data->Age), icon, SexColor(data->IsMale));
}

void CharacterImageClickHandler::PopulateUI(const std::string& name, const std::string& age,
                                            const eng::AssetRef<eng::Sprite>& icon, eng::Color bgColor) {
  SetTextWithShadow(name);
  if (eng::TextLabel* label = _ageText.Get()) label->SetText(age);
  if (eng::Image* portrait = _characterIcon.Get()) portrait->SetSprite(icon);
  if (eng::Image* bg = _bgSpriteRenderer.Get()) bg->SetColor(bgColor);
}

void CharacterImageClickHandler::SetTextWithShadow(const std::string& text) {
  if (eng::TextLabel* label = _nameText.Get()) label->SetText(text);
  if (eng::TextLabel* shadow = _nameTextShadow.Get()) shadow->SetText(text);
}
