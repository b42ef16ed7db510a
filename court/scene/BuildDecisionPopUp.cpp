/*
 * Builds the decision card's pop-up in code and fills the ActionManager's references to its parts.
 * The static pieces, such as the title, description, stat bars and switch button, are made once.
 * Answers, portraits, result rows and relation lines vary with the card, so the manager gets
 * templates for them and the parents or layouts they belong to. Optional parts start hidden, and
 * so does the pop-up. At the end the pop-up is registered with PopUpManager and TimeManager, which
 * both refer to the same object.
 */
#include "court/scene/BuildDecisionPopUp.h"

#include <memory>
#include <string>

#include "core/time/TimeManager.h"
#include "court/actions/OptionHandler.h"
#include "court/scene/BuildPortraitButton.h"
#include "court/scene/ConnectViewBar.h"
#include "court/ui/ValueChangeHandler.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "presentation/animation/ObjectShaker.h"
#include "presentation/effects/LevelEndEffectHandler.h"
#include "presentation/effects/OptionScaleEffect.h"
#include "presentation/labels/StatLineHandler.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/EntryTween.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"
#include "presentation/viewbar/SwitchButtonHandler.h"

namespace {

// Lower than the member selection at 20 and the detail card at 30, so both are drawn over a
// decision. It is used only when the scene has no "ActionCanvas" yet.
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

eng::TextLabel& Label(UiBuilder& ui, eng::SceneObject& parent, const std::string& name, eng::Vec2 position,
                      eng::Vec2 size, float fontSize, eng::Color color = kInkColor) {
  eng::TextLabel& label = ui.Label(parent, name, "", position, size, fontSize);
  label.SetColor(color);
  return label;
}

// A label that shows the content's text of that field in the current language.
eng::TextLabel& LocalizedLabel(UiBuilder& ui, eng::SceneObject& parent, const std::string& name,
                               eng::Vec2 position, eng::Vec2 size, float fontSize,
                               const eng::AssetRef<TextSO>& text) {
  eng::TextLabel& label = Label(ui, parent, name, position, size, fontSize);
  // The converter keeps the text asset with the label, and the text is also set at once so that
  // the label is not blank to begin with. A missing asset leaves the label empty.
  label.Owner().AddComponent<TextConverter>().TextHolder = text;
  if (text) label.SetText(text->Text);
  return label;
}

// A picture that lets pointer hits through to what lies below it.
eng::Image& Picture(UiBuilder& ui, eng::SceneObject& parent, const std::string& name, eng::Vec2 position,
                    eng::Vec2 size, eng::AssetRef<eng::Sprite> sprite) {
  eng::Image& image = ui.Image(parent, name, std::move(sprite), position, size);
  image.SetRaycastTarget(false);
  return image;
}

// Reports a missing text and returns the empty reference. LocalizedLabel and StatLine accept one,
// so a gap costs a caption and not the whole pop-up.
eng::AssetRef<TextSO> Field(const CardLibrary& cards, const std::string& field) {
  auto text = cards.TextField(field);
  if (!text) eng::Log::Error("Game scene: the card content names no text for " + field);
  return text;
}

// The root of a template's object under its parent.
eng::SceneObject& Root(eng::Scene& scene, const std::string& name, eng::Transform* parent, eng::Vec2 size) {
  eng::SceneObject& root = scene.CreateRectObject(name, parent);
  UiBuilder::RectOf(root).SetSizeDelta(size);
  return root;
}

// A stat bar: name, bar, value and change.
StatLineHandler& StatLine(UiBuilder& ui, eng::SceneObject& line, const eng::AssetRef<TextSO>& title) {
  // Shared by the three attribute bars of the card and by the relation line template. Without a
  // title the name label is left out and the rest is built as usual.
  auto& handler = line.AddComponent<StatLineHandler>();
  if (title) LocalizedLabel(ui, line, "Name", {-330, 0}, {200, 60}, 34, title);
  Picture(ui, line, "Bar", {70, 0}, {420, 28}, nullptr).SetColor(kBarBackColor);
  // Made after the bar with the same place and size, so it covers it; being of the Filled type, it
  // can be drawn in part, and what it leaves uncovered shows the bar's back colour.
  eng::Image& fill = Picture(ui, line, "Fill", {70, 0}, {420, 28}, nullptr);
  fill.SetType(eng::ImageType::Filled);
  handler._fillBar = &fill;
  eng::TextLabel& value = Label(ui, line, "Value", {-85, 40}, {90, 40}, 28);
  handler._statText = &value;
  handler._statTextTransform = &value.GetTransform();
  handler._changeText = &Label(ui, line, "Change", {350, 0}, {120, 60}, 34);
  return handler;
}

// The function runs for each answer that is made, so every button has its own labels and handler.
// It captures nothing and can be called at any time after this builder has finished.
eng::AssetRef<eng::ObjectTemplate> AnswerButtonTemplate() {
  return std::make_shared<eng::ObjectTemplate>(
      "AnswerButton", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        eng::SceneObject& root = Root(scene, "AnswerButton", parent, {kColumnWidth, 130});
        auto& image = root.AddComponent<eng::Image>();
        image.SetColor(kButtonColor);
        // The root carries the image, the button and the handler together, which makes the full
        // 860 by 130 area the answer's surface.
        auto& button = root.AddComponent<eng::Button>();
        auto& handler = root.AddComponent<OptionHandler>();
        handler._button = &button;
        handler._buttonImage = &image;
        handler._buttonText = &Label(ui, root, "Text", {0, 0}, {780, 120}, 38, kButtonTextColor);
        eng::TextLabel& chance = Label(ui, root, "Chance", {360, 0}, {120, 110}, 26);
        // The chance and the emoji belong to some answers only, so both start hidden while the
        // handler already holds references to them.
        chance.Owner().SetActive(false);
        handler._chanceText = &chance;
        eng::Image& emoji = Picture(ui, root, "Emoji", {-370, 0}, {80, 80}, nullptr);
        emoji.Owner().SetActive(false);
        handler._emojiImage = &emoji;
        // The button starts with a plain colour and no sprite. The four looks are handed over here
        // so that the handler can choose one for its answer.
        handler._buttonNormalSprite = Sprite(DecisionPopUpLook::kButtonNormal);
        handler._buttonDeathSprite = Sprite(DecisionPopUpLook::kButtonDeath);
        handler._buttonTycoonOnboardingSprite = Sprite(DecisionPopUpLook::kButtonVillage);
        handler._buttonRewardedSprite = Sprite(DecisionPopUpLook::kButtonRewarded);
        return root;
      });
}

}  // namespace

