/*
 * Switches three pages and their button tints together from one remembered index, which OnEnable
 * applies again.
 */
#include "village/technology/TechnologyTreeSelection.h"

#include "engine/ui/Image.h"

void TechnologyTreeSelection::OnEnable() {
  ActivateSection(_currentSectionIndex);
}

void TechnologyTreeSelection::ActivateSection(int index) {
  // Corrected before it is stored and compared; an index of 3 would otherwise match no tab and
  // hide all the pages.
  if (index < 0 || index >= kSectionCount) index = 0;
  _currentSectionIndex = index;
  SetTabState(_incomeSection.Get(), _incomeSectionButton.Get(), index == 0);
  SetTabState(_populationSection.Get(), _populationSectionButton.Get(), index == 1);
  SetTabState(_militarySection.Get(), _militarySectionButton.Get(), index == 2);
}

void TechnologyTreeSelection::SetTabState(eng::SceneObject* page, eng::Button* button, bool active) {
  if (page) page->SetActive(active);
  if (!button) return;
  if (auto* image = button->GetComponent<eng::Image>())
    image->SetColor(active ? _activeTabColor : _inactiveTabColor);
}
