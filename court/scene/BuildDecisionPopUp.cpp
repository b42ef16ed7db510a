#include "court/scene/BuildDecisionPopUp.h"

#include <memory>
#include <string>

#include "core/time/TimeManager.h"
#include "court/actions/OptionHandler.h"
#include "court/family/CharacterImageClickHandler.h"
#include "court/ui/ValueChangeHandler.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "presentation/labels/StatLineHandler.h"
#include "presentation/labels/TextConverter.h"

namespace {

constexpr int kActionCanvasOrder = 5;
constexpr int kSelectionCanvasOrder = 20;
constexpr eng::Vec2 kPanelSize{960, 1560};
constexpr float kColumnWidth = 860;
constexpr eng::Color kPanelColor{0.93f, 0.86f, 0.72f, 1};
constexpr eng::Color kInkColor{0.22f, 0.15f, 0.09f, 1};
constexpr eng::Color kButtonColor{0.55f, 0.27f, 0.16f, 1};
constexpr eng::Color kButtonTextColor{1, 0.97f, 0.9f, 1};
constexpr eng::Color kBarBackColor{0.75f, 0.68f, 0.56f, 1};

eng::AssetRef<eng::Sprite> Sprite(const char* id) {
  return std::make_shared<eng::Sprite>(id);
}

eng::SceneObject& Rect(eng::Scene& scene, const std::string& name, eng::Transform* parent, eng::Vec2 position,
                       eng::Vec2 size) {
  eng::SceneObject& o = scene.CreateRectObject(name, parent);
  auto& rect = static_cast<eng::RectTransform&>(o.GetTransform());
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return o;
}

eng::TextLabel& Label(eng::Scene& scene, const std::string& name, eng::Transform* parent, eng::Vec2 position,
                      eng::Vec2 size, float fontSize, eng::Color color = kInkColor) {
  auto& label = Rect(scene, name, parent, position, size).AddComponent<eng::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetAlignment(eng::TextAlignment::Center);
  label.SetColor(color);
  label.SetRaycastTarget(false);
  return label;
}

// A label that shows the content's text of that field in the current language.
eng::TextLabel& LocalizedLabel(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                               eng::Vec2 position, eng::Vec2 size, float fontSize,
                               const eng::AssetRef<TextSO>& text) {
  eng::TextLabel& label = Label(scene, name, parent, position, size, fontSize);
  label.Owner().AddComponent<TextConverter>().TextHolder = text;
  if (text) label.SetText(text->Text);
  return label;
}

eng::Image& Picture(eng::Scene& scene, const std::string& name, eng::Transform* parent, eng::Vec2 position,
                    eng::Vec2 size, eng::AssetRef<eng::Sprite> sprite) {
  auto& image = Rect(scene, name, parent, position, size).AddComponent<eng::Image>();
  image.SetSprite(std::move(sprite));
  image.SetRaycastTarget(false);
  return image;
}

eng::AssetRef<TextSO> Field(const CardLibrary& cards, const std::string& field) {
  auto text = cards.TextField(field);
  if (!text) eng::Log::Error("Game scene: the card content names no text for " + field);
  return text;
}

// A stat bar: name, bar, value and change.
StatLineHandler& StatLine(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                          eng::Vec2 position, const eng::AssetRef<TextSO>& title) {
  eng::SceneObject& line = Rect(scene, name, parent, position, {kColumnWidth, 70});
  auto& handler = line.AddComponent<StatLineHandler>();
  if (title) LocalizedLabel(scene, "Name", &line.GetTransform(), {-330, 0}, {200, 60}, 34, title);
  Picture(scene, "Bar", &line.GetTransform(), {70, 0}, {420, 28}, nullptr).SetColor(kBarBackColor);
  eng::Image& fill = Picture(scene, "Fill", &line.GetTransform(), {70, 0}, {420, 28}, nullptr);
  fill.SetType(eng::ImageType::Filled);
  handler._fillBar = &fill;
  eng::TextLabel& value = Label(scene, "Value", &line.GetTransform(), {-85, 40}, {90, 40}, 28);
  handler._statText = &value;
  handler._statTextTransform = &value.GetTransform();
  handler._changeText = &Label(scene, "Change", &line.GetTransform(), {350, 0}, {120, 60}, 34);
  return handler;
}

eng::AssetRef<eng::ObjectTemplate> AnswerButtonTemplate() {
  return std::make_shared<eng::ObjectTemplate>(
      "AnswerButton", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& root = Rect(scene, "AnswerButton", parent, {0, 0}, {kColumnWidth, 130});
        auto& image = root.AddComponent<eng::Image>();
        image.SetColor(kButtonColor);
        auto& button = root.AddComponent<eng::Button>();
        auto& handler = root.AddComponent<OptionHandler>();
        handler._button = &button;
        handler._buttonImage = &image;
        handler._buttonText =
            &Label(scene, "Text", &root.GetTransform(), {0, 0}, {780, 120}, 38, kButtonTextColor);
        eng::TextLabel& chance = Label(scene, "Chance", &root.GetTransform(), {360, 0}, {120, 110}, 26);
        chance.Owner().SetActive(false);
        handler._chanceText = &chance;
        eng::Image& emoji = Picture(scene, "Emoji", &root.GetTransform(), {-370, 0}, {80, 80}, nullptr);
        emoji.Owner().SetActive(false);
        handler._emojiImage = &emoji;
        handler._buttonNormalSprite = Sprite(DecisionPopUpLook::kButtonNormal);
        handler._buttonDeathSprite = Sprite(DecisionPopUpLook::kButtonDeath);
        handler._buttonTycoonOnboardingSprite = Sprite(DecisionPopUpLook::kButtonVillage);
        handler._buttonRewardedSprite = Sprite(DecisionPopUpLook::kButtonRewarded);
        return root;
      });
}