// One row of a result, with icon, title, value and change from left to right. The background lets
// pointer hits through, as Picture does for the icon, so a row does not block what lies below it.
eng::AssetRef<eng::ObjectTemplate> ValueRowTemplate() {
  return std::make_shared<eng::ObjectTemplate>(
      "ValueRow", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        eng::SceneObject& root = Root(scene, "ValueRow", parent, {kColumnWidth, 80});
        auto& bg = root.AddComponent<eng::Image>();
        bg.SetColor(eng::Color{1, 1, 1, 0.25f});
        bg.SetRaycastTarget(false);
        auto& row = root.AddComponent<ValueChangeHandler>();
        row._bgImage = &bg;
        row._iconImage = &Picture(ui, root, "Icon", {-390, 0}, {64, 64}, nullptr);
        row._titleText = &Label(ui, root, "Title", {-200, 0}, {300, 70}, 32);
        row._valueText = &Label(ui, root, "Value", {60, 0}, {220, 70}, 34);
        row._descriptionText = &Label(ui, root, "Change", {300, 0}, {260, 70}, 32);
        return root;
      });
}

// The title is captured by value, so the template shares ownership of the text and each line made
// from it shows the same name.
eng::AssetRef<eng::ObjectTemplate> RelationLineTemplate(eng::AssetRef<TextSO> title) {
  return std::make_shared<eng::ObjectTemplate>(
      "RelationLine", [title](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        // StatLine returns the handler it added to the new root, so Owner() gives back that root,
        // which is what a template has to return.
        return StatLine(ui, Root(scene, "RelationLine", parent, {kColumnWidth, 70}), title).Owner();
      });
}

namespace {

// The decision card canvas of the scene, made when the scene has none.
eng::SceneObject& ActionCanvas(eng::Scene& scene, UiBuilder& ui) {
  // Looks the canvas up by name first, so that a scene which already has one does not end up with
  // two.
  if (eng::SceneObject* existing = scene.Find("ActionCanvas")) return *existing;
  return ui.Canvas("ActionCanvas", kActionCanvasOrder);
}

}  // namespace

