#pragma once
// The kingdom counters of the head-up display: the player's total money,
// population and happiness (bar and face), coupons, slot spins and gems, and
// the "2x" badges of running income and population boosts. It owns no game
// data: it reads the totals when told that they changed and punches every
// changed number.
//
// A tick changes the lands' money and people many times in one frame, so
// inside a frame the money and people counters only note the change and are
// rewritten once, at the panel's late step (or when the panel is switched
// off); a hidden panel rewrites them when it is shown again. What the counter
// shows at the end of the frame is the same: the last totals, punched when
// any change of the frame found it still.
//
// The coupon and spin counts and the boost events belong to later parts of
// the game; their builders subscribe OnSkipItCountChanged, OnSpinCountChanged
// and the badge operations to their events.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/inventory/InventoryItemTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/hud/TextAnimationHandler.h"

class ResourcePanelUI : public eng::Component {
 public:
  static constexpr int kFaceCount = 5;

  eng::Ref<eng::TextLabel> IncomeText;
  eng::Ref<eng::TextLabel> PopulationText;
  eng::Ref<eng::SceneObject> Income2xTextObject;
  eng::Ref<eng::SceneObject> Population2xTextObject;
  eng::Ref<eng::TextLabel> GemText;
  eng::Ref<eng::TextLabel> HappinessText;
  eng::Ref<eng::TextLabel> SkipItText;
  eng::Ref<eng::TextLabel> SpinText;
  // Its fill shows happiness.
  eng::Ref<eng::Image> HappinessBar;
  // One of the five faces.
  eng::Ref<eng::Image> HappinessIcon;
  // The faces from saddest to happiest; with fewer than five the face is left alone.
  std::vector<eng::AssetRef<eng::Sprite>> HappinessSprites;
  TextAnimationHandler _animationHandler;

  // Refreshes every counter once and subscribes to the land and inventory events.
  void OnStart() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Money, population, happiness, coupons, spins and gems, in that order
  // (the land id of an owner change is ignored).
  void RefreshAllResourceTexts(std::int32_t landId = 0);
  void OnMoneyChanged();
  void OnPopulationChanged();
  // The text "h%", then the bar (h / 100 of 0.85, of 0.8 in the village layout) and the face.
  void OnHappinessChanged();
  void OnSkipItCountChanged();
  void OnSpinCountChanged();
  // Only a change of the GEM count refreshes the gem counter.
  void OnGemChanged(InventoryItemTypes type, std::int32_t amount);
  // Face index: below 25 is 0, below 40 is 1, below 60 is 2, below 75 is 3, else 4;
  // only a new face is set and punched.
  void SetHappinessIcon(int happiness);
  static int FaceIndex(int happiness);

  void ShowIncomeBoostIndicator();
  void HideIncomeBoostIndicator();
  void ShowPopulationBoostIndicator();
  void HidePopulationBoostIndicator();

 private:
  enum class Kind { Money, Population };
  // Where a changed counter waits for its write: nowhere, the late step of
  // this frame, or the panel being shown again.
  enum class Wait { None, LateStep, Shown };
  // A money or people counter: its wait, whether a change found it still (so
  // that the write punches it), and the last punch it started.
  struct Counter {
    Wait wait = Wait::None;
    bool punchPending = false;
    std::shared_ptr<const eng::TweenCore> punch;
  };

  void Changed(Kind kind);
  void Write(Kind kind, bool punch);
  void WritePending();
  bool FindsStill(Kind kind) const;
  static void Punched(Counter& counter, const eng::Tween& started);
  Counter& Of(Kind kind);
  const eng::Ref<eng::TextLabel>& LabelOf(Kind kind) const;
  void RefreshGems();
  eng::Tween SetPunched(const eng::Ref<eng::TextLabel>& label, std::string text, bool punch = true);

  Counter money_;
  Counter population_;
  // The frame whose late step has run: later changes in it are written at once.
  long lateStepFrame_ = -1;
  eng::Ref<Wrenfall::InventoryPlugin::InventoryController> inventory_;
  bool subscribed_ = false;
};