eng::AssetRef<eng::ObjectTemplate> PortraitTemplate() {
  return std::make_shared<eng::ObjectTemplate>(
      "Portrait", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& root = Rect(scene, "Portrait", parent, {0, 0}, {190, 230});
        auto& bg = root.AddComponent<eng::Image>();
        auto& button = root.AddComponent<eng::Button>();
        auto& portrait = root.AddComponent<CharacterImageClickHandler>();
        portrait._bgSpriteRenderer = &bg;
        portrait._characterIcon = &Picture(scene, "Icon", &root.GetTransform(), {0, 20}, {160, 160}, nullptr);
        portrait._nameText = &Label(scene, "Name", &root.GetTransform(), {0, -80}, {190, 44}, 30);
        portrait._ageText = &Label(scene, "Age", &root.GetTransform(), {70, 90}, {50, 40}, 26);
        button.OnClick.AddPersistent<&CharacterImageClickHandler::OnClicked>(&portrait);
        return root;
      });
}

eng::AssetRef<eng::ObjectTemplate> ValueRowTemplate() {
  return std::make_shared<eng::ObjectTemplate>(
      "ValueRow", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& root = Rect(scene, "ValueRow", parent, {0, 0}, {kColumnWidth, 80});
        auto& bg = root.AddComponent<eng::Image>();
        bg.SetColor(eng::Color{1, 1, 1, 0.25f});
        bg.SetRaycastTarget(false);
        auto& row = root.AddComponent<ValueChangeHandler>();
        row._bgImage = &bg;
        row._iconImage = &Picture(scene, "Icon", &root.GetTransform(), {-390, 0}, {64, 64}, nullptr);
        row._titleText = &Label(scene, "Title", &root.GetTransform(), {-200, 0}, {300, 70}, 32);
        row._valueText = &Label(scene, "Value", &root.GetTransform(), {60, 0}, {220, 70}, 34);
        row._descriptionText = &Label(scene, "Change", &root.GetTransform(), {300, 0}, {260, 70}, 32);
        return root;
      });
}

eng::AssetRef<eng::ObjectTemplate> RelationLineTemplate(eng::AssetRef<TextSO> title) {
  return std::make_shared<eng::ObjectTemplate>(
      "RelationLine", [title](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        return StatLine(scene, "RelationLine", parent, {0, 0}, title).Owner();
      });
}

// The decision card canvas of the scene, made when the scene has none.
eng::SceneObject& ActionCanvas(eng::Scene& scene) {
  if (eng::SceneObject* existing = scene.Find("ActionCanvas")) return *existing;
  eng::SceneObject& canvas = scene.CreateRectObject("ActionCanvas");
  canvas.AddComponent<eng::Canvas>().SetSortingOrder(kActionCanvasOrder);
  canvas.AddComponent<eng::CanvasScaler>();
  return canvas;
}

}  // namespace

