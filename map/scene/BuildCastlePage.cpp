/*
 * Assembles the castle page as scene objects and connects their components. Tiers turns the layout
 * data into upgrade tables, BuildWidget makes one building widget from them and BuildRow one line
 * of the information panel; BuildCastlePage calls these and links the results to PanelUI,
 * MainCastleUI, iPanelUI and the tutorial. The widgets come early because the rows, the host and
 * the tutorial all point at them. The scene owns the objects, and the returned struct holds plain
 * references into it.
 */
#include "map/scene/BuildCastlePage.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "map/castle/InfoControllerUI.h"
#include "map/castle/MainCastleCanvasPageHandler.h"
#include "map/castle/MainCastleTutorial.h"
#include "map/castle/PanelUI.h"
#include "map/castle/UpButtonDetail.h"
#include "map/castle/iLandDataUI.h"
#include "map/scene/CastleBuildingsLayout.h"
#include "map/scene/PanelTexts.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

using panel_texts::CaptionOf;
using panel_texts::Localized;
using panel_texts::Text;

// The level icon of a tier: the building's picture at the tier's size.
eng::AssetRef<eng::ObjectTemplate> IconTemplate(const std::string& sprite) {
  // The factory runs when the template is instantiated, possibly long after this call, so it
  // captures the sprite name by value.
  return std::make_shared<eng::ObjectTemplate>(
      sprite, [sprite](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& icon = scene.CreateRectObject(sprite, parent);
        UiBuilder::RectOf(icon).SetSizeDelta({150, 150});
        icon.AddComponent<eng::Image>().SetSprite(std::make_shared<eng::Sprite>(sprite));
        return icon;
      });
}

// The widget's object name, which is also its key in the layout data, and the text keys of its
// caption and description.
struct WidgetLook {
  const char* name;
  const char* caption;
  const char* detail;
};

// The widget's tiers from the designer data, with the same place on every land type.
MainCastle::BuildingDataHandler Tiers(const CastleBuildingLayout& data, const char* title) {
  // upgradeLevels and upgradeData grow together, one entry per tier, so index i means the same
  // tier in both. Data without tiers leaves both empty but still gets the four titles.
  MainCastle::BuildingDataHandler tiers;
  const eng::AssetRef<TextSO> titleText = Text(title);
  int number = 0;
  for (const CastleBuildingLayout::Tier& tier : data.tiers) {
    // Numbers start at 1 because of the pre-increment: sprite "Farm" with two tiers gives "Farm_1"
    // and "Farm_2".
    const std::string sprite = data.sprite + "_" + std::to_string(++number);
    // The four places made below differ only in landType; they share this template, while each
    // gets its own sprite object of the same name.
    const eng::AssetRef<eng::ObjectTemplate> prefab = IconTemplate(sprite);
    tiers.upgradeLevels.push_back(tier.below);
    MainCastle::BuildingData level;
    for (LandType type : {LandType::Village, LandType::Castle, LandType::Post, LandType::City}) {
      MainCastle::BuildingPositionHandler place;
      place.icon = std::make_shared<eng::Sprite>(sprite);
      place.prefab = prefab;
      place.scale = tier.scale;
      place.landType = type;
      place.parentPosition = {data.position.x, data.position.y, 0};
      place.infoPosition = {data.info.x, data.info.y, 0};
      level.building.push_back(place);
    }
    tiers.upgradeData.push_back(std::move(level));
  }
  for (LandType type : {LandType::Village, LandType::Castle, LandType::Post, LandType::City})
    tiers.titleWithType.push_back({titleText, type});
  return tiers;
}

