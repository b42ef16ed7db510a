#pragma once
// One crop slot of the farm: free, then assigned (a worker is on its way),
// then producing (planted, growing, grown), and free again once harvested.
// The flags are not saved: at start a slot that is not producing hides its
// crop.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class CropHandler;

class CropCreator : public eng::Component {
 public:
  static constexpr const char* kNoCropWarning = "Cannot start production because no CropHandler is assigned.";

  eng::Ref<CropHandler> _crop;
  bool IsProducing = false;
  bool IsAssigned = false;

  void OnStart() override;
  // Shows the crop (which starts its growth) and marks the slot producing;
  // without a crop only the warning.
  void StartCropProduction();
  void StopProduction();
  CropHandler* GetCrop() const;
};
