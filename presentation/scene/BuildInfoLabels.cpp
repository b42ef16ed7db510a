/*
 * Adds the info labels and their handlers to both HUD layouts, the family view, the map view and
 * the main menu, and wires them together. A handler either sits on its label's own object or is
 * given a pointer to the label. Taps on the rename and time buttons go straight to handler methods
 * through persistent listeners. The HUD and the canvases must be built first, because their
 * objects are the parents used here, and the core objects must exist because the calendar receives
 * its time handler from here.
 */
#include "presentation/scene/BuildInfoLabels.h"

#include <memory>

#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

using Texts = std::map<std::string, eng::AssetRef<TextSO>>;

constexpr float kRateFontSize = 28;
constexpr float kRateY = -112;
constexpr eng::Vec2 kRateSize{170, 36};
// The family view's areas start where TreeCanvasHandler puts them without missions.
constexpr eng::Vec2 kTitleAreaPosition{53.5f, -260};
constexpr eng::Vec2 kTimeAreaPosition{420, -390};

eng::AssetRef<eng::Sprite> SpriteNamed(const std::string& name) {
  return std::make_shared<eng::Sprite>(name);
}

// The per-second labels under the money and population counters of a HUD layout.
template <class Handler>
Handler& RateLabel(UiBuilder& ui, eng::SceneObject& layout, const char* name, float x) {
  // The handler is added to the label's own object, so no pointer to the label is passed. Callers
  // vary only the layout, name and x: income sits at x -320 and population at x -30, both at y
  // -112, in the main and the village layout alike.
  eng::TextLabel& label = ui.Label(layout, name, "", {x, kRateY}, kRateSize, kRateFontSize, UiBuilder::kTop);
  return label.Owner().AddComponent<Handler>();
}

}  // namespace

