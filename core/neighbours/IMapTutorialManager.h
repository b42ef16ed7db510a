#pragma once
// The map tutorials as the layers before the tutorials see them.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IMapTutorialManager : public RegisteredNeighbour<IMapTutorialManager> {
 public:
  virtual ~IMapTutorialManager() = default;

  // One of the map tutorials' objects is shown (map input and automatic events wait).
  virtual bool IsTutorialActive() const { return false; }
  // In the map view and only once, starts the map-look tutorial.
  virtual void ActivateMapLookTutorial() {}
  // Asks the castle tutorial of the own-land panel to start.
  virtual void TryActivateMainCastleTutorial() {}
  // The openers of the map stages 2, 3 and 4, shown when the stage opens.
  virtual void StartStage2OpenTutorial() {}
  virtual void StartStage3OpenTutorial() {}
  virtual void StartStage4OpenTutorial() {}
  // The map's village tutorial starts (a stage opened).
  virtual void OnMapTycoonTutorialActivation() {}
  // The last land of the map's stages has been taken.
  virtual void OnLastLandConquer() {}

  // The map tutorial and the map's village tutorial start.
  static inline eng::ProcessStatic<eng::Event<>> OnMapTutorialStart{};
  static inline eng::ProcessStatic<eng::Event<>> OnMapTycoonTutorialStart{};
  // The map tutorial ends; the map-focus tutorial's camera move has ended.
  static inline eng::ProcessStatic<eng::Event<>> OnMapTutorialEnd{};
  static inline eng::ProcessStatic<eng::Event<>> OnMapFocusTutorialEnd{};
  // The map's guided camera tutorials (the carried land, the stage opener)
  // start and end; the map holds still in between.
  static inline eng::ProcessStatic<eng::Event<>> OnBrightwindMoveTutorialStart{};
  static inline eng::ProcessStatic<eng::Event<>> OnBrightwindMoveTutorialEnd{};
  // The map's attack tutorial starts and ends.
  static inline eng::ProcessStatic<eng::Event<>> OnMapAttackTutorialStart{};
  static inline eng::ProcessStatic<eng::Event<>> OnMapAttackTutorialEnd{};
};
