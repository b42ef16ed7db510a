#pragma once
// The map view's conquest bar: the lands the player owns out of the lands
// open at the current land level, as "owned/open" and as the bar's fill.
#include <cstdint>

#include "core/save/LandLevel.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class MapBarHandler : public eng::Component {
 public:
  eng::Ref<eng::Image> fillBar;
  eng::Ref<eng::TextLabel> fillText;

  // Refreshes, and follows every owner change and land level change while enabled.
  void OnEnable() override;
  void OnDisable() override;

  // Nothing without the bar or the label, or before a map is loaded; the
  // fill is 0 while no land is open.
  void UpdateBarUI();
  void OnDataChanged(std::int32_t landId);
  void OnDataChanged(LandLevel level);

 private:
  void OnOwnerChanged(std::int32_t landId) { OnDataChanged(landId); }
  void OnLevelChanged(LandLevel level) { OnDataChanged(level); }
  bool subscribed_ = false;
};
