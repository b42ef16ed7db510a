/*
 * Builds the scrolling panel in which the player picks a family member, and the template from
 * which its rows are made. The builder creates the panel, title, exit and list, and stores
 * references to them in a handler on the canvas. The handler also receives the row template, the
 * row backgrounds and the title texts, so that rows can be added later under the list's content.
 * The panel starts hidden and is handed to TimeManager, while the canvas with the handler stays
 * active.
 */
#include "court/scene/BuildCharacterSelection.h"

#include <memory>
#include <string>

#include "court/scene/PanelParts.h"
#include "court/scene/PanelTexts.h"
#include "court/selection/CharacterDataHandler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Masks.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kSelectionSortingOrder = 20;
constexpr eng::Color kPanelColor{0.13f, 0.10f, 0.08f, 0.97f};
constexpr eng::Color kShadowColor{0, 0, 0, 0.6f};
constexpr eng::Vec2 kRowSize{880, 170};

// The row backgrounds, used in turn down the list.
const char* const kRowBackgrounds[] = {"UI/SelectionRow_Gold", "UI/SelectionRow_Crimson",
                                       "UI/SelectionRow_Azure"};

// One attribute of a row: the caption above, bound to the content's text, and the empty value
// label below it, which is returned for the row's handler.
eng::TextLabel& StatColumn(UiBuilder& ui, const PanelTexts& texts, eng::SceneObject& row, const char* name,
                           const char* captionField, float x) {
  texts.Bind(ui.Label(row, std::string(name) + "Caption", "", {x, 35}, {140, 44}, 28), captionField);
  return ui.Label(row, name, "", {x, -20}, {140, 56}, 40);
}

}  // namespace

eng::AssetRef<eng::ObjectTemplate> CharacterRowTemplate(const CardLibrary& cards) {
  // The texts live as long as the game's card content; the template holds the assets it binds.
  const auto iq = cards.TextField("Panels.IQ");
  const auto influence = cards.TextField("Panels.Influence");
  const auto military = cards.TextField("Panels.Military");
  const auto age = cards.TextField("Panels.Age");
  // The template runs long after this function returns, so it captures a small library of its own
  // by value. A captured reference to cards would dangle, since BuildCourtObjects passes a local
  // library that it moves into its result at the end. A caption added to the row must be added
  // here too, or the row will not find it.
  CardLibrary captions;
  captions.textFields = {
      {"Panels.IQ", iq}, {"Panels.Influence", influence}, {"Panels.Military", military}, {"Panels.Age", age}};
  return std::make_shared<eng::ObjectTemplate>(
      "CharacterRow", [captions](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        const PanelTexts texts(captions);
        eng::SceneObject& root = scene.CreateRectObject("CharacterRow", parent);
        UiBuilder::RectOf(root).SetSizeDelta(kRowSize);
        auto& image = root.AddComponent<eng::Image>();
        auto& button = root.AddComponent<eng::Button>();
        // The button needs to be told which graphic is its own; the image on the same object
        // serves as the row's background.
        button.targetGraphic = eng::Ref<eng::Graphic>(&image);
        auto& row = root.AddComponent<CharacterDataHandler>();
        row.CharacterButton = &button;
        const PortraitImages portrait = Portrait(ui, root, {-360, 0}, 140);
        row.IconBGImage = &portrait.background;
        row.IconImage = &portrait.portrait;
        row.NameText = &ui.Label(root, "Name", "", {-170, 35}, {220, 56}, 40);
        texts.Bind(ui.Label(root, "AgeCaption", "", {-210, -25}, {120, 44}, 28), "Panels.Age");
        row.AgeText = &ui.Label(root, "Age", "", {-120, -25}, {80, 50}, 34);
        row.IQText = &StatColumn(ui, texts, root, "IQ", "Panels.IQ", 0);
        row.InfluenceText = &StatColumn(ui, texts, root, "Influence", "Panels.Influence", 140);
        row.MilitaryText = &StatColumn(ui, texts, root, "Military", "Panels.Military", 280);
        // Made before the income label so that it lies beneath it, three units right and three
        // down: (363, -3) against (360, 0).
        row.IncomeShadowText = &ui.Label(root, "IncomeShadow", "", {363, -3}, {150, 56}, 34);
        row.IncomeShadowText->SetColor(kShadowColor);
        row.IncomeText = &ui.Label(root, "Income", "", {360, 0}, {150, 56}, 34);
        return root;
      });
}

