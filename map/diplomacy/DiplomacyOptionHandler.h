#pragma once
// One option button of the diplomacy panel: its label (the option's text, a
// line break, then its money, population and relation changes), the chance
// of a rolling option, and while one of its cooldowns runs the remaining
// time in place of the press. An option may be pressed when the kingdom's
// relation reaches its condition and the player holds at least the money
// it moves; it is dimmed otherwise.
#include <string>

#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "map/diplomacy/ButtonActionSO.h"
#include "presentation/localization/TextSO.h"

class DiplomacyHandler;

class DiplomacyOptionHandler : public eng::Component {
 public:
  static constexpr const char* kGainColor = "#4FFF3B";
  static constexpr const char* kCostColor = "#FF4042";
  static constexpr float kDimmedAlpha = 0.75f;

  eng::Ref<eng::TextLabel> _optionText;
  eng::Ref<eng::TextLabel> _chanceText;
  eng::Ref<eng::TextLabel> _cooldownText;
  eng::Ref<eng::SceneObject> _cooldownObject;
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  eng::Ref<eng::SceneObject> _rewardedIcon;
  eng::AssetRef<TextSO> _buttonRelationSO;
  eng::AssetRef<TextSO> _buttonPopulationSO;
  eng::AssetRef<TextSO> _buttonChanceSO;
  // The panel's handler that applies a plain option when it is pressed.
  eng::Ref<DiplomacyHandler> _diplomacyHandler;
  ButtonAction SelectedButton;
  // The row is the vassal button: a press makes the vassal attempt.
  bool vassal = false;

  void Init(const ButtonAction& option);
  void UpdateInteractionState();
  void SetButtonAppearance(bool interactable, bool showCooldown);
  // The option's signed money change (a gain is positive).
  double GetMoneyCost() const;
  std::string GetMoneyText() const;
  std::string GetPopulationText() const;
  std::string GetRelationText() const;
  // The option's text, a line break, then each non-empty change text followed by six spaces.
  std::string GetFormattedText() const;
  bool IsDiplomacyOptionActive() const { return _isTimerActive; }
  eng::RectTransform* ChanceRectTransform() const;
  // The remaining time of the first running cooldown (money, population,
  // recruit) that the option uses; the state again when one begins or the last has ended.
  void OnUpdate() override;

 private:
  void OnClicked();
  bool _isTimerActive = false;
  bool _cooldownShown = false;
};
