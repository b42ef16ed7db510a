#include "court/scene/ConnectCourtEvents.h"

#include "court/actions/ActionManager.h"

void ConnectCourtEvents(CoreObjects& core, PresentationObjects& view) {
  eng::Event<>& closed = *ActionManager::OnActionPopUpClosed;
  core.playTime.ActionPopUpClosed().Follow(closed);
  InfoLabelObjects& labels = view.labels;
  for (ResourcePerSecTextHandler* label :
       {static_cast<ResourcePerSecTextHandler*>(&labels.income),
        static_cast<ResourcePerSecTextHandler*>(&labels.population),
        static_cast<ResourcePerSecTextHandler*>(&labels.villageIncome),
        static_cast<ResourcePerSecTextHandler*>(&labels.villagePopulation)})
    label->Refresh().Follow(closed);
}