void BuildDecisionPopUp(eng::Scene& scene, ActionManager& actions, const CardLibrary& cards,
                        PresentationObjects& view, TimeManager& time) {
  eng::SceneObject& canvas = ActionCanvas(scene);
  eng::SceneObject& popUp = Rect(scene, "ActionPopUp", &canvas.GetTransform(), {0, 40}, kPanelSize);
  auto& background = popUp.AddComponent<eng::Image>();
  background.SetColor(kPanelColor);
  eng::Transform* panel = &popUp.GetTransform();
  actions._actionPopUpObject = &popUp;
  actions._actionBG = &background;
  actions._actionNormalSprite = Sprite(DecisionPopUpLook::kNormalBackground);
  actions._actionDeathSprite = Sprite(DecisionPopUpLook::kDeathBackground);
  actions._actionTycoonOnboardingSprite = Sprite(DecisionPopUpLook::kTycoonBackground);
  actions._kingdomSprite = Sprite(DecisionPopUpLook::kKingdomBadge);
  actions._kingdomAttackSprite = Sprite(DecisionPopUpLook::kAttackBadge);

  actions._titleText = &Label(scene, "Title", panel, {0, 700}, {760, 110}, 56);
  eng::Image& kingdom = Picture(scene, "KingdomIcon", panel, {-400, 700}, {110, 110}, actions._kingdomSprite);
  actions._kingdomIcon = &kingdom.Owner();
  actions._kingdomIconImage = &kingdom;
  kingdom.Owner().SetActive(false);
  eng::Image& dice =
      Picture(scene, "DiceIcon", panel, {400, 700}, {110, 110}, Sprite(DecisionPopUpLook::kDiceBadge));
  actions._diceIcon = &dice.Owner();
  dice.Owner().SetActive(false);
  actions._warIconImageLeft =
      &Picture(scene, "WarIconLeft", panel, {-400, 700}, {110, 110}, Sprite(DecisionPopUpLook::kWarBadge));
  actions._warIconImageRigth =
      &Picture(scene, "WarIconRight", panel, {400, 700}, {110, 110}, Sprite(DecisionPopUpLook::kWarBadge));
  actions._warIconImageLeft->Owner().SetActive(false);
  actions._warIconImageRigth->Owner().SetActive(false);

  // The description column: the text first, then the rows of a result.
  eng::SceneObject& column = Rect(scene, "Description", panel, {0, 330}, {kColumnWidth, 560});
  auto& layout = column.AddComponent<eng::VerticalLayoutGroup>();
  layout.childAlignment = eng::ChildAlignment::UpperCenter;
  layout.spacing = 20;
  actions._descriptionVerticalLayout = &layout;
  actions._descriptionTextTransform = &column.GetTransform();
  eng::TextLabel& description =
      Label(scene, "DescriptionText", &column.GetTransform(), {0, 0}, {kColumnWidth, 130}, 40);
  description.SetAlignment(eng::TextAlignment::Top);
  actions._descriptionText = &description;

  // The answers come before the portraits in the drawing order.
  eng::SceneObject& options = Rect(scene, "Options", panel, {0, -430}, {kColumnWidth, 560});
  auto& optionLayout = options.AddComponent<eng::VerticalLayoutGroup>();
  optionLayout.childAlignment = eng::ChildAlignment::UpperCenter;
  optionLayout.spacing = 24;
  actions._optionParent = &options.GetTransform();

  eng::SceneObject& people = Rect(scene, "People", panel, {0, 560}, {kColumnWidth, 240});
  auto& peopleLayout = people.AddComponent<eng::HorizontalLayoutGroup>();
  peopleLayout.childAlignment = eng::ChildAlignment::MiddleCenter;
  peopleLayout.spacing = 30;
  actions._peopleParent = &people.GetTransform();

  eng::SceneObject& stats = Rect(scene, "StatsArea", panel, {0, -20}, {kColumnWidth, 260});
  eng::Transform* statsArea = &stats.GetTransform();
  actions._statsArea = &stats;
  actions._militaryStatLine =
      &StatLine(scene, "Military", statsArea, {0, 90}, Field(cards, "ActionManager.militaryText"));
  actions._influenceStatLine =
      &StatLine(scene, "Influence", statsArea, {0, 0}, Field(cards, "ActionManager.influenceText"));
  actions._iqStatLine = &StatLine(scene, "IQ", statsArea, {0, -90}, Field(cards, "ActionManager.iqText"));
  stats.SetActive(false);

  eng::SceneObject& perSec = Rect(scene, "PerSecArea", panel, {0, -120}, {kColumnWidth, 160});
  actions._persecArea = &perSec;
  eng::SceneObject& income = Rect(scene, "IncomePerSec", &perSec.GetTransform(), {0, 40}, {kColumnWidth, 70});
  LocalizedLabel(scene, "Name", &income.GetTransform(), {-300, 0}, {260, 60}, 32,
                 Field(cards, "ActionManager.incomePerSecText"));
  actions._incomePerSec = &income;
  actions._incomePerSecText = &Label(scene, "Value", &income.GetTransform(), {130, 0}, {560, 60}, 32);
  eng::SceneObject& population =
      Rect(scene, "PopulationPerSec", &perSec.GetTransform(), {0, -40}, {kColumnWidth, 70});
  LocalizedLabel(scene, "Name", &population.GetTransform(), {-300, 0}, {260, 60}, 32,
                 Field(cards, "ActionManager.populationPerSecText"));
  actions._populationPerSec = &population;
  actions._populationPerSecText = &Label(scene, "Value", &population.GetTransform(), {130, 0}, {560, 60}, 32);
  perSec.SetActive(false);

  // Shown with a teaser card; the view bar's switch button handles its click.
  eng::SceneObject& switchObject = Rect(scene, "SwitchButton", panel, {0, -740}, {420, 90});
  switchObject.SetActive(false);
  actions._switchObject = &switchObject;

  actions._optionPrefab = AnswerButtonTemplate();
  actions._peopleImagePrefab = PortraitTemplate();
  actions._valuePrefab = ValueRowTemplate();
  actions._relationPrefab = RelationLineTemplate(Field(cards, "ActionManager.relationText"));
  actions._actionIcons = {
      Sprite("Icon_Money"), Sprite("Icon_Population"), Sprite("Icon_Happiness"), nullptr, nullptr, nullptr,
      Sprite("Icon_Dice")};
  actions.totalMoney = Field(cards, "ActionManager.totalMoney");
  actions.money = Field(cards, "ActionManager.money");
  actions.totalPopulation = Field(cards, "ActionManager.totalPopulation");
  actions.population = Field(cards, "ActionManager.population");
  actions.totalDiceText = Field(cards, "ActionManager.totalDiceText");
  actions.diceText = Field(cards, "ActionManager.diceText");
  actions.totalHappiness = Field(cards, "ActionManager.totalHappiness");
  actions.happiness = Field(cards, "ActionManager.happiness");
  actions.jobOfferText = Field(cards, "ActionManager.jobOfferText");

  popUp.SetActive(false);
  view.popUps.PopUpObjects.emplace_back(popUp);
  time._actionCanvas = &popUp;
}

