#pragma once
// The shell of the interface: owns the top-level canvases of the game scene
// and shows the ones of the current game state, plays a haptic cue on some
// changes, keeps the mission canvas in step with the village tutorial and the
// saved mission flag ("MissionIsActive"), and places the settings buttons.
//
// While enabled it follows the village tutorial's shown, hidden and
// missions-activated events, the mission manager's new mission and the
// village activation event (all raised by the missions and tutorials).
#include <vector>

#include "core/state/GameStateDependency.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

class UIManager : public GameStateDependency {
 public:
  static constexpr const char* kMissionIsActiveKey = "MissionIsActive";

  // The instance set at creation (null once it is destroyed).
  static UIManager* Instance();

  eng::Ref<eng::SceneObject> MainMenuCanvas;
  eng::Ref<eng::SceneObject> GamePlayCanvas;
  eng::Ref<eng::SceneObject> TycoonCanvas;
  eng::Ref<eng::SceneObject> MissionCanvas;
  eng::Ref<eng::SceneObject> StageCompleteCanvas;
  eng::Ref<eng::SceneObject> StageFailCanvas;
  eng::Ref<eng::SceneObject> MapViewCanvas;
  eng::Ref<eng::SceneObject> AdministrativeViewCanvas;
  // Hosts the decision card pop-ups; shown or hidden per state, not managed.
  eng::Ref<eng::SceneObject> ActionCanvas;
  eng::Ref<eng::SceneObject> RollDiceCanvas;
  eng::Ref<eng::SceneObject> TycoonBuildingButtons;
  eng::Ref<eng::SceneObject> TycoonSlider;
  eng::Ref<eng::RectTransform> SettingsButton;
  eng::Ref<eng::RectTransform> CheatSettingsButton;
  // "Level " and the level number.
  eng::Ref<eng::TextLabel> LevelNumberText;
  // The dice board's tile information panel, which a board tile reads when
  // clicked; the dice board's builder sets it.
  eng::Ref<eng::Component> boardInfo;

  // The canvases hidden on every state change, filled in the start step:
  // main menu, family view, village, level complete, level fail, map,
  // administration, dice board.
  std::vector<eng::Ref<eng::SceneObject>> _managedCanvases;

  void OnCreate() override;
  // Binds the state callbacks, fills the managed list, then SetCanvas.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Level label, every managed canvas hidden, the mission canvas by the
  // mission rule, the dice button refresh, then the state's own canvases,
  // decision card canvas and haptic cue.
  void OnStateChangeCallback(GameStates state) override;
  // The dice board canvas, after the general callback has hidden everything.
  void OnStateChangeRollDice() override;

  // With the village tutorial bypassed: "MissionIsActive" = 1 and the mission
  // canvas shown. Otherwise it is shown exactly when isActive and
  // "MissionIsActive" is 1.
  void SetMissionActive(bool isActive);
  // The settings button at (85, -265) and the developer settings button at
  // (200, -265), both anchored to the top left.
  void SetCanvas();
  // A village tutorial step's guidance is shown: the building buttons and the
  // zoom slider hide; with "MissionIsActive" 0 the mission canvas hides too.
  void OnTutorialShown();
  // The guidance is hidden: building buttons and slider return, the mission canvas by the rule.
  void OnTutorialHidden();
  void OnMissionActivated();
  void OnMissionClosed();
  // The reload button: the level manager retries the level.
  void OnReloadButtonClicked();

 private:
  static inline eng::ProcessStatic<eng::Ref<UIManager>> instance_{};
};
