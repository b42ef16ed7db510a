#pragma once
// The technology panel's three tabs (income, population, military): the
// selected tab's page shows and its button is tinted darker. The selection
// is remembered while the game runs (not saved) and shown again each time
// the panel opens.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

class TechnologyTreeSelection : public eng::Component {
 public:
  static constexpr int kSectionCount = 3;

  eng::Ref<eng::SceneObject> _incomeSection, _populationSection, _militarySection;
  eng::Ref<eng::Button> _incomeSectionButton, _populationSectionButton, _militarySectionButton;
  eng::Color _activeTabColor{0.75f, 0.75f, 0.75f, 1};
  eng::Color _inactiveTabColor{1, 1, 1, 1};

  void OnEnable() override;
  // Shows that tab: 0 income, 1 population, 2 military; any other index shows the income tab.
  void ActivateSection(int index);
  void SetTabState(eng::SceneObject* page, eng::Button* button, bool active);
  int CurrentSectionIndex() const { return _currentSectionIndex; }

 private:
  int _currentSectionIndex = 0;
};
