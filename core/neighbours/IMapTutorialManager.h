#pragma once
// The map tutorials as the layers before the tutorials see them.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IMapTutorialManager : public RegisteredNeighbour<IMapTutorialManager> {
 public:
  virtual ~IMapTutorialManager() = default;

  // The map's guided camera tutorials (the carried land, the stage opener)
  // start and end; the map holds still in between.
  static inline eng::ProcessStatic<eng::Event<>> OnBrightwindMoveTutorialStart{};
  static inline eng::ProcessStatic<eng::Event<>> OnBrightwindMoveTutorialEnd{};
  // The map's attack tutorial starts and ends.
  static inline eng::ProcessStatic<eng::Event<>> OnMapAttackTutorialStart{};
  static inline eng::ProcessStatic<eng::Event<>> OnMapAttackTutorialEnd{};
};
