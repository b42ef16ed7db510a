#pragma once
// The land-taken information panel of the map as the view bar hears it.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class ILandTakenInfoPanelHandler {
 public:
  // Raised when the panel opens and when it completes.
  static inline eng::ProcessStatic<eng::Event<>> LandInfoActivated{};
  static inline eng::ProcessStatic<eng::Event<>> LandInfoCompleted{};

 protected:
  ~ILandTakenInfoPanelHandler() = default;
};
