#include "court/scene/ConnectCourtEvents.h"

#include "core/time/PlayTimeManager.h"
#include "court/actions/ActionManager.h"
#include "court/ministers/Minister.h"

void ConnectCourtEvents(CoreObjects& core, PresentationObjects& view) {
  eng::Event<>& closed = *ActionManager::OnActionPopUpClosed;
  core.playTime.ActionPopUpClosed().Follow(closed);
  // The family view's low-income timer asks for a card about the poorest grown member.
  PlayTimeManager::RaiseLowPersonEvent = [] {
    if (ActionManager* actions = ActionManager::RegisteredInstance()) actions->RaiseLowPersonEvent();
  };
  InfoLabelObjects& labels = view.labels;
  for (ResourcePerSecTextHandler* label :
       {static_cast<ResourcePerSecTextHandler*>(&labels.income),
        static_cast<ResourcePerSecTextHandler*>(&labels.population),
        static_cast<ResourcePerSecTextHandler*>(&labels.villageIncome),
        static_cast<ResourcePerSecTextHandler*>(&labels.villagePopulation)}) {
    label->Refresh().Follow(closed);
    // A post filled or left changes what the kingdom earns at once.
    label->Refresh().Follow(*Minister::OnMinisterAdded);
    label->Refresh().Follow(*Minister::OnMinisterRemove);
  }
}
