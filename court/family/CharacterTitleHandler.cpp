#include "court/family/CharacterTitleHandler.h"

#include "court/portraits/TitleIconGenerator.h"

void CharacterTitleHandler::SetIcon(TitleType selectedType, bool isActive) {
  eng::SpriteRenderer* king = _kingIcon.Get();
  eng::SpriteRenderer* minister = _ministerIcon.Get();
  if (king) king->SetEnabled(false);
  if (minister) minister->SetEnabled(false);
  const TitleIconGenerator* icons = TitleIconGenerator::RegisteredInstance();
  const eng::AssetRef<eng::Sprite> sprite = icons ? icons->GetIcon(selectedType) : nullptr;
  eng::SpriteRenderer* badge = selectedType == TitleType::King ? king : minister;
  if (!badge || !sprite) return;
  badge->sprite = sprite;
  badge->SetEnabled(isActive);
}