InfoLabelObjects BuildInfoLabels(eng::Scene& scene, CoreObjects& core, HudObjects& hud,
                                 CanvasObjects& canvases, const Texts& texts) {
  UiBuilder ui(scene);
  eng::SceneObject& mainLayout = hud.main.Owner();
  eng::SceneObject& villageLayout = hud.village.Owner();
  auto& income = RateLabel<IncomePerSecTextHandler>(ui, mainLayout, "IncomePerSecText", -320);
  auto& population = RateLabel<PopulationPerSecTextHandler>(ui, mainLayout, "PopulationPerSecText", -30);
  auto& villageIncome = RateLabel<IncomePerSecTextHandler>(ui, villageLayout, "IncomePerSecText", -320);
  auto& villagePopulation =
      RateLabel<PopulationPerSecTextHandler>(ui, villageLayout, "PopulationPerSecText", -30);

  // The family view: the kingdom's name with its rename field, and the date with the time button.
  eng::SceneObject& family = canvases.gamePlay;
  auto& treeCanvas = family.AddComponent<TreeCanvasHandler>();
  eng::SceneObject& title = ui.Box(family, "TitleArea", kTitleAreaPosition, {480, 130}, UiBuilder::kTop);
  auto& kingdomName = title.AddComponent<KingdomNameTextHandler>();
  kingdomName._kingdomNameText = &ui.Label(title, "KingdomNameText", "", {0, 30}, {480, 60}, 46);
  eng::SceneObject& fieldObject = ui.Box(title, "KingdomNameField", {-80, -35}, {300, 54});
  fieldObject.AddComponent<eng::Image>();
  auto& field = fieldObject.AddComponent<KingdomRenameField>();
  field.handler = &kingdomName;
  eng::TextLabel& fieldText = ui.Label(fieldObject, "Text", "", {0, 0}, {280, 54}, 32);
  // The rename field and the name handler share this one label: textComponent here and displayText
  // below point at the same object, so a replacement has to be set in both.
  field.textComponent = &fieldText;
  kingdomName.displayText = &fieldText;
  field.placeholder =
      &InterfaceTexts::Localize(ui.Label(fieldObject, "Placeholder", "", {0, 0}, {280, 54}, 32), texts,
                                InterfaceTexts::kKingdomNewName);
  eng::Button& rename =
      ui.Button(title, "RenameButton", {160, -35}, {150, 54}, InterfaceTexts::kKingdomRename);
  // The button is created with the text key as its caption, and its child label is then localized.
  // The lookup result is dereferenced without a check, so this relies on ui.Button giving the
  // button a label.
  InterfaceTexts::Localize(*rename.GetComponentInChildren<eng::TextLabel>(), texts,
                           InterfaceTexts::kKingdomRename);
  rename.OnClick.AddPersistent<&KingdomNameTextHandler::OnAccept>(&kingdomName);

  eng::SceneObject& timeArea = ui.Box(family, "TimeArea", kTimeAreaPosition, {240, 80}, UiBuilder::kTop);
  auto& date = timeArea.AddComponent<YearTextHandler>();
  date._text = &ui.Label(timeArea, "DateText", "", {-40, 0}, {160, 60}, 34);
  eng::Button& timeButton =
      ui.Button(timeArea, "TimeButton", {80, 0}, {70, 70}, "", SpriteNamed("HUD/TimePlay"));
  auto& timeHandler = timeButton.Owner().AddComponent<TimeHandler>();
  // Icon is the button's own image. It was built with the sprite name that PlayIcon also uses, so
  // the button shows the play picture before the first tap.
  timeHandler.Icon = timeButton.Owner().GetComponent<eng::Image>();
  timeHandler.PlayIcon = SpriteNamed("HUD/TimePlay");
  timeHandler.StopIcon = SpriteNamed("HUD/TimeStop");
  timeButton.OnClick.AddPersistent<&TimeHandler::ChangeTimeStop>(&timeHandler);
  // The calendar holds the handler as a plain eng::Component reference, so this assignment does
  // not tie its field to the TimeHandler type.
  core.time._timeHandler = eng::Ref<eng::Component>(&timeHandler);
  // The tree canvas handler was added before the areas existed, so their rects can only be handed
  // over once both boxes are built.
  treeCanvas.TitleArea = &UiBuilder::RectOf(title);
  treeCanvas.TimeArea = &UiBuilder::RectOf(timeArea);

  // The map view: the stage the kingdom has reached and where its capital lies.
  eng::SceneObject& mapInfo = ui.Box(canvases.mapView, "MapInfoArea", {0, -300}, {900, 170}, UiBuilder::kTop);
  auto& stage = mapInfo.AddComponent<StageChangeTextHandler>();
  stage._stageText = &ui.Label(mapInfo, "StageText", "", {0, 40}, {900, 70}, 48);
  stage._brigthwindText = InterfaceTexts::Find(texts, InterfaceTexts::kMapStageBrightwind);
  stage._dreadmireText = InterfaceTexts::Find(texts, InterfaceTexts::kMapStageDreadmire);
  auto& capitalInfo = mapInfo.AddComponent<CapitalInfoTextHandler>();
  capitalInfo._text = &ui.Label(mapInfo, "CapitalInfoText", "", {0, -40}, {900, 90}, 30);
  capitalInfo._capitalInfoText = InterfaceTexts::Find(texts, InterfaceTexts::kMapCapitalInfo);

  eng::TextLabel& versionLabel =
      ui.Label(canvases.mainMenu, "VersionText", "", {0, 40}, {400, 40}, 26, UiBuilder::kBottom);
  auto& version = versionLabel.Owner().AddComponent<VersionText>();

  // Members are filled by position. The two income labels share one type and so do the two
  // population labels, so swapping a main label with its village twin would still compile and give
  // callers the wrong layout's label.
  return InfoLabelObjects{income,      population, villageIncome, villagePopulation, treeCanvas, kingdomName,
                          field,       rename,     date,          timeHandler,       timeButton, stage,
                          capitalInfo, version};
}
