#pragma once
// The castle page's one-time tutorial: after the land panel's introduction
// the four main widgets' info areas pop in, a dark overlay covers the screen
// with the building canvas above it, and the tutorial hand points at the
// mine's upgrade button. The first castle upgrade ends it. It also sizes the
// building canvas to leave room for the advertising banner.
#include <string>

#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "map/castle/BuildingBase.h"

class MainCastleTutorial : public Singleton<MainCastleTutorial> {
 public:
  static inline const std::string TutorialCompletedKey = "MainCastleTutorialCompleted";
  static constexpr int TutorialSortingOrder = 250;
  static constexpr int DefaultSortingOrder = 0;
  static constexpr float kStartDelay = 0.1f;
  static constexpr float kPopInWait = 0.4f;
  static constexpr float kPopInTime = 0.5f;
  static constexpr float kPopInScale = 1.2f;

  eng::Ref<eng::SceneObject> tutorialOverlay;
  eng::Ref<eng::Canvas> buildingCanvas;
  eng::Ref<MainCastle::BuildingBase> wallBuilding;
  eng::Ref<MainCastle::BuildingBase> barracksBuilding;
  eng::Ref<MainCastle::BuildingBase> farmBuilding;
  eng::Ref<MainCastle::BuildingBase> mineBuilding;

  static inline eng::ProcessStatic<eng::Event<>> OnMapCastleTutorialStarted{};
  static inline eng::ProcessStatic<eng::Event<>> OnMapCastleTutorialCompleted{};

  void OnEnable() override;
  void OnDisable() override;

  // Once per save (the key is set as it starts), 0.1 s later.
  void TryActivateTutorial();
  bool IsTutorialActive() const;
  void SetTutorialActive(bool active);
  void DeactivateTutorial(MainCastle::BuildingBase& building);
  void DeactivateTutorial();
  void SetScale();
  void SetInfoAreaEffect();

 private:
  bool subscribed_ = false;
};
