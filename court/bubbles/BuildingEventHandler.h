#pragma once
// The speech bubble of one village building: shown now and then by the
// village's event timer, it queues the building's next card for the ruler on
// the village card queue when tapped. The component sits on a child of the
// building's object; the building is found on its parent or above.
#include <vector>

#include "core/neighbours/IVillageBuilding.h"
#include "court/cards/ActionContainer.h"
#include "court/cards/ActionSO.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class BuildingEventHandler : public eng::Component {
 public:
  // The bubble (with its button).
  eng::Ref<eng::SceneObject> _eventRaiseCanvas;
  // The building's cards, queued in this order, cycling.
  std::vector<ActionContainer> BuildingActionList;
  // The building's component, on which its IVillageBuilding is found.
  eng::Ref<eng::Component> _building;

  // Finds the building and hides the bubble.
  void OnStart() override;

  // Shows the bubble when it is hidden and the building is unlocked. A
  // building without cards is reported and never shows its bubble.
  void ActivateCanvas();
  void SetCanvasActive(bool isActive);
  // Queues the card of GetAction for the ruler, with this building, on the
  // village queue, and hides the bubble.
  void OnBubbleClicked();
  // The first card not drawn yet (marks are reset when all were drawn);
  // null when the building has no cards.
  ActionContainer* GetAction();

  IVillageBuilding* Building() const;
  bool IsBubbleShown() const;

 private:
  bool warnedEmpty_ = false;
};
