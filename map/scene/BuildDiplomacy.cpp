/*
 * Builds the diplomacy part of the land panel around an existing DiplomacyHandler: the relation
 * bar with the ally section, the tutorial overlays, the option page and the outcome page.
 * BuildDiplomacy loads the content and texts first, then calls one builder per part; the objects
 * they make end up in handler fields, some of which later steps and the page closer read. Option
 * rows, ally rows and outcome rows are not made here but given to the handlers as templates. Pages
 * and overlays start hidden.
 */
#include "map/scene/BuildDiplomacy.h"

#include <memory>
#include <string>

#include "court/scene/BuildDecisionPopUp.h"
#include "court/scene/BuildPortraitButton.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "map/allies/AllyOptionHandler.h"
#include "map/allies/AllySectionHandler.h"
#include "map/diplomacy/DiplomacyContent.h"
#include "map/diplomacy/DiplomacyHandler.h"
#include "map/diplomacy/DiplomacyOptionHandler.h"
#include "map/diplomacy/DiplomacyPageCloser.h"
#include "map/diplomacy/LandCanvasDiplomacyTutorial.h"
#include "map/diplomacy/LandRelationHandler.h"
#include "map/hud/MapHudTexts.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr float kOptionWidth = 900;
constexpr float kOptionHeight = 150;
// Used for the row's own height and for _heightPerAllyItem; the two must agree for the section to
// fit its rows.
constexpr float kAllyRowHeight = 50;
constexpr eng::Vec2 kRelationPosition{-250, 380};
constexpr eng::Vec2 kAlliesPosition{0, -470};

using Texts = MapHudTexts::Texts;

// Looks in the set gathered by BuildDiplomacy, so a key has to be in that list to be found.
eng::AssetRef<TextSO> Text(const Texts& texts, const char* key) {
  return InterfaceTexts::Find(texts, key);
}

eng::Button& LocalizedButton(UiBuilder& ui, const Texts& texts, eng::SceneObject& parent,
                             const std::string& name, eng::Vec2 position, eng::Vec2 size, const char* key) {
  eng::Button& button = ui.Button(parent, name, position, size, " ");
  // The blank caption is replaced by the localized text; the dereference relies on UiBuilder's
  // button having a label below it.
  InterfaceTexts::Localize(*button.GetComponentInChildren<eng::TextLabel>(true), texts, key);
  return button;
}

// One option row: the button with its text, the chance, the cooldown and,
// for a rewarded option, the advertisement icon.
eng::AssetRef<eng::ObjectTemplate> OptionTemplate(bool rewarded, const Texts& texts) {
  const char* name = rewarded ? "RewardedDiplomacyOption" : "DiplomacyOption";
  // The factory runs later, when a row is needed, so the text assets are looked up now and
  // captured by value: texts is a local of BuildDiplomacy and may be gone by then. The name can be
  // kept as a pointer because it points to a string literal.
  return std::make_shared<eng::ObjectTemplate>(
      name,
      [name, rewarded, relation = Text(texts, InterfaceTexts::kDiplomacyButtonRelation),
       population = Text(texts, InterfaceTexts::kDiplomacyButtonPopulation),
       chance = Text(texts, InterfaceTexts::kDiplomacyButtonChance)](
          eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        eng::SceneObject& root = scene.CreateRectObject(name, parent);
        UiBuilder::RectOf(root).SetSizeDelta({kOptionWidth, kOptionHeight});
        root.AddComponent<eng::Image>().SetSprite(
            std::make_shared<eng::Sprite>(rewarded ? "DiplomacyOptionRewarded" : "DiplomacyOption"));
        auto& button = root.AddComponent<eng::Button>();
        auto& option = root.AddComponent<DiplomacyOptionHandler>();
        option._button = &button;
        // Button, handler and canvas group share the root, so the group acts on the whole row,
        // including its texts and cooldown.
        option._canvasGroup = &root.AddComponent<eng::CanvasGroup>();
        option._optionText = &ui.Label(root, "Text", " ", {-60, 0}, {760, 140}, 34);
        // The chance spans y 0 to 60 and the cooldown -60 to 0, so they stack without overlap;
        // their right edge is 380 + 65 = 445, inside the row's half width of 450.
        option._chanceText = &ui.Label(root, "Chance", "", {380, 30}, {130, 60}, 28);
        eng::SceneObject& cooldown = ui.Box(root, "Cooldown", {380, -30}, {130, 60});
        option._cooldownObject = &cooldown;
        option._cooldownText = &ui.Label(cooldown, "Time", "", {0, 0}, {130, 60}, 30);
        cooldown.SetActive(false);
        // A plain option leaves _rewardedIcon unset. For a rewarded one the handler gets the
        // icon's object, not its image.
        if (rewarded)
          option._rewardedIcon = &ui.Image(root, "RewardedIcon",
                                           std::make_shared<eng::Sprite>("RewardedIcon"), {-420, 0}, {60, 60})
                                      .Owner();
        option._buttonRelationSO = relation;
        option._buttonPopulationSO = population;
        option._buttonChanceSO = chance;
        return root;
      });
}