CharacterSelectionCanvasHandler& BuildCharacterSelection(eng::Scene& scene, const CardLibrary& cards,
                                                         TimeManager& time) {
  UiBuilder ui(scene);
  const PanelTexts texts(cards);
  eng::SceneObject& canvas = ui.Canvas("CharacterSelectionCanvas", kSelectionSortingOrder);
  auto& handler = canvas.AddComponent<CharacterSelectionCanvasHandler>();

  eng::SceneObject& panel = ui.Box(canvas, "SelectionPanel", {0, 0}, {960, 1600});
  panel.AddComponent<eng::Image>().SetColor(kPanelColor);
  handler._panelObject = &panel;
  // The title's shadow follows the same rule as in the rows: created first, offset by four units
  // each way, and given the dark colour.
  handler._titleTextShadow = &ui.Label(panel, "TitleShadow", "", {4, 696}, {760, 110}, 54);
  handler._titleTextShadow->SetColor(kShadowColor);
  handler._titleText = &ui.Label(panel, "Title", "", {0, 700}, {760, 110}, 54);
  handler._ministerText = texts.Text("CharacterSelectionCanvasHandler._ministerText");
  handler._kingText = texts.Text("CharacterSelectionCanvasHandler._kingText");
  handler._landOwnerText = texts.Text("CharacterSelectionCanvasHandler._landOwnerText");

  eng::Button& exit = texts.Bind(ui.Button(panel, "Exit", {400, 700}, {120, 110}, "Close"), "Panels.Close");
  exit.OnClick.AddPersistent<&CharacterSelectionCanvasHandler::CloseSelectionPanel>(&handler);
  handler._exitObject = &exit.Owner();
  // Takes the same place and size as the exit button, so that one can stand in for the other
  // without moving the title.
  handler._invisibilityObject = &ui.Box(panel, "NoExit", {400, 700}, {120, 110});

  // The viewport is the fixed window of 900 by 1380; its mask cuts off the rows that scroll past
  // its edges.
  eng::SceneObject& viewport = ui.Box(panel, "Viewport", {0, -60}, {900, 1380});
  viewport.AddComponent<eng::RectMask>();
  auto& scroll = viewport.AddComponent<eng::ScrollRect>();
  // Hung from the top of the viewport so that the list grows downwards, with its height following
  // its entries. Rows are 170 high with gaps of 16, so seven need 1286 and fit in 1380, while
  // eight need 1472 and must scroll.
  eng::SceneObject& content = ui.Box(viewport, "Content", {0, 0}, {900, 1380}, UiBuilder::kTop);
  auto& layout = content.AddComponent<eng::VerticalLayoutGroup>();
  layout.childAlignment = eng::ChildAlignment::UpperCenter;
  layout.spacing = 16;
  content.AddComponent<eng::ContentSizeFitter>();
  scroll.content = &UiBuilder::RectOf(content);
  handler.Content = &content.GetTransform();

  // The two fixed entries: the rewarded landlord offer and its slot. The
  // offer needs a rewarded advertisement and a land slot that takes the
  // landlord it earns, and the game has neither yet: both stay hidden and
  // the panel is not handed them, so no A/B group sees an offer that gives
  // nothing.
  eng::SceneObject& rewarded = ui.Box(content, "RewardedLandlord", {0, 0}, kRowSize);
  rewarded.AddComponent<eng::Image>().SetColor(eng::Color{0.35f, 0.28f, 0.12f, 1});
  texts.Bind(ui.Label(rewarded, "Text", "", {0, 0}, {840, 150}, 38),
             "CharacterSelectionCanvasHandler.rvLandlordUI");
  rewarded.SetActive(false);
  ui.Box(content, "RewardedSlot", {0, 0}, {880, 20}).SetActive(false);

  handler.CharacterDataPrefab = CharacterRowTemplate(cards);
  for (const char* id : kRowBackgrounds)
    handler._characterBGSpriteList.push_back(std::make_shared<eng::Sprite>(id));

  // Hidden only now that the parts are in place. TimeManager watches this same object, so opening
  // the choice must activate the panel and not some parent of it.
  panel.SetActive(false);
  time._characterSelectionCanvas = &panel;
  return handler;
}