// Makes the objects first and the component W after them, so that the pointers given to W refer to
// objects that exist. W must derive from MainCastle::BuildingBase, as the detail button's listener
// and BuildRow take it as one.
template <class W>
W& BuildWidget(UiBuilder& ui, eng::SceneObject& frame, PanelUI& host, const CastleBuildingsLayout& layout,
               const WidgetLook& look) {
  const auto found = layout.widgets.find(look.name);
  // A name not found in the layout falls back to default data, so the widget is still built and
  // the page keeps its five references.
  const CastleBuildingLayout data = found != layout.widgets.end() ? found->second : CastleBuildingLayout{};
  eng::SceneObject& root = ui.Box(frame, look.name, data.position, {480, 380});
  eng::TextLabel& caption = ui.Label(root, "Caption", " ", {0, 160}, {460, 50}, 36);
  (void)caption;
  eng::Image& icon = ui.Image(root, "Icon", nullptr, {0, 60}, {150, 150});
  eng::SceneObject& info = ui.Box(root, "Info", {0, -110}, {460, 160});
  auto& detail = root.AddComponent<UpButtonDetail>();
  detail.title_info = &ui.Label(info, "Title", " ", {0, 60}, {440, 40}, 30);
  detail.upgrade_Value_info = &ui.Label(info, "Value", " ", {0, 20}, {440, 40}, 30);
  detail.earningTextSO = Text(InterfaceTexts::kCastleIncome);
  detail.populationTextSO = Text(InterfaceTexts::kCastlePopulation);
  detail.attackTextSO = Text(InterfaceTexts::kCastleAttack);
  detail.defenseTextSO = Text(InterfaceTexts::kCastleDefence);
  eng::Button& pay = ui.Button(info, "UpgradeButton", {-100, -45}, {220, 70}, " ");
  eng::SceneObject& rewardedGroup = ui.Box(info, "Rewarded", {120, -45}, {200, 70});
  auto& group = rewardedGroup.AddComponent<eng::CanvasGroup>();
  eng::Button& rewarded = ui.Button(rewardedGroup, "WatchButton", {0, 0}, {200, 70}, " ");
  Localized(CaptionOf(rewarded), InterfaceTexts::kCastleWatch);
  // No rewarded copies of the title and value labels are built, so these two stay null.
  detail.title_rv = nullptr;
  detail.upgrade_Value_Rv = nullptr;
  eng::Button& more = ui.Button(root, "DetailButton", {200, 160}, {70, 60}, "?");

  auto& widget = root.AddComponent<W>();
  widget.InitialFree = data.initialFree;
  widget.panelButton = &pay;
  widget.rewardedButton = &rewarded;
  widget.panelButtonRewardedCanvas = &group;
  widget.panelText = Text(look.caption);
  widget.detailText = Text(look.detail);
  widget.upgradeCostText = &CaptionOf(pay);
  widget.panelUI = &host;
  widget.panelIcon = &icon;
  widget.buttonDetail = &detail;
  widget.infoTransform = &UiBuilder::RectOf(info);
  widget.iconTransform = &UiBuilder::RectOf(icon.Owner());
  widget.mainTransform = &UiBuilder::RectOf(root);
  widget.buildingDataHandler = Tiers(data, look.caption);
  widget.fillAreaText = &ui.Label(root, "Fill", " ", {160, 60}, {120, 40}, 28);
  more.OnClick.AddPersistent<&MainCastle::BuildingBase::OnPanelButtonPressed>(&widget);
  // Hidden after its parts are attached; the widget stays invisible until something activates it.
  root.SetActive(false);
  return widget;
}

// Builds one information row, hidden, for a building. The columns stay within the 860 width: the
// icon's left edge is -380 - 40 = -420 and the next value's right edge 340 + 80 = 420, against a
// half width of 430.
iUpgradeDetail& BuildRow(UiBuilder& ui, eng::SceneObject& parent, const char* name, float y,
                         LandUpgradeType type, MainCastle::BuildingBase& building) {
  eng::SceneObject& row = ui.Box(parent, name, {0, y}, {860, 90});
  auto& detail = row.AddComponent<iUpgradeDetail>();
  detail.iconImg = &ui.Image(row, "Icon", nullptr, {-380, 0}, {80, 80});
  detail.titleTxt = &ui.Label(row, "Title", " ", {-200, 0}, {260, 60}, 32);
  detail.currentLevel = &ui.Label(row, "Level", " ", {0, 0}, {140, 60}, 32);
  detail.currentValue = &ui.Label(row, "Value", " ", {170, 0}, {160, 60}, 32);
  detail.nextValue = &ui.Label(row, "Next", " ", {340, 0}, {160, 60}, 32);
  detail.upType = type;
  detail.upgradeButton = &building;
  row.SetActive(false);
  return detail;
}

}  // namespace