// One ally row: the kingdom, its bonus and the toggle.
eng::AssetRef<eng::ObjectTemplate> AllyRowTemplate() {
  return std::make_shared<eng::ObjectTemplate>(
      "AllyOption", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        eng::SceneObject& root = scene.CreateRectObject("AllyOption", parent);
        UiBuilder::RectOf(root).SetSizeDelta({kOptionWidth, kAllyRowHeight});
        auto& ally = root.AddComponent<AllyOptionHandler>();
        ally._titleText = &ui.Label(root, "Kingdom", " ", {-200, 0}, {400, kAllyRowHeight}, 30);
        ally._additionAttackChanceText = &ui.Label(root, "Bonus", " ", {150, 0}, {240, kAllyRowHeight}, 30);
        eng::SceneObject& box = ui.Box(root, "Toggle", {380, 0}, {kAllyRowHeight, kAllyRowHeight});
        box.AddComponent<eng::Image>().SetSprite(std::make_shared<eng::Sprite>("AllyToggle"));
        auto& toggle = box.AddComponent<eng::Toggle>();
        // The check mark is a separate image given as the toggle's graphic, so the box behind it
        // can stay visible in both states.
        toggle.graphic =
            &ui.Image(box, "Check", std::make_shared<eng::Sprite>("AllyToggleCheck"), {0, 0}, {40, 40});
        ally._toggle = &toggle;
        return root;
      });
}

// Places two headers in the same 420 by 70 area, one for free land and one with the relation bar,
// and gives both to LandRelationHandler. Neither is hidden here.
LandRelationHandler& BuildRelationBar(UiBuilder& ui, const Texts& texts, eng::SceneObject& panel,
                                      const DiplomacyContent& content) {
  eng::SceneObject& area = ui.Box(panel, "RelationArea", kRelationPosition, {420, 70});
  auto& relation = area.AddComponent<LandRelationHandler>();
  eng::SceneObject& free = ui.Box(area, "FreeLandHeader", {0, 0}, {420, 70});
  InterfaceTexts::Localize(ui.Label(free, "Text", " ", {0, 0}, {420, 60}, 30), texts,
                           InterfaceTexts::kDiplomacyFreeLandHeader);
  relation._freeLandHeader = &free;
  eng::SceneObject& header = ui.Box(area, "RelationHeader", {0, 0}, {420, 70});
  relation._relationHeader = &header;
  InterfaceTexts::Localize(ui.Label(header, "Title", " ", {-120, 20}, {180, 30}, 24), texts,
                           InterfaceTexts::kDiplomacyRelationHeader);
  relation._relationIcon = &ui.Image(header, "Icon", nullptr, {-185, -10}, {40, 40});
  ui.Image(header, "BarBack", std::make_shared<eng::Sprite>("RelationBarBack"), {20, -10}, {300, 24});
  eng::Image& fill =
      ui.Image(header, "Bar", std::make_shared<eng::Sprite>("RelationBarFill"), {20, -10}, {300, 24});
  // The Filled type draws part of the sprite according to a fill amount. The back has the same
  // place and size, so what the fill leaves out shows the back.
  fill.SetType(eng::ImageType::Filled);
  relation._relationBar = &fill;
  relation._relationValueText = &ui.Label(header, "Value", " ", {190, -10}, {60, 40}, 26);
  relation._relationTypeText = &ui.Label(header, "Band", " ", {100, 20}, {180, 30}, 24);
  relation._relationSprites = content.relationSprites;
  relation._enemyTextSO = Text(texts, InterfaceTexts::kRelationEnemy);
  relation._neutralTextSO = Text(texts, InterfaceTexts::kRelationNeutral);
  relation._allyTextSO = Text(texts, InterfaceTexts::kRelationAlly);
  return relation;
}

