#pragma once
// The tap handler of a land tile. In the map view a tap on a rival or free
// land opens the selected-land panel, a tap on one of the player's lands
// opens its castle page; while a dice-board action waits for a target, the
// tap picks the target instead. The tile is touchable or not as the map
// tutorials start and end.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "map/lands/Land.h"

class LandClickBehaviour : public eng::Component {
 public:
  static constexpr int kAttackTutorialLandId = 2;
  static constexpr float kAttackTutorialDelay = 2;

  // Finds the tile and its button and binds the tap.
  void OnCreate() override;
  // Follows the map tutorials.
  void OnStart() override;
  void OnDestroy() override;

  void OnClick();
  void ActivateLandCanvas();
  void EnableInteraction();
  void DisableInteraction();

 private:
  void OnAttackTutorialStart();

  eng::Ref<Land> _myLand;
  eng::Ref<eng::Button> _landButton;
  bool _subscribed = false;
};