// Needs the see-through card and control to exist already, since it moves them into the pop-up and
// does not make its own. The parts are created from back to front, so changing the order of the
// blocks changes what covers what.
void BuildDecisionPopUp(eng::Scene& scene, ActionManager& actions, const CardLibrary& cards,
                        PresentationObjects& view, TimeManager& time) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ActionCanvas(scene, ui);
  // The pop-up holds the card, in the decision card's group that the
  // see-through control fades while it is held, and after it the control
  // itself, which stays visible.
  eng::SceneObject& popUp = ui.Box(canvas, "ActionPopUp", {0, 40}, kPanelSize);
  // The panel is the see-through group's own object. Whatever is added under it fades with the
  // card, while a part placed directly under popUp would not.
  eng::SceneObject& panel = view.seeThrough.card.Owner();
  panel.GetTransform().SetParent(&popUp.GetTransform(), false);
  view.seeThrough.control.Owner().GetTransform().SetParent(&popUp.GetTransform(), false);
  auto& background = panel.AddComponent<eng::Image>();
  background.SetColor(kPanelColor);
  actions._actionPopUpObject = &popUp;
  // The card grows in a few frames after it opens.
  AddEntryTween(popUp).AddComponent<ActionEffectHandler>();
  actions._actionBG = &background;
  actions._actionNormalSprite = Sprite(DecisionPopUpLook::kNormalBackground);
  actions._actionDeathSprite = Sprite(DecisionPopUpLook::kDeathBackground);
  actions._actionTycoonOnboardingSprite = Sprite(DecisionPopUpLook::kTycoonBackground);
  actions._kingdomSprite = Sprite(DecisionPopUpLook::kKingdomBadge);
  actions._kingdomAttackSprite = Sprite(DecisionPopUpLook::kAttackBadge);

  actions._titleText = &Label(ui, panel, "Title", {0, 700}, {760, 110}, 56);
  // The title has one badge position on each side, at x -400 and 400, and two badges for each:
  // kingdom or war on the left, dice or war on the right. All four start hidden, because badges on
  // the same side cover each other.
  eng::Image& kingdom = Picture(ui, panel, "KingdomIcon", {-400, 700}, {110, 110}, actions._kingdomSprite);
  actions._kingdomIcon = &kingdom.Owner();
  actions._kingdomIconImage = &kingdom;
  kingdom.Owner().SetActive(false);
  eng::Image& dice =
      Picture(ui, panel, "DiceIcon", {400, 700}, {110, 110}, Sprite(DecisionPopUpLook::kDiceBadge));
  actions._diceIcon = &dice.Owner();
  dice.Owner().SetActive(false);
  actions._warIconImageLeft =
      &Picture(ui, panel, "WarIconLeft", {-400, 700}, {110, 110}, Sprite(DecisionPopUpLook::kWarBadge));
  actions._warIconImageRigth =
      &Picture(ui, panel, "WarIconRight", {400, 700}, {110, 110}, Sprite(DecisionPopUpLook::kWarBadge));
  actions._warIconImageLeft->Owner().SetActive(false);
  actions._warIconImageRigth->Owner().SetActive(false);

  // The description column: the text first, then the rows of a result.
  eng::SceneObject& column = ui.Box(panel, "Description", {0, 330}, {kColumnWidth, 560});
  // Stacks its children from the top in the order they are added, which keeps the text above the
  // result rows. A text of 130 and four value rows of 80 with gaps of 20 take 530 of the 560
  // available.
  auto& layout = column.AddComponent<eng::VerticalLayoutGroup>();
  layout.childAlignment = eng::ChildAlignment::UpperCenter;
  layout.spacing = 20;
  actions._descriptionVerticalLayout = &layout;
  actions._descriptionTextTransform = &column.GetTransform();
  eng::TextLabel& description = Label(ui, column, "DescriptionText", {0, 0}, {kColumnWidth, 130}, 40);
  description.SetAlignment(eng::TextAlignment::Top);
  actions._descriptionText = &description;

  // The answers come before the portraits in the drawing order.
  eng::SceneObject& options = ui.Box(panel, "Options", {0, -430}, {kColumnWidth, 560});
  // Answers are stacked from the top in the order they are added; three of 130 with two gaps of 24
  // take 438 of the 560.
  auto& optionLayout = options.AddComponent<eng::VerticalLayoutGroup>();
  optionLayout.childAlignment = eng::ChildAlignment::UpperCenter;
  optionLayout.spacing = 24;
  actions._optionParent = &options.GetTransform();
  // The answers pop one after another as the card opens.
  options.AddComponent<OptionScaleEffect>();

  // Spans y 440 to 680 and so reaches into the description column, which ends at 610. Being made
  // later, the portraits lie on top where the two meet.
  eng::SceneObject& people = ui.Box(panel, "People", {0, 560}, {kColumnWidth, 240});
  auto& peopleLayout = people.AddComponent<eng::HorizontalLayoutGroup>();
  peopleLayout.childAlignment = eng::ChildAlignment::MiddleCenter;
  peopleLayout.spacing = 30;
  actions._peopleParent = &people.GetTransform();

  // Three bars of 70 set 90 apart leave gaps of 20 and run from 125 to -125, just inside the
  // area's 260. The area is hidden as a whole, so showing it brings back all three.
  eng::SceneObject& stats = ui.Box(panel, "StatsArea", {0, -20}, {kColumnWidth, 260});
  actions._statsArea = &stats;
  actions._militaryStatLine = &StatLine(ui, ui.Box(stats, "Military", {0, 90}, {kColumnWidth, 70}),
                                        Field(cards, "ActionManager.militaryText"));
  actions._influenceStatLine = &StatLine(ui, ui.Box(stats, "Influence", {0, 0}, {kColumnWidth, 70}),
                                         Field(cards, "ActionManager.influenceText"));
  actions._iqStatLine =
      &StatLine(ui, ui.Box(stats, "IQ", {0, -90}, {kColumnWidth, 70}), Field(cards, "ActionManager.iqText"));
  stats.SetActive(false);

  // Overlaps the stats area between y -40 and -150. Both areas start hidden and are handed over
  // separately, each with its own switch.
  eng::SceneObject& perSec = ui.Box(panel, "PerSecArea", {0, -120}, {kColumnWidth, 160});
  actions._persecArea = &perSec;
  eng::SceneObject& income = ui.Box(perSec, "IncomePerSec", {0, 40}, {kColumnWidth, 70});
  LocalizedLabel(ui, income, "Name", {-300, 0}, {260, 60}, 32,
                 Field(cards, "ActionManager.incomePerSecText"));
  actions._incomePerSec = &income;
  actions._incomePerSecText = &Label(ui, income, "Value", {130, 0}, {560, 60}, 32);
  eng::SceneObject& population = ui.Box(perSec, "PopulationPerSec", {0, -40}, {kColumnWidth, 70});
  LocalizedLabel(ui, population, "Name", {-300, 0}, {260, 60}, 32,
                 Field(cards, "ActionManager.populationPerSecText"));
  actions._populationPerSec = &population;
  actions._populationPerSecText = &Label(ui, population, "Value", {130, 0}, {560, 60}, 32);
  perSec.SetActive(false);

  // Shown with a teaser card: the switch between the family tree and the map.
  eng::Button& switchButton = ui.Button(panel, "SwitchButton", {0, -740}, {420, 90}, " ");
  eng::SceneObject& switchObject = switchButton.Owner();
  auto& switcher = switchObject.AddComponent<SwitchButtonHandler>();
  switcher._button = &switchButton;
  // Uses the label that the button already has among its children, so that the switcher can change
  // its wording.
  switcher._buttonText = switchButton.GetComponentInChildren<eng::TextLabel>();
  // These two texts belong to the interface and not to the cards, so they are loaded from the
  // engine's resources under the interface prefix.
  switcher._gotoMap = eng::Engine::Current().Resources().Load<TextSO>(
      std::string(InterfaceTexts::kResourcePrefix) + InterfaceTexts::kViewBarGotoMap);
  switcher._gotoKingdom = eng::Engine::Current().Resources().Load<TextSO>(
      std::string(InterfaceTexts::kResourcePrefix) + InterfaceTexts::kViewBarGotoKingdom);
  // Called once the switcher has its button, label and both texts.
  ConnectSwitchButton(switcher);
  // The teaser's switch button shakes every few seconds while it shows.
  switchObject.AddComponent<ObjectShaker>().intervalTime = 3;
  switchObject.SetActive(false);
  actions._switchObject = &switchObject;

  actions._optionPrefab = AnswerButtonTemplate();
  actions._peopleImagePrefab = PortraitButtonTemplate();
  actions._valuePrefab = ValueRowTemplate();
  // The relation text is looked up once, here, and a gap is reported once and not for each line
  // made.
  actions._relationPrefab = RelationLineTemplate(Field(cards, "ActionManager.relationText"));
  // The position in this list is what identifies an icon: money is 0, population 1, happiness 2
  // and dice 6. The three empty entries hold places 3 to 5; removing them would move the dice icon
  // to 3.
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

  // Hidden before it is registered, so neither manager is handed a pop-up that looks open.
  popUp.SetActive(false);
  view.popUps.PopUpObjects.emplace_back(popUp);
  // The same object as in the pop-up list, so opening or closing the card is seen by both
  // managers.
  time._actionCanvas = &popUp;
}