// Under the attack buttons; it belongs to the relation header, so that it
// shows exactly for another kingdom's land.
void BuildAllies(UiBuilder& ui, const Texts& texts, LandCanvasHandler& canvas, eng::SceneObject& header) {
  // The header sits at kRelationPosition, so the offset is taken from there: (0, -470) - (-250,
  // 380) = (250, -850), which puts the area at (0, -470) of the panel.
  eng::SceneObject& area =
      ui.Box(header, "AlliesArea", kAlliesPosition - kRelationPosition, {kOptionWidth, 60});
  auto& description = ui.Label(area, "Description", " ", {0, 30}, {kOptionWidth, 40}, 28);
  // The section starts with height 0 and no rows. Rows of 50 without spacing need 50 each, so
  // three allies take 150; _heightPerAllyItem carries that row height to the handler.
  eng::SceneObject& section = ui.Box(area, "AllySection", {0, -10}, {kOptionWidth, 0});
  auto& layout = section.AddComponent<eng::VerticalLayoutGroup>();
  layout.spacing = 0;
  auto& allies = section.AddComponent<AllySectionHandler>();
  allies._allyOptionPrefab = AllyRowTemplate();
  allies._descriptionText = &description;
  allies._hasAllyText = Text(texts, InterfaceTexts::kAlliesHas);
  allies._noAllyText = Text(texts, InterfaceTexts::kAlliesNone);
  allies._heightPerAllyItem = kAllyRowHeight;
  // The bonus is dropped from the panel handler's own object, which stays shown.
  allies._chanceReset = &canvas.Owner().AddComponent<AllyChanceReset>();
}

struct Page {
  eng::SceneObject& page;
  eng::SceneObject& options;
};

// Sizes the page to the panel, so that it covers the whole of it, and registers the page and the
// parent of the option rows with the handler. The back button just deactivates the page.
Page BuildPage(UiBuilder& ui, const Texts& texts, eng::SceneObject& panel, DiplomacyHandler& diplomacy) {
  const eng::Vec2 size = UiBuilder::RectOf(panel).SizeDelta();
  eng::SceneObject& page = ui.Box(panel, "DiplomacyPage", {0, 0}, size);
  ui.Image(page, "Background", std::make_shared<eng::Sprite>("DiplomacyBackground"), {0, 0}, size);
  InterfaceTexts::Localize(ui.Label(page, "Title", " ", {0, 450}, {700, 80}, 56), texts,
                           InterfaceTexts::kDiplomacyTitle);
  eng::Button& back =
      LocalizedButton(ui, texts, page, "BackButton", {-380, 450}, {200, 90}, InterfaceTexts::kDiplomacyBack);
  // The lambda captures through this reference, which binds to the page object and not to the
  // local name, so it stays valid after the function returns. The button is a child of the page
  // and goes with it.
  eng::SceneObject& pageRef = page;
  back.OnClick.AddPersistent([&pageRef] { pageRef.SetActive(false); }, &page);
  eng::SceneObject& options = ui.Box(page, "Options", {0, 0}, {kOptionWidth, 800});
  auto& layout = options.AddComponent<eng::VerticalLayoutGroup>();
  // With rows of 150 and a gap of 10, five rows take 5 * 150 + 4 * 10 = 790 of the box's 800; a
  // sixth would not fit.
  layout.spacing = 10;
  diplomacy._diplomacyPanel = &page;
  diplomacy._optionParent = &options;
  page.SetActive(false);
  return Page{page, options};
}

