#pragma once
// The one-time information panels of the map's milestone lands: once a
// conquest of land 8, 14 or 16 (first stage), 31 (second) or 60 (third) has
// been acknowledged, the panel of that land explains what it opened up. Each
// panel shows at most once per save (its flag is saved as it opens) and holds
// back automatic pop-ups, events and land taps until its button completes it;
// some completions end with the camera flying to the current stage's button.
#include <cstdint>
#include <optional>

#include "core/neighbours/ILandTakenInfoPanelHandler.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "map/lands/Land.h"

class LandTakenInfoPanelHandler : public eng::Component, public ILandTakenInfoPanelHandler {
 public:
  // Where the camera settles over the focus button, and how fast it gets there.
  static constexpr float kFocusOffset = 5;
  static constexpr float kFocusMoveTime = 0.5f;
  static constexpr float kStageZoom = 0.3f;
  // The hold lasts this long (real time) after a camera-move completion.
  static constexpr float kCompleteDelay = 1.0f;

  // Scene data: the panels.
  eng::Ref<eng::SceneObject> Land8Info;
  eng::Ref<eng::SceneObject> Land14Info;
  eng::Ref<eng::SceneObject> Land31Info;
  eng::Ref<eng::SceneObject> Land38Info;
  eng::Ref<eng::SceneObject> Land60Info;
  eng::Ref<eng::SceneObject> FirstStageAB1;
  eng::Ref<eng::SceneObject> FirstStageAB2;

  // Finds the milestone lands in the land manager's list.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  // Decides and shows the panel of a land the player has just taken.
  virtual void OnLandOwnerChanged(std::int32_t landId);
  void OnLandRewardClaimed(std::int32_t landId);

  void CompleteLand8Info();
  void CompleteLand14Info();
  void CompleteLand31Info();
  void CompleteLand38Info();
  void CompleteLand60Info();
  void CompleteFirstStageAB1();
  void CompleteFirstStageAB2();

  // Nothing when the flag is set; else sets it, shows the panel and raises LandInfoActivated.
  void TryShowInfoPanel(eng::SceneObject* panel, bool& flag);
  // Hides the panel and raises LandInfoCompleted.
  void CompleteInfoPanel(eng::SceneObject* panel);
  // Hides the panel (if any), zooms (if given), flies the camera to the
  // stage's focus button and raises LandInfoCompleted 1 s later (real time).
  void CompleteInfoPanelWithCameraMove(eng::SceneObject* panel, std::optional<float> zoom);

 private:
  void OnLandInfoActivated();
  void OnLandInfoCompleted();
  Land* MilestoneLand(int id);

  eng::Ref<Land> _land8, _land14, _land16, _land31, _land38, _land60;
  bool _subscribed = false;
};
