/*
 * Switches a slot's crop object on and off and keeps the producing flag in step with it.
 */
#include "village/food/CropCreator.h"

#include "engine/scene/Transform.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "village/food/CropHandler.h"

void CropCreator::OnStart() {
  // A slot marked as producing before its start step keeps its crop visible.
  if (IsProducing) return;
  if (CropHandler* crop = _crop.Get()) crop->Owner().SetActive(false);
}

void CropCreator::StartCropProduction() {
  CropHandler* crop = _crop.Get();
  // Checked before the flag is set, so an empty slot is not marked as producing.
  if (!crop) {
    eng::Log::Warning(kNoCropWarning, this);
    return;
  }
  crop->Owner().SetActive(true);
  IsProducing = true;
}

void CropCreator::StopProduction() {
  if (CropHandler* crop = _crop.Get()) crop->Owner().SetActive(false);
  IsProducing = false;
}

CropHandler* CropCreator::GetCrop() const {
  return _crop.Get();
}