CharacterSelectionCanvasHandler& BuildCharacterSelection(eng::Scene& scene, const CardLibrary& cards,
                                                         PresentationObjects& view, TimeManager& time) {
  eng::SceneObject& canvas = scene.CreateRectObject("CharacterSelectionCanvas");
  canvas.AddComponent<eng::Canvas>().SetSortingOrder(kSelectionCanvasOrder);
  canvas.AddComponent<eng::CanvasScaler>();
  auto& handler = canvas.AddComponent<CharacterSelectionCanvasHandler>();

  eng::SceneObject& panel = Rect(scene, "SelectionPanel", &canvas.GetTransform(), {0, 0}, {960, 1500});
  panel.AddComponent<eng::Image>().SetColor(kPanelColor);
  handler._panelObject = &panel;
  handler._kingText = Field(cards, "CharacterSelectionCanvasHandler._kingText");
  handler._titleText = &Label(scene, "Title", &panel.GetTransform(), {0, 650}, {820, 110}, 54);
  // No way out of the ruler's choice: the exit and its blank stand-in.
  eng::SceneObject& exit = Rect(scene, "Exit", &panel.GetTransform(), {400, 650}, {100, 100});
  exit.SetActive(false);
  handler._exitObject = &exit;
  eng::SceneObject& blank = Rect(scene, "NoExit", &panel.GetTransform(), {400, 650}, {100, 100});
  handler._invisibilityObject = &blank;

  eng::SceneObject& content = Rect(scene, "Content", &panel.GetTransform(), {0, -40}, {860, 1200});
  auto& layout = content.AddComponent<eng::VerticalLayoutGroup>();
  layout.childAlignment = eng::ChildAlignment::UpperCenter;
  layout.spacing = 20;
  handler.Content = &content.GetTransform();
  handler.CharacterDataPrefab = std::make_shared<eng::ObjectTemplate>(
      "CharacterEntry", [](eng::Scene& s, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& root = Rect(s, "CharacterEntry", parent, {0, 0}, {820, 120});
        root.AddComponent<eng::Image>().SetColor(kButtonColor);
        root.AddComponent<eng::Button>();
        Label(s, "Text", &root.GetTransform(), {0, 0}, {780, 110}, 40, kButtonTextColor);
        return root;
      });
  panel.SetActive(false);
  view.popUps.PopUpObjects.emplace_back(panel);
  time._characterSelectionCanvas = &panel;
  return handler;
}
