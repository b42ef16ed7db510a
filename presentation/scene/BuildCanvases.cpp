/*
 * Creates the screen canvases of the game scene, fills the two stage-end canvases with their
 * panels, and gives the UIManager a pointer to each canvas. The order is deliberate: canvases and
 * panels first, then the manager's fields, and last the switching off, so that controllers, labels
 * and click handlers are added while their objects are still active. The returned struct holds
 * references into the scene, through which later builders reach a canvas to add their own panels.
 */
#include "presentation/scene/BuildCanvases.h"
#include "presentation/effects/LevelEndEffectHandler.h"
#include "presentation/scene/EntryTween.h"

#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kStateOrder = 0;
constexpr int kMissionOrder = 1;
// The effects canvas uses order 8, so this value has to stay below that for bursts and messages to
// cover the decision card.
constexpr int kActionOrder = 5;

using Texts = std::map<std::string, eng::AssetRef<TextSO>>;

// A label that shows the interface text of that key in the current language.
eng::TextLabel& Localized(eng::TextLabel& label, const Texts& texts, const char* key) {
  return InterfaceTexts::Localize(label, texts, key);
}

// A button whose caption is the interface text of that key, bound to the handler.
template <auto Handler, class T>
eng::Button& LocalizedButton(UiBuilder& ui, eng::SceneObject& parent, const char* name, eng::Vec2 position,
                             eng::Vec2 size, const Texts& texts, const char* key, T& handler) {
  // The key serves as a first caption. The next line hands the button's own label to Localize, and
  // its dereference relies on the button having a text label at or below it.
  eng::Button& button = ui.Button(parent, name, position, size, key);
  Localized(*button.GetComponentInChildren<eng::TextLabel>(), texts, key);
  // The method is fixed at compile time and just the handler's address is registered, so the
  // handler must live as long as the button can be clicked.
  button.OnClick.template AddPersistent<Handler>(&handler);
  return button;
}

}  // namespace

// Compares the objects' scene names, not the member names: "MissionCanvas" is found and "mission"
// is not. Groups inside a canvas, such as "TycoonSlider", give null too.
eng::SceneObject* CanvasObjects::Find(std::string_view name) const {
  for (eng::SceneObject* canvas : {&mainMenu, &gamePlay, &tycoon, &mission, &stageComplete, &stageFail,
                                   &mapView, &administrativeView, &action, &rollDice})
    if (canvas->Name() == name) return canvas;
  return nullptr;
}

CanvasObjects BuildCanvases(eng::Scene& scene, HudObjects& hud, const Texts& texts) {
  UiBuilder ui(scene);
  auto& manager = scene.CreateObject("UIManager").AddComponent<UIManager>();

  eng::SceneObject& mainMenu = ui.Canvas("MainMenuCanvas", kStateOrder);
  eng::SceneObject& gamePlay = ui.Canvas("GamePlayCanvas", kStateOrder);
  eng::SceneObject& tycoon = ui.Canvas("TycoonCanvas", kStateOrder);
  // This group and the slider group are children of the tycoon canvas, so they disappear with it,
  // although the UIManager also gets a pointer to each of them.
  eng::SceneObject& buildingButtons =
      ui.Box(tycoon, "TycoonBuildingButtons", {0, 120}, {1080, 200}, UiBuilder::kBottom);
  eng::SceneObject& slider = ui.Box(tycoon, "TycoonSlider", {-470, 0}, {80, 600});
  eng::SceneObject& mission = ui.Canvas("MissionCanvas", kMissionOrder);

  eng::SceneObject& stageComplete = ui.Canvas("StageCompleteCanvas", kStateOrder);
  auto& completeController = stageComplete.AddComponent<StageCompleteController>();
  eng::SceneObject& completePanel = ui.Box(stageComplete, "StageCompletePanel", {0, 0}, {900, 900});
  AddEntryTween(completePanel).AddComponent<LevelEndEffectHandler>()._initialScale = 0.8f;
  Localized(ui.Label(completePanel, "TitleText", "", {0, 250}, {820, 140}, 64), texts,
            InterfaceTexts::kStageCompleteTitle);
  eng::Button& next = LocalizedButton<&StageCompleteController::OnLevelCompleteNextButtonClicked>(
      ui, completePanel, "NextButton", {0, -250}, {520, 140}, texts, InterfaceTexts::kStageCompleteNext,
      completeController);

  eng::SceneObject& stageFail = ui.Canvas("StageFailCanvas", kStateOrder);
  auto& failController = stageFail.AddComponent<StageFailController>();
  eng::SceneObject& failPanel = ui.Box(stageFail, "StageFailPanel", {0, 0}, {900, 1000});
  AddEntryTween(failPanel).AddComponent<LevelEndEffectHandler>()._initialScale = 0.8f;
  Localized(ui.Label(failPanel, "TitleText", "", {0, 330}, {820, 140}, 64), texts,
            InterfaceTexts::kStageFailTitle);
  // Left empty and not localized, since it is to hold a number; the manager receives it below as
  // LevelNumberText.
  eng::TextLabel& level = ui.Label(failPanel, "LevelNumberText", "", {0, 200}, {600, 80}, 48);
  Localized(ui.Label(failPanel, "InfoText", "", {0, 40}, {800, 200}, 40), texts,
            InterfaceTexts::kStageFailInfo);
  eng::Button& retry = LocalizedButton<&StageFailController::OnLevelFailRetryButtonClicked>(
      ui, failPanel, "RetryButton", {0, -300}, {560, 140}, texts, InterfaceTexts::kStageFailRetry,
      failController);

  eng::SceneObject& mapView = ui.Canvas("MapViewCanvas", kStateOrder);
  eng::SceneObject& administrative = ui.Canvas("AdministrativeViewCanvas", kStateOrder);
  eng::SceneObject& action = ui.Canvas("ActionCanvas", kActionOrder);
  eng::SceneObject& rollDice = ui.Canvas("RollDiceCanvas", kStateOrder);

  // Nothing ties these lists together: a new canvas needs its field set here, a place in the
  // hiding loop below if it starts hidden, and an entry in Find.
  manager.MainMenuCanvas = &mainMenu;
  manager.GamePlayCanvas = &gamePlay;
  manager.TycoonCanvas = &tycoon;
  manager.MissionCanvas = &mission;
  manager.StageCompleteCanvas = &stageComplete;
  manager.StageFailCanvas = &stageFail;
  manager.MapViewCanvas = &mapView;
  manager.AdministrativeViewCanvas = &administrative;
  manager.ActionCanvas = &action;
  manager.RollDiceCanvas = &rollDice;
  manager.TycoonBuildingButtons = &buildingButtons;
  manager.TycoonSlider = &slider;
  manager.SettingsButton = &hud.settingsButton;
  manager.CheatSettingsButton = &hud.cheatSettingsButton;
  manager.LevelNumberText = &level;

  // As MAIN_MENU shows them, the state of every scene start: the state
  // manager enters it before the UIManager listens.
  for (eng::SceneObject* canvas :
       {&gamePlay, &tycoon, &mission, &stageComplete, &stageFail, &mapView, &administrative, &rollDice})
    canvas->SetActive(false);

  // The values must follow the member order of CanvasObjects. Ten neighbours share the type
  // SceneObject&, so two swapped names would still compile and give callers the wrong canvas.
  return CanvasObjects{manager,       mainMenu,           gamePlay,       tycoon,         mission,
                       stageComplete, stageFail,          mapView,        administrative, action,
                       rollDice,      completeController, failController, next,           retry};
}
