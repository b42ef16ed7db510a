#include "presentation/popup/PopUpManager.h"

#include "core/time/PopUpQuery.h"

bool PopUpManager::IsPopUpActive() const {
  if (*IsTransactionActive) return true;
  for (const auto& entry : PopUpObjects) {
    const eng::SceneObject* popUp = entry.Get();
    if (popUp && popUp->IsAlive() && popUp->ActiveInHierarchy()) return true;
  }
  return false;
}

void PopUpManager::OnCreate() {
  Singleton<PopUpManager>::OnCreate();
  if (IsDuplicate()) return;
  // The core's parts ask through PopUpQuery; with no live manager the flag alone answers.
  PopUpQuery::SetSource([] {
    const PopUpManager* manager = RegisteredInstance();
    return manager ? manager->IsPopUpActive() : *IsTransactionActive;
  });
}
