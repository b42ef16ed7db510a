#pragma once
// One map stage's cover: the clouds over the stage's locked lands with its
// stage button and the arrow that invites the player to open the next stage.
// Only the handler of the current stage shows its button: captioned "explore"
// until the stage's key land is the player's, then "unlock" with the arrow.
// A press on "unlock" raises the map's stage by one (the new stage's opening:
// its key land to the fixed kingdom, its tutorials); a press on "explore"
// shows the map's stage information canvas. Every change of a land's owner
// and of the stage refreshes every handler at once.
#include <cstdint>

#include "core/neighbours/IStageUnlockHandler.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandLevel.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class StageUnlockHandler : public eng::Component, public IStageUnlockHandler {
 public:
  // The first sorting order of the cloud sprites, over every land tile.
  static constexpr int kCloudSortingOrder = 9999;

  // Scene data.
  eng::Ref<eng::Button> _infoButton;
  eng::Ref<eng::SceneObject> _infoButtonObject;
  eng::Ref<eng::TextLabel> _infoButtonText;
  eng::Ref<eng::SceneObject> _arrow;
  LandLevel _selectedLevel = LandLevel::Level1;
  eng::AssetRef<TextSO> unlockText;
  eng::AssetRef<TextSO> exploreText;

  // Takes the arrow's image.
  void OnCreate() override;
  // Follows the lands' owners and the stage, and binds the stage button.
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  void UpdateUIState();
  // The arrow shows when asked and this is the current stage; always announced.
  void SetArrowActive(bool active);
  // The arrow is fully transparent at stage 2 for the A/B groups other than
  // 2 until the village is active; opaque otherwise.
  void SetArrowVisibility();
  void OnInfoButtonClicked();
  void OnLandOwnerChanged(std::int32_t landId);
  void OnLandLevelChanged(LandLevel level);
  // The active cloud sprites below the handler get 9999, 10000, ... in hierarchy order.
  void HandleCloudSpriteSorting();

  void TriggerStageUnlockEvents(LandLevel level);
  // The land of that id changes kingdom without the resource change and the
  // conquest reward's multiplier; a missing land is skipped.
  static void SetLastLandOwner(int landId, KingdomFamily owner);
  static void TriggerStage2Tutorials();
  static void TriggerStage3Tutorials();

  eng::Image* ArrowImage() const { return _arrowImage.Get(); }

 private:
  eng::Ref<eng::Image> _arrowImage;
  bool _subscribed = false;
};
