/*
 * Keeps a city tile's picture in step with its record. Creation refreshes it silently; later
 * refreshes can play the tile's focus effect and raise the event. City picture and plain
 * decorations are switched as opposites, so one replaces the other.
 */
#include "map/lands/LandCityVisualUI.h"

#include "map/lands/Land.h"

void LandCityVisualUI::OnCreate() {
  land = GetComponent<Land>();
  if (!visualConfig) {
    SetEnabled(false);
    return;
  }
  RefreshVisuals(false);
}

void LandCityVisualUI::RefreshVisuals(bool fireEvent) {
  Land* tile = land.Get();
  if (!visualConfig || !tile) return;
  const save::Ptr<LandData> record = tile->GetLandData();
  if (!record || tile->KingdomFamily() != KingdomFamily::DERADUR) return;
  const eng::AssetRef<eng::Sprite> picture =
      record->LandType == LandType::City
          ? visualConfig->GetSpriteForUpgradeCount(record->GetTotalUpgradeCount())
          : nullptr;
  if (eng::SceneObject* city = cityObject.Get()) city->SetActive(picture != nullptr);
  if (eng::SceneObject* props = propObject.Get()) props->SetActive(picture == nullptr);
  if (!picture) return;
  eng::SpriteRenderer* renderer = citySpriteRenderer.Get();
  // Compared before the next line overwrites the old sprite. Without a renderer the picture counts
  // as changed.
  const bool changed = !renderer || renderer->sprite != picture;
  if (renderer) renderer->sprite = picture;
  if (!fireEvent || !changed) return;
  if (eng::SceneObject* city = cityObject.Get()) tile->FocusAndPlayEffect(city->GetTransform());
  OnVisualsUpdated.Raise(picture);
}
