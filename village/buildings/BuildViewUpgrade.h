#pragma once
// A building's sequence of looks (its model stages) and the one shown now.
// The building's kind steps it on (UpgradeableBuilding::UpgradeBuilding);
// the stage reached is saved under "BuildingView" + the building's Id. The
// looks are expected to be inactive in the scene: on enable the saved look
// is shown (with _dontTurnOffBeforeView every look up to it, since the looks
// then pile up instead of replacing each other).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class BuildViewUpgrade : public eng::Component {
 public:
  static constexpr const char* SaveKeyPrefix = "BuildingView";
  // The owning building is looked for this many parents up.
  static constexpr int kOwnerSearchDepth = 5;

  // Raised after each step to the next look.
  static inline eng::ProcessStatic<eng::Event<>> OnBuildViewUpgrade{};

  std::vector<eng::Ref<eng::SceneObject>> _views;
  bool _dontTurnOffBeforeView = false;
  std::string _houseName;

  void OnEnable() override;

  // Steps to the next look and saves it; nothing at the last look.
  void Upgrade();
  bool IsLastView();
  // The look shown now: the saved index (0 for the first look).
  int GetCurrentIndex();
  std::string SaveKey() const { return SaveKeyPrefix + _houseName; }

 private:
  // The owning building's Id as _houseName, then the saved index.
  void Load();
  void ShowInitialLook();

  int _currentIndex = 0;
  bool loaded_ = false;
};