// Covers the panel like the option page, and hands the handler the places to fill (title,
// portraits, description area), the templates to fill them with and the texts to phrase the
// result.
void BuildOutcome(UiBuilder& ui, const Texts& texts, eng::SceneObject& panel, DiplomacyHandler& diplomacy) {
  const eng::Vec2 size = UiBuilder::RectOf(panel).SizeDelta();
  eng::SceneObject& root = ui.Box(panel, "DiplomacyOutcome", {0, 0}, size);
  ui.Image(root, "Background", std::make_shared<eng::Sprite>("DiplomacyOutcomeBackground"), {0, 0}, size);
  diplomacy._outcomeRoot = &root;
  diplomacy._titleText = &ui.Label(root, "Title", " ", {0, 450}, {800, 80}, 56);
  eng::SceneObject& portraits = ui.Box(root, "Portraits", {0, 230}, {700, 320});
  portraits.AddComponent<eng::HorizontalLayoutGroup>().spacing = 40;
  diplomacy._portraitParent = &portraits;
  eng::SceneObject& area = ui.Box(root, "DescriptionArea", {0, -170}, {kOptionWidth, 480});
  area.AddComponent<eng::VerticalLayoutGroup>().spacing = 10;
  diplomacy._descriptionArea = &area;
  // The first child of the vertical group, so rows added to the area later are stacked below the
  // description.
  diplomacy._descriptionText = &ui.Label(area, "Description", " ", {0, 0}, {kOptionWidth, 160}, 34);
  eng::Button& close = LocalizedButton(ui, texts, root, "CloseButton", {0, -460}, {300, 100},
                                       InterfaceTexts::kDiplomacyOutcomeClose);
  eng::SceneObject& rootRef = root;
  close.OnClick.AddPersistent([&rootRef] { rootRef.SetActive(false); }, &root);
  diplomacy._portraitTemplate = PortraitButtonTemplate();
  diplomacy._valueTemplate = ValueRowTemplate();
  diplomacy._relationTemplate = RelationLineTemplate(Text(texts, InterfaceTexts::kDiplomacyRelationHeader));
  // Money comes first and population second; code that picks an icon by index depends on this
  // order.
  diplomacy._actionIcons = {std::make_shared<eng::Sprite>("DiplomacyMoneyIcon"),
                            std::make_shared<eng::Sprite>("DiplomacyPopulationIcon")};
  diplomacy._rulerOfTextSO = Text(texts, InterfaceTexts::kDiplomacyRulerOf);
  diplomacy._rulerOfSuccessTextSO = Text(texts, InterfaceTexts::kDiplomacyRulerOfSuccess);
  diplomacy._rulerOfFailTextSO = Text(texts, InterfaceTexts::kDiplomacyRulerOfFail);
  diplomacy._totalMoneyTextSO = Text(texts, InterfaceTexts::kDiplomacyTotalMoney);
  diplomacy._totalPopulationTextSO = Text(texts, InterfaceTexts::kDiplomacyTotalPopulation);
  diplomacy._moneyTextSO = Text(texts, InterfaceTexts::kDiplomacyMoney);
  diplomacy._populationTextSO = Text(texts, InterfaceTexts::kDiplomacyPopulation);
  root.SetActive(false);
}

void BuildTutorial(eng::Scene& scene, UiBuilder& ui, const Texts& texts, LandCanvasHandler& canvas,
                   eng::SceneObject& panel, DiplomacyHandler& diplomacy) {
  // The tutorial object hangs under the panel, so it is active only while the panel is.
  auto& tutorial = scene.CreateObject("LandCanvasDiplomacyTutorial", &panel.GetTransform())
                       .AddComponent<LandCanvasDiplomacyTutorial>();
  tutorial._diplomacyHandler = &diplomacy;
  // Handler and tutorial point at each other, so either can call the other.
  diplomacy._diplomacyTutorial = &tutorial;
  const eng::Vec2 size = UiBuilder::RectOf(panel).SizeDelta();
  eng::SceneObject& first = ui.Box(panel, "DiplomacyTutorialFirst", {0, 0}, size);
  InterfaceTexts::Localize(ui.Label(first, "Hint", " ", {0, 0}, {800, 100}, 40), texts,
                           InterfaceTexts::kDiplomacyTutorialFirst);
  first.SetActive(false);
  eng::SceneObject& second = ui.Box(panel, "DiplomacyTutorialSecond", {0, 0}, size);
  InterfaceTexts::Localize(ui.Label(second, "Hint", " ", {0, -420}, {800, 100}, 40), texts,
                           InterfaceTexts::kDiplomacyTutorialSecond);
  second.SetActive(false);
  tutorial.tutorialOverlayFirst = &first;
  tutorial.tutorialOverlaySecond = &second;
  // The hand and the unmasked spot both take the diplomacy button's transform; without that button
  // they stay unset.
  if (eng::SceneObject* button = canvas._diplomacyButton.Get()) {
    tutorial.HandTransform = &button->GetTransform();
    tutorial.UnmaskTransform = &UiBuilder::RectOf(*button);
  }
}

}  // namespace

