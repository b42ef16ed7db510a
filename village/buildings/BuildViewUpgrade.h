#pragma once
// A building's sequence of looks (its model stages) and the one shown now.
// The building's kind steps it on (UpgradeableBuilding::UpgradeBuilding);
// the stage reached is saved under "BuildingView" + the building's Id. The
// looks are expected to be inactive in the scene: on enable the saved look
// is shown (with _dontTurnOffBeforeView every look up to it, since the looks
// then pile up instead of replacing each other). A step slides the new look
// in from _effectTargetPos and, unless the looks pile up, shrinks the old
// one away; a step that comes while the last one still runs kills that one
// where it stands (its particles, sounds and hiding never happen).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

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
  eng::Vec3 _effectTargetPos{0, -10, 0};
  float _effectScaleDuration = 0.3f;
  float _effectPosDuration = 0.5f;
  eng::Ease _effectScaleEase = eng::Ease::InBack;
  eng::Ease _effectPosEase = eng::Ease::OutBack;
  std::vector<eng::Ref<eng::ParticleSystem>> _upgradeCompleteParticles;
  // The old look shrinks to this share of its size before it hides.
  static constexpr float kShrunkScale = 0.6f;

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

  // The slide of the new look (and the shrink of the old one).
  void Transition(eng::SceneObject* activeView, eng::SceneObject* beforeView);

  int _currentIndex = 0;
  bool loaded_ = false;
  eng::Ref<eng::SceneObject> _activeView, _beforeView;
  eng::Sequence _transitionSequence;
};
