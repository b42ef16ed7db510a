/*
 * Finds the land's record and castle through the tile on the same object and has a temporary
 * TycoonTextHandler float the population text there.
 */
#include "map/labels/CastleTextHandler.h"

#include "core/save/LandData.h"
#include "map/lands/Land.h"
#include "presentation/labels/TycoonTextHandler.h"

void CastleTextHandler::OnCreate() {
  _land = GetComponent<Land>();
}

bool CastleTextHandler::IsVisible() const {
  return IsActiveAndEnabled();
}

void CastleTextHandler::GeneratePopulationTextObject() const {
  if (!_land) return;
  const save::Ptr<LandData> record = _land->GetLandData();
  if (!record) return;
  const eng::SceneObject* castle = _land->_castle.Get();
  // The castle picture's position is preferred; the tile's own stands in when there is no picture.
  const eng::Vec3 position = castle ? castle->GetTransform().Position() : _land->GetTransform().Position();
  // The shared timing of every rising text.
  const TycoonTextHandler texts(0.9f, 12, 0.4f);
  texts.GeneratePopulationTextObject(position, {}, record->GetBasePopulationPerSec());
}