void BuildDiplomacy(eng::Scene& scene, LandCanvasHandler& canvas, eng::SceneObject& panel,
                    const std::filesystem::path& optionsFile) {
  UiBuilder ui(scene);
  // The canvas must already have its handler. Without one nothing is built and the panel stays as
  // it was.
  DiplomacyHandler* diplomacy = canvas.diplomacyHandler.Get();
  if (!diplomacy) return;
  eng::Resources& resources = eng::Engine::Current().Resources();
  const DiplomacyContent content = DiplomacyContent::Load(optionsFile, resources);
  // Lists each key that the builders above look up. They search this set and nothing else, so a
  // new text needs its key here too.
  const Texts texts = MapHudTexts::Fixed(resources, {InterfaceTexts::kDiplomacyTitle,
                                                     InterfaceTexts::kDiplomacyBack,
                                                     InterfaceTexts::kDiplomacyOutcomeClose,
                                                     InterfaceTexts::kDiplomacyRelationHeader,
                                                     InterfaceTexts::kDiplomacyFreeLandHeader,
                                                     InterfaceTexts::kRelationEnemy,
                                                     InterfaceTexts::kRelationNeutral,
                                                     InterfaceTexts::kRelationAlly,
                                                     InterfaceTexts::kDiplomacyButtonRelation,
                                                     InterfaceTexts::kDiplomacyButtonPopulation,
                                                     InterfaceTexts::kDiplomacyButtonChance,
                                                     InterfaceTexts::kDiplomacyRulerOf,
                                                     InterfaceTexts::kDiplomacyRulerOfSuccess,
                                                     InterfaceTexts::kDiplomacyRulerOfFail,
                                                     InterfaceTexts::kDiplomacyTotalMoney,
                                                     InterfaceTexts::kDiplomacyTotalPopulation,
                                                     InterfaceTexts::kDiplomacyMoney,
                                                     InterfaceTexts::kDiplomacyPopulation,
                                                     InterfaceTexts::kDiplomacyTutorialFirst,
                                                     InterfaceTexts::kDiplomacyTutorialSecond,
                                                     InterfaceTexts::kAlliesHas,
                                                     InterfaceTexts::kAlliesNone});
  diplomacy->LowDiplomacyActions = content.low;
  diplomacy->MiddleDiplomacyActions = content.middle;
  diplomacy->HighDiplomacyActions = content.high;
  diplomacy->tutorialDiplomacyAction = content.tutorial;
  diplomacy->_optionTemplate = OptionTemplate(false, texts);
  diplomacy->_rewardedOptionTemplate = OptionTemplate(true, texts);

  // The bar must come first: the ally section is placed inside the relation header that
  // BuildRelationBar stores, and the next line dereferences it.
  diplomacy->_landRelationHandler = &BuildRelationBar(ui, texts, panel, content);
  BuildAllies(ui, texts, canvas, *diplomacy->_landRelationHandler->_relationHeader.Get());
  BuildTutorial(scene, ui, texts, canvas, panel, *diplomacy);
  BuildPage(ui, texts, panel, *diplomacy);
  BuildOutcome(ui, texts, panel, *diplomacy);
  auto& closer = panel.AddComponent<DiplomacyPageCloser>();
  // Filled after BuildPage and BuildOutcome, because they set the two page references that are
  // copied here.
  closer.pages = {diplomacy->_diplomacyPanel, diplomacy->_outcomeRoot};
}