CastlePageObjects BuildCastlePage(eng::Scene& scene, const LandPanelObjects& panels,
                                  LandOwnerObjects& landOwner, const std::filesystem::path& layoutFile) {
  UiBuilder ui(scene);
  eng::SceneObject& frame = panels.castleFrame;
  // The land panels have to be built with their PanelUI set before this call, as it is
  // dereferenced here.
  PanelUI& host = *panels.castle.PanelUI;
  host.selectedLandOwner = &landOwner.slot;
  landOwner.root.GetTransform().SetLocalPosition({0, 380, 0});

  const CastleBuildingsLayout layout = CastleBuildingsLayout::Load(
      layoutFile.empty() ? eng::Engine::Current().Paths().contentDir / "map" / "CastleBuildings.json"
                         : layoutFile);
  auto& townHall = BuildWidget<MainCastle::TownHallPanel>(
      ui, frame, host, layout,
      {"TownHall", InterfaceTexts::kCastleTownHall, InterfaceTexts::kCastleTownHallDesc});
  auto& barracks = BuildWidget<MainCastle::BarracksPanel>(
      ui, frame, host, layout,
      {"Barracks", InterfaceTexts::kCastleBarracks, InterfaceTexts::kCastleBarracksDesc});
  auto& mine = BuildWidget<MainCastle::MinePanel>(
      ui, frame, host, layout, {"Mine", InterfaceTexts::kCastleMine, InterfaceTexts::kCastleMineDesc});
  auto& fortress = BuildWidget<MainCastle::FortressPanel>(
      ui, frame, host, layout,
      {"Fortress", InterfaceTexts::kCastleFortress, InterfaceTexts::kCastleFortressDesc});
  auto& farm = BuildWidget<MainCastle::FarmPanel>(
      ui, frame, host, layout, {"Farm", InterfaceTexts::kCastleFarm, InterfaceTexts::kCastleFarmDesc});
  host.TownHall = &townHall;
  host.Barracks = &barracks;
  host.Mines = &mine;
  host.Fortress = &fortress;
  host.Farm = &farm;

  // The detail view of one widget, with its own upgrade button.
  eng::SceneObject& detail = ui.Box(frame, "DetailView", {0, -200}, {900, 500});
  detail.AddComponent<eng::Image>().SetColor(eng::Color{0.13f, 0.10f, 0.08f, 0.97f});
  host.panelObject = &detail;
  host.panelImage = &ui.Image(detail, "Picture", nullptr, {-330, 120}, {160, 160});
  host.titleText = &ui.Label(detail, "Title", " ", {80, 190}, {600, 60}, 40);
  host.detailText = &ui.Label(detail, "Detail", " ", {80, 110}, {600, 90}, 30);
  host.levelText = &ui.Label(detail, "Level", " ", {0, 20}, {800, 50}, 34);
  host.detailInfoText = &ui.Label(detail, "Values", " ", {0, -40}, {800, 50}, 34);
  host.levelTextSO = Text(InterfaceTexts::kCastleLevel);
  eng::Button& upgrade = ui.Button(detail, "DetailUpgradeButton", {0, -140}, {300, 100}, " ");
  host.upgradeButton = &upgrade;
  host.upgradeCostText = &CaptionOf(upgrade);
  eng::Button& closeDetail = ui.Button(detail, "DetailCloseButton", {380, 200}, {100, 80}, "X");
  // The closure holds host by reference, so host has to outlive this listener. It goes through
  // SetPanelActive instead of hiding the object directly, so PanelUI does the closing.
  closeDetail.OnClick.AddPersistent([&host] { host.SetPanelActive(false); }, &host);
  detail.SetActive(false);
  // Setup comes after the five widgets and the detail view are assigned, so that those fields are
  // filled when it runs.
  host.Setup();

  // The page controller, the information button and panel.
  auto& page = frame.AddComponent<MainCastleUI>();
  page.selectedLandOwner = &landOwner.slot;
  eng::Button& infoButton = ui.Button(frame, "InfoButton", {-400, 820}, {160, 90}, " ");
  Localized(CaptionOf(infoButton), InterfaceTexts::kCastleInfo);
  infoButton.OnClick.AddPersistent<&MainCastleUI::OnClick_IButton>(&page);
  eng::SceneObject& infoPanel = ui.Box(frame, "InfoPanel", {0, 0}, {960, 700});
  infoPanel.AddComponent<eng::Image>().SetColor(eng::Color{0.13f, 0.10f, 0.08f, 0.97f});
  auto& info = infoPanel.AddComponent<iPanelUI>();
  // The component sits on the same object it is given as its panel, so hiding the panel also
  // deactivates the component's own object.
  info.panelObject = &infoPanel;
  Localized(ui.Label(infoPanel, "Title", " ", {0, 300}, {800, 60}, 40), InterfaceTexts::kCastleInfoTitle);
  eng::SceneObject& rows = ui.Box(infoPanel, "Rows", {0, 0}, {900, 560});
  info.layoutParent = &UiBuilder::RectOf(rows);
  // Rows are 100 apart and 90 high, leaving a gap of 10; the outer ones end at 200 + 45 = 245,
  // inside the box's half height of 280. The type ties each row to what it reports: barracks to
  // attack, mine to earning, fortress to defence, farm to population.
  info.TownHall = &BuildRow(ui, rows, "TownHallRow", 200, LandUpgradeType::TownHall, townHall);
  info.Barracks = &BuildRow(ui, rows, "BarracksRow", 100, LandUpgradeType::Attack, barracks);
  info.Mines = &BuildRow(ui, rows, "MineRow", 0, LandUpgradeType::Earning, mine);
  info.Fortress = &BuildRow(ui, rows, "FortressRow", -100, LandUpgradeType::Defence, fortress);
  info.Farm = &BuildRow(ui, rows, "FarmRow", -200, LandUpgradeType::Population, farm);
  eng::Button& closeInfo = ui.Button(infoPanel, "InfoCloseButton", {400, 300}, {100, 80}, "X");
  closeInfo.OnClick.AddPersistent<&iPanelUI::OnClick_Close>(&info);
  infoPanel.SetActive(false);
  page.iPanel = &info;

  // The page's close button also sends the visit's record.
  if (eng::Transform* close = frame.GetTransform().Find("CloseButton"))
    if (auto* button = close->Owner().GetComponent<eng::Button>())
      button->OnClick.AddPersistent<&MainCastleUI::OnClickCloseUI>(&page);

  // The totals box, and the page kept clear of the unsafe bottom area.
  eng::SceneObject& totals = ui.Box(frame, "Totals", {0, 450}, {900, 70});
  auto& box = totals.AddComponent<iLandDataUI>();
  // Takes the two fields by reference and fills them, so one call sets both the holder and its
  // label. Centres 220 apart with boxes 200 wide leave 20 between them.
  const auto total = [&](const char* name, float x, eng::Ref<eng::SceneObject>& object,
                         eng::Ref<eng::TextLabel>& label) {
    eng::SceneObject& holder = ui.Box(totals, name, {x, 0}, {200, 60});
    object = &holder;
    label = &ui.Label(holder, "Value", " ", {0, 0}, {200, 60}, 34);
  };
  total("TotalIncome", -330, box.totalIncomeObject, box.totalIncome);
  total("TotalPopulation", -110, box.totalPopulationObject, box.totalPopulation);
  total("AttackValue", 110, box.attackValueObject, box.attackValue);
  total("DefenceValue", 330, box.defenceValueObject, box.defenceValue);
  frame.AddComponent<MainCastleCanvasPageHandler>();

  // The castle tutorial: a dark overlay under the raised page.
  eng::SceneObject& overlayCanvas =
      ui.Canvas("CastleTutorialCanvas", MainCastleTutorial::TutorialSortingOrder - 1);
  eng::SceneObject& overlay = ui.Box(overlayCanvas, "Overlay", {0, 0}, {1080, 1920});
  overlay.AddComponent<eng::Image>().SetColor(eng::Color{0, 0, 0, 0.7f});
  overlay.SetActive(false);
  // Lives on an object created without a parent, so hiding the castle frame does not deactivate
  // the tutorial.
  auto& tutorial = scene.CreateObject("MainCastleTutorial").AddComponent<MainCastleTutorial>();
  tutorial.tutorialOverlay = &overlay;
  // Searches upward from the frame, so the frame must already sit under its canvas when this runs.
  tutorial.buildingCanvas = frame.GetComponentInParent<eng::Canvas>();
  // The tutorial's wall is the fortress widget; the town hall is not handed to it.
  tutorial.wallBuilding = &fortress;
  tutorial.barracksBuilding = &barracks;
  tutorial.farmBuilding = &farm;
  tutorial.mineBuilding = &mine;
  // Kept after the canvas and building assignments, so they are in place if it reads them.
  tutorial.SetScale();

  // Plain references to components owned by the scene; they are valid only as long as those
  // objects exist.
  return CastlePageObjects{page, townHall, barracks, mine, fortress, farm, info, tutorial};
}
