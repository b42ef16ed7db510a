/*
 * Turns the panel file into the village's building UI: a hidden host with one panel per building
 * kind, the shortcut buttons, and an arrow and lock sign in the world for the buildings. The JSON
 * is first read into plain rows, where bad entries are reported and dropped, and the rows are then
 * built into objects whose components are wired to the tab handler and the building manager. Rows
 * with a watch button are gathered along the way and returned with the tab handler. The village's
 * buildings, their finder and the manager must exist before this runs.
 */
#include "village/scene/BuildBuildingPanels.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventTrigger.h"
#include "map/scene/PanelTexts.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "presentation/scene/UiBuilder.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/BuildingUnlockUIHandler.h"
#include "village/buildings/LockStateHandler.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/panels/BuildPanelStandIn.h"
#include "village/panels/BuildingButtonHandler.h"
#include "village/panels/BuildingTabArrowHandler.h"
#include "village/panels/BuildingTransparentTouch.h"
#include "village/panels/BuildingUpgradableCanvas.h"
#include "village/panels/LayerSelectionStandIn.h"
#include "village/scene/ContentFieldReader.h"
#include "village/scene/VillageViewSwitch.h"
#include "village/upgrades/UpgradeButtonBehaviour.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeExpand.h"
#include "village/upgrades/UpgradeHireWorker.h"
#include "village/upgrades/UpgradeSpeedUp.h"

namespace {

using json = nlohmann::json;

// Serves both as the file's name in the content folder and as the prefix of the errors reported
// here.
constexpr const char* kSource = "BuildingPanels.json";
constexpr float kPanelWidth = 1080;
// The step from one button row to the next. Row i sits at -150 - 160 * i from the panel's top, so
// row 2 is at -470; the row boxes are 150 high, which leaves 10 between them.
constexpr float kRowHeight = 160;
constexpr float kRowTop = 150;
// The arrow floats this far over a building's roof.
constexpr float kArrowHeight = 40;

// One button entry as read from the file. The defaults stand for whatever the entry leaves out: a
// money price and no extras.
struct ButtonRow {
  BuildingUpgradeType kind = BuildingUpgradeType::Earning;
  bool giveGem = false, gemButton = false, reverseValue = false, layered = false, rewarded = false;
  PaymentType payment = PaymentType::Money;
};

// One panel entry as read; the order of its buttons is their order on screen, top to bottom.
struct PanelRow {
  BuildingType type = BuildingType::House;
  float height = 800;
  bool layered = false;
  std::vector<ButtonRow> buttons;
};

// Compares with the names BuildingUpgradeTypeName gives, so the file must spell them exactly,
// capitals included. A new upgrade kind has to be added to this list and to AddButtonKind, or its
// rows are dropped or built as earning rows.
std::optional<BuildingUpgradeType> ParseKind(const std::string& name) {
  for (BuildingUpgradeType t :
       {BuildingUpgradeType::Earning, BuildingUpgradeType::Speed, BuildingUpgradeType::Hire,
        BuildingUpgradeType::Capacity, BuildingUpgradeType::Expand})
    if (BuildingUpgradeTypeName(t) == name) return t;
  return std::nullopt;
}

// An unknown name falls back to the caller's value, which here is the arrow component's own ease.
// That differs from a name missing in the file, for which BuildWorldParts has already put in
// "OutQuad".
eng::Ease ParseEase(const std::string& name, eng::Ease fallback) {
  static const std::map<std::string, eng::Ease> kEases = {
      {"Linear", eng::Ease::Linear},       {"OutQuad", eng::Ease::OutQuad},
      {"InOutQuad", eng::Ease::InOutQuad}, {"OutBack", eng::Ease::OutBack},
      {"InOutBack", eng::Ease::InOutBack}, {"InOutSine", eng::Ease::InOutSine},
  };
  const auto at = kEases.find(name);
  if (at == kEases.end()) {
    eng::Log::Error(
        fmt::format("{}: the ease \"{}\" is not known; the arrow keeps its default", kSource, name));
    return fallback;
  }
  return at->second;
}

// The building kind the row names; none, reported, for anything else.
std::optional<BuildingType> RowType(const json& row, const std::string& path) {
  // The type is tested before it is read because indexing a const JSON object by a missing key is
  // not allowed. An entry that is no object at all contains nothing, so it ends in the same
  // report.
  const auto type = row.contains("type") && row["type"].is_string()
                        ? ParseBuildingType(row["type"].get<std::string>())
                        : std::nullopt;
  if (!type) eng::Log::Error(fmt::format("{}: {} names no building kind; it is skipped", kSource, path));
  return type;
}

// Only a real JSON true counts: a missing key, the number 1 and the text "true" all read as false.
bool Flag(const json& in, const char* key) {
  return in.contains(key) && in[key].is_boolean() && in[key].get<bool>();
}

// Keeps the rows in file order and lets two rows of one kind through; BuildBuildingPanels settles
// which of them is built.
std::vector<PanelRow> ReadPanels(const json& doc) {
  std::vector<PanelRow> panels;
  if (!doc.contains("panels") || !doc["panels"].is_array()) {
    eng::Log::Error(fmt::format("{}: no \"panels\" list; the village has no building panels", kSource));
    return panels;
  }
  for (std::size_t i = 0; i < doc["panels"].size(); ++i) {
    const json& p = doc["panels"][i];
    const std::string path = fmt::format("panels[{}]", i);
    const auto type = RowType(p, path);
    if (!type) continue;
    PanelRow row;
    row.type = *type;
    row.layered = Flag(p, "layered");
    ContentFieldReader{kSource, "the panel keeps its default"}.Number(p, "height", path + ".height",
                                                                      row.height);
    // The buttons reference below may bind to this empty array, so it has to live as long as the
    // loop. A panel without a button list is still built, just with no rows.
    const json none = json::array();
    const json& buttons = p.contains("buttons") && p["buttons"].is_array() ? p["buttons"] : none;
    for (std::size_t j = 0; j < buttons.size(); ++j) {
      const json& b = buttons[j];
      const auto kind = b.contains("kind") && b["kind"].is_string() ? ParseKind(b["kind"].get<std::string>())
                                                                    : std::nullopt;
      // The error gives the button's index in the file, but the dropped entry takes no room on
      // screen: if the middle one of three is bad, the third becomes row 1 and sits at -310.
      if (!kind) {
        eng::Log::Error(
            fmt::format("{}: {}.buttons[{}] names no upgrade kind; it is skipped", kSource, path, j));
        continue;
      }
      ButtonRow button;
      button.kind = *kind;
      button.giveGem = Flag(b, "giveGem");
      button.gemButton = Flag(b, "gemButton");
      button.reverseValue = Flag(b, "reverseValue");
      button.layered = Flag(b, "layered");
      button.rewarded = Flag(b, "rewarded");
      // Only the exact text "Gem" changes the payment; any other value leaves it at money without
      // a report.
      if (b.contains("payment") && b["payment"] == "Gem") button.payment = PaymentType::Gem;
      row.buttons.push_back(button);
    }
    panels.push_back(std::move(row));
  }
  return panels;
}

// A missing list gives an empty result with no error, unlike the panels list. The field readers
// are handed the entry's own defaults, so an entry needs only its type and whatever it changes.
std::vector<BuildingInspectData> ReadInspect(const json& doc) {
  std::vector<BuildingInspectData> out;
  if (!doc.contains("inspect") || !doc["inspect"].is_array()) return out;
  const ContentFieldReader reader{kSource, "the close-up keeps its default"};
  for (std::size_t i = 0; i < doc["inspect"].size(); ++i) {
    const json& e = doc["inspect"][i];
    const std::string path = fmt::format("inspect[{}]", i);
    const auto type = RowType(e, path);
    if (!type) continue;
    BuildingInspectData d;
    d.Type = *type;
    reader.Vec(e, "focus", path + ".focus", d.FocusVector);
    reader.Number(e, "zoom", path + ".zoom", d.ZoomIndex);
    out.push_back(d);
  }
  return out;
}

// Earning leaves the switch and shares the last return, so any value without a case of its own
// also gets the earning component and the caller can count on a valid reference.
BaseUpgradeButton& AddButtonKind(eng::SceneObject& o, BuildingUpgradeType kind) {
  switch (kind) {
    case BuildingUpgradeType::Speed:
      return o.AddComponent<UpgradeSpeedUp>();
    case BuildingUpgradeType::Hire:
      return o.AddComponent<UpgradeHireWorker>();
    case BuildingUpgradeType::Capacity:
      return o.AddComponent<UpgradeCapacity>();
    case BuildingUpgradeType::Expand:
      return o.AddComponent<UpgradeExpand>();
    case BuildingUpgradeType::Earning:
      break;
  }
  return o.AddComponent<UpgradeEarningUp>();
}

using panel_texts::CaptionOf;

// One button row: level, band end and bar, value line, the price button
// (held presses repeat) and the gem button, with the gem marker, and the
// watch button of a rewarded row.
void BuildButtonRow(UiBuilder& ui, eng::SceneObject& panel, const PanelRow& p, const ButtonRow& b, int index,
                    std::vector<RewardedUpgradeRow>& rewardedRows) {
  const std::string kind(BuildingUpgradeTypeName(b.kind));
  // Building name plus upgrade name begins the names of the row and its buttons, which keeps them
  // apart between panels as long as a panel has one row per kind.
  const std::string name = std::string(BuildingTypeName(p.type)) + kind;
  eng::SceneObject& row =
      ui.Box(panel, name + "Upgrade", {0, -kRowTop - kRowHeight * static_cast<float>(index)}, {1000, 150},
             UiBuilder::kTop);
  BaseUpgradeButton& button = AddButtonKind(row, b.kind);
  button._giveGem = b.giveGem;
  button._reverseValue = b.reverseValue;
  button._paymentType = b.payment;
  button.IsLayered = b.layered;
  button._levelCurrentText = &ui.Label(row, "LevelText", "", {-400, 40}, {180, 50}, 36);
  // Hire and Expand rows have no level band, so these fields stay unset for them. A Hire row puts
  // its capacity text at the same spot further down.
  if (b.kind != BuildingUpgradeType::Hire && b.kind != BuildingUpgradeType::Expand) {
    button._levelEndText = &ui.Label(row, "LevelEndText", "", {-100, 40}, {180, 50}, 36);
    eng::Image& bar = ui.Image(row, "LevelFill", nullptr, {-250, 0}, {400, 20});
    bar.SetType(eng::ImageType::Filled);
    // The bar is only for show and must not take the pointer.
    bar.SetRaycastTarget(false);
    button._levelFillBar = &bar;
  }
  button._incrementText = &ui.Label(row, "ValueText", "", {-250, -45}, {480, 50}, 34);
  eng::Button& buy = ui.Button(row, name + "Button", {230, 0}, {260, 120}, "0");
  button._button = &buy;
  button._upgradeText = &CaptionOf(buy);
  // The hold behaviour needs the button, its pointer trigger and the upgrade component together,
  // so it is wired only once all three exist.
  auto& trigger = buy.Owner().AddComponent<eng::PointerEventTrigger>();
  auto& hold = buy.Owner().AddComponent<UpgradeButtonBehaviour>();
  hold.upgradeButton = &buy;
  hold.eventTrigger = &trigger;
  hold._baseUpgradeButton = &button;
  if (b.gemButton) {
    eng::Button& gem = ui.Button(row, name + "GemButton", {420, 0}, {140, 120}, "50");
    button._gemButton = &gem;
    button._gemUpgradeText = &CaptionOf(gem);
  }
  if (b.giveGem) {
    eng::Image& marker = ui.Image(row, "GemMarker", nullptr, {80, 40}, {40, 40});
    marker.SetRaycastTarget(false);
    button._gemImage = &marker;
  }
  // The cast holds because AddButtonKind has added an UpgradeHireWorker for exactly this kind.
  if (b.kind == BuildingUpgradeType::Hire)
    static_cast<UpgradeHireWorker&>(button)._capacityText =
        &ui.Label(row, "CapacityText", "", {-100, 40}, {300, 50}, 34);
  if (b.rewarded) {
    eng::Button& watch = ui.Button(row, name + "WatchButton", {40, 0}, {100, 120}, " ");
    panel_texts::Localized(CaptionOf(watch), InterfaceTexts::kPanelWatch);
    // Keeps pointers to the row's component and its watch button, so that whoever receives the
    // list can join the two.
    rewardedRows.push_back(RewardedUpgradeRow{p.type, &button, &watch});
  }
}

// Builds one panel and leaves it inactive. Two things go back through the parameters: the title
// label if this is the House panel, and the rewarded rows, which are added to those of earlier
// panels.
BuildingCanvas& BuildPanel(UiBuilder& ui, eng::SceneObject& host, const PanelRow& p,
                           eng::TextLabel*& houseName, std::vector<RewardedUpgradeRow>& rewardedRows) {
  const std::string kind(BuildingTypeName(p.type));
  eng::SceneObject& o = ui.Box(host, kind + "Panel", {0, 0}, {kPanelWidth, p.height}, UiBuilder::kBottom);
  ui.Image(o, kind + "PanelBack", nullptr, {0, 0}, {kPanelWidth, p.height});
  auto& panel = o.AddComponent<BuildingCanvas>();
  panel._selectedTransform = &UiBuilder::RectOf(o);
  panel.SelectedHeight = p.height;
  eng::TextLabel& title = ui.Label(o, kind + "Title", "", {0, -50}, {600, 70}, 48, UiBuilder::kTop);
  if (p.type == BuildingType::House) houseName = &title;
  auto& arrows = o.AddComponent<BuildingTabArrowHandler>();
  ui.Button(o, kind + "LeftArrow", {-460, -50}, {100, 90}, "<", nullptr, UiBuilder::kTop)
      .OnClick.AddPersistent<&BuildingTabArrowHandler::OnLeftArrowClick>(&arrows);
  ui.Button(o, kind + "RightArrow", {460, -50}, {100, 90}, ">", nullptr, UiBuilder::kTop)
      .OnClick.AddPersistent<&BuildingTabArrowHandler::OnRightArrowClick>(&arrows);
  for (std::size_t i = 0; i < p.buttons.size(); ++i)
    BuildButtonRow(ui, o, p, p.buttons[i], static_cast<int>(i), rewardedRows);
  // The caller fetches this component again for layered panels to hand it to the manager, so both
  // must test the same flag.
  if (p.layered) o.AddComponent<LayerSelectionStandIn>();
  o.SetActive(false);
  return panel;
}

// Returns the address of the field so that the caller can both see whether it is taken and fill
// it. Null means the tab handler has no place for a panel of that kind; a new kind needs its case
// here.
eng::Ref<BuildingCanvas>* PanelField(BuildingTabHandler& host, BuildingType type) {
  switch (type) {
    case BuildingType::Carriage:
      return &host._carriagePanel;
    case BuildingType::StoneCutting:
      return &host._stoneCuttingPanel;
    case BuildingType::Stoneyard:
      return &host._stoneyardPanel;
    case BuildingType::House:
      return &host._housePanel;
    case BuildingType::Cookhouse:
      return &host._cookhousePanel;
    case BuildingType::Watermill:
      return &host._watermillPanel;
    case BuildingType::Farm:
      return &host._farmPanel;
    case BuildingType::TradePost:
      return &host._tradePostPanel;
    case BuildingType::FoodPost:
      return &host._foodPostPanel;
    case BuildingType::TownHall:
      return &host._townHallPanel;
    case BuildingType::Barracks:
      return &host._barracksPanel;
    case BuildingType::Royalhouse:
      return &host._royalhousePanel;
    case BuildingType::Sawmill:
      return &host._sawmillPanel;
    case BuildingType::Blacksmith:
      return &host._blackSmithPanel;
    case BuildingType::RoyalGarden:
      return &host._royalGardenPanel;
    case BuildingType::Tavern:
      return &host._tavernPanel;
    default:
      return nullptr;
  }
}

// Hangs the shortcuts and their handler on the canvas's "TycoonBuildingButtons" group, or on the
// canvas itself when there is no such group.
void BuildShortcuts(UiBuilder& ui, eng::SceneObject& tycoonCanvas) {
  eng::Transform* group = tycoonCanvas.GetTransform().Find("TycoonBuildingButtons");
  eng::SceneObject& parent = group ? group->Owner() : tycoonCanvas;
  auto& handler = parent.AddComponent<BuildingButtonHandler>();
  const auto shortcut = [&](const char* name, float x, BuildingType type, float y = 0) -> eng::Button& {
    eng::Button& button = ui.Button(parent, name, {x, y}, {160, 160}, "");
    // The kind is captured by value because it is a parameter that ends with this call, while the
    // click comes much later. The handler is a component on the parent object, so a reference to
    // it outlasts this function.
    button.OnClick.AddPersistent([&handler, type] { handler.OnButtonClicked(static_cast<int>(type)); },
                                 &handler);
    button.Owner().SetActive(false);
    return button;
  };
  handler._carriageButton = &shortcut("CarriageShortcut", -360, BuildingType::Carriage);
  handler._stoneyardButton = &shortcut("StoneyardShortcut", -180, BuildingType::Stoneyard);
  handler._houseButton = &shortcut("HouseShortcut", 0, BuildingType::House);
  // The other kinds' shortcuts open their building as the first three do,
  // but no rule of the village shows them: they stay hidden.
  handler._stoneCuttingButton = &shortcut("StoneCuttingShortcut", -360, BuildingType::StoneCutting, -180);
  // The -180 puts these in a second row beneath the first three shortcuts.
  handler._townHallButton = &shortcut("TownHallShortcut", -180, BuildingType::TownHall, -180);
  handler._waterMillButton = &shortcut("WatermillShortcut", 0, BuildingType::Watermill, -180);
  handler._farmButton = &shortcut("FarmShortcut", 180, BuildingType::Farm, -180);
  handler._cookhouseButton = &shortcut("CookhouseShortcut", 360, BuildingType::Cookhouse, -180);
}

// The arrow over each building and the lock sign of its lock marker.
void BuildWorldParts(UiBuilder& ui, eng::Scene& scene, VillageObjects& village, const json& doc) {
  // Stands in for a missing "arrow" or "lockSprites" object, so the readers find no fields and the
  // defaults below remain. It must outlive the references bound to it.
  const json none = json::object();
  const json& arrow = doc.contains("arrow") && doc["arrow"].is_object() ? doc["arrow"] : none;
  const ContentFieldReader reader{kSource, "the arrow keeps its default"};
  // Holds the arrow's defaults until the file's values replace them one by one. The file is read
  // once, ahead of the loop, and every building's arrow gets the same tuning.
  struct {
    eng::Vec3 _startScale{1.2f, 1.2f, 1.2f}, _endScale{1, 1, 1};
    float _moveDuration = 0.4f, _scaleDuration = 0.4f, _targetY = 20, _loopDelay = 0.3f;
  } tuning;
  reader.Vec(arrow, "startScale", "arrow.startScale", tuning._startScale);
  reader.Vec(arrow, "endScale", "arrow.endScale", tuning._endScale);
  reader.Number(arrow, "moveDuration", "arrow.moveDuration", tuning._moveDuration);
  reader.Number(arrow, "scaleDuration", "arrow.scaleDuration", tuning._scaleDuration);
  reader.Number(arrow, "targetY", "arrow.targetY", tuning._targetY);
  reader.Number(arrow, "loopDelay", "arrow.loopDelay", tuning._loopDelay);
  std::string moveEase = "OutQuad", scaleEase = "OutQuad";
  reader.Text(arrow, "moveEase", "arrow.moveEase", moveEase);
  reader.Text(arrow, "scaleEase", "arrow.scaleEase", scaleEase);

  const json& signs =
      doc.contains("lockSprites") && doc["lockSprites"].is_object() ? doc["lockSprites"] : none;
  std::string lockName = "LockAreaClosed", unlockName = "LockAreaOpen";
  reader.Text(signs, "lock", "lockSprites.lock", lockName);
  reader.Text(signs, "unlock", "lockSprites.unlock", unlockName);
  // Made once and shared, so all lock markers point at the same two sprites.
  const auto lockSprite = std::make_shared<eng::Sprite>(lockName);
  const auto unlockSprite = std::make_shared<eng::Sprite>(unlockName);

  VillageViewSwitch* view = village.finder.Owner().GetComponent<VillageViewSwitch>();
  for (UpgradeableBuilding* b : village.buildings) {
    const std::string object = b->Owner().Name();
    eng::SceneObject& o = scene.CreateRectObject(object + "UpgradeArrow", &b->GetTransform());
    auto& canvas = o.AddComponent<eng::Canvas>();
    canvas.renderMode = eng::RenderMode::WorldSpace;
    UiBuilder::RectOf(o).SetSizeDelta({12, 12});
    o.GetTransform().SetLocalPosition({0, kArrowHeight, 0});
    // With a view switch the arrow's canvas starts disabled and is added to the switch's list;
    // without one it stays enabled from the start.
    if (view) {
      canvas.SetEnabled(false);
      view->canvases.emplace_back(&canvas);
    }
    eng::Image& image = ui.Image(o, "Arrow", nullptr, {0, 0}, {12, 12});
    image.SetRaycastTarget(false);
    auto& up = o.AddComponent<BuildingUpgradableCanvas>();
    // The animation is given the image's rectangle, not the canvas's, so the canvas keeps its
    // place over the building while the arrow moves within it.
    up._arrowRect = &UiBuilder::RectOf(image.Owner());
    up._startScale = tuning._startScale;
    up._endScale = tuning._endScale;
    up._moveDuration = tuning._moveDuration;
    up._scaleDuration = tuning._scaleDuration;
    up._moveEase = ParseEase(moveEase, up._moveEase);
    up._scaleEase = ParseEase(scaleEase, up._scaleEase);
    up._targetY = tuning._targetY;
    up._loopDelay = tuning._loopDelay;

    // A building without a lock marker beneath it gets only the arrow. The marker's sprites and
    // building name are filled in together with its renderer.
    if (BuildingUnlockUIHandler* marker = b->GetComponentInChildren<BuildingUnlockUIHandler>(true)) {
      eng::SceneObject& sign = scene.CreateObject(object + "LockSign", &marker->GetTransform());
      marker->_lockAreaSprite = &sign.AddComponent<eng::SpriteRenderer>();
      marker->_lockSprite = lockSprite;
      marker->_unlockSprite = unlockSprite;
      marker->_buildingName = b->_buildingNameSO;
    }
  }
}

}  // namespace

// Asks the running engine for its content folder, so an engine must be current when this is
// called.
std::filesystem::path BuildingPanelsFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / kSource;
}

BuildingPanelObjects BuildBuildingPanels(eng::Scene& scene, VillageObjects& village,
                                         eng::SceneObject& tycoonCanvas) {
  return BuildBuildingPanels(scene, village, tycoonCanvas, BuildingPanelsFile());
}

BuildingPanelObjects BuildBuildingPanels(eng::Scene& scene, VillageObjects& village,
                                         eng::SceneObject& tycoonCanvas, const std::filesystem::path& file) {
  // This check comes before anything is created: on a missing or broken file the scene and the
  // manager are left as they were, and the shortcuts, arrows and lock signs are not built either.
  // A readable file that merely lacks "panels" still gets all of those.
  const std::optional<json> doc = eng::Json::ReadFile(file);
  if (!doc || !doc->is_object()) {
    eng::Log::Error(
        fmt::format("{}: the file is missing or broken; the village has no building panels", file.string()));
    return {};
  }
  UiBuilder ui(scene);
  BuildingManager& manager = village.buildingManager;
  // Replaces the manager's whole list, also with an empty one.
  manager.InspectData = ReadInspect(*doc);

  eng::SceneObject& host = ui.Box(tycoonCanvas, "BuildingPanelHost", {0, 0}, {1080, 1920});
  auto& opener = host.AddComponent<UITabOpenerEffect>();
  auto& tabs = host.AddComponent<BuildingTabHandler>();
  tabs._uITabOpenerEffect = &opener;
  // Covers the whole host and is made before the panels, so it precedes them among the host's
  // children. Its click goes to the touch component, which is given the host as its
  // BuildingParent.
  eng::Button& beside = ui.Button(host, "BesidePanel", {0, 0}, {1080, 1920}, "");
  auto& touch = beside.Owner().AddComponent<BuildingTransparentTouch>();
  touch.BuildingParent = &host;
  beside.OnClick.AddPersistent<&BuildingTransparentTouch::OnClick>(&touch);
  eng::TextLabel* houseName = nullptr;
  std::vector<RewardedUpgradeRow> rewardedRows;
  for (const PanelRow& p : ReadPanels(*doc)) {
    eng::Ref<BuildingCanvas>* field = PanelField(tabs, p.type);
    // Passes over a kind the tab handler has no field for and a kind whose field is already
    // filled. The first row of a kind in the file therefore wins, and no panel object is made for
    // a later one.
    if (!field || *field) {
      eng::Log::Error(
          fmt::format("{}: a second panel of the {}; it is skipped", kSource, BuildingTypeName(p.type)));
      continue;
    }
    BuildingCanvas& panel = BuildPanel(ui, host, p, houseName, rewardedRows);
    *field = &panel;
    // Only these three kinds hand their layer selection to the manager; a layered panel of another
    // kind keeps the component to itself.
    if (p.layered) {
      auto* selection = panel.Owner().GetComponent<LayerSelectionStandIn>();
      if (p.type == BuildingType::Carriage) manager.CarriageSelection = selection;
      if (p.type == BuildingType::TownHall) manager.TownHallSelection = selection;
      if (p.type == BuildingType::StoneCutting) manager.StoneCutSelection = selection;
    }
  }
  // Stays null when the file has no House panel.
  tabs._houseNameText = houseName;
  // The order handlers are copied once, so OrderSaveLoad must be registered before the panels are
  // built; otherwise both fields stay unset here.
  if (const OrderSaveLoad* orders = OrderSaveLoad::RegisteredInstance()) {
    tabs._orderStoneHandler = orders->StoneOrderHandler;
    tabs._orderFoodHandler = orders->FoodOrderHandler;
  }
  // Hidden only after everything in it is wired; the panels inside are each inactive as well, so
  // showing the host alone reveals none of them.
  host.SetActive(false);
  manager.BuildingTabHandler = &tabs;

  // This box and the fast-finish one below share size and place at the canvas's bottom edge, and
  // both start hidden. The manager gets a separate component for each.
  eng::SceneObject& build = ui.Box(tycoonCanvas, "BuildPanel", {0, 0}, {1080, 600}, UiBuilder::kBottom);
  manager.BuildBuildingHandler = &build.AddComponent<BuildPanelStandIn>();
  build.SetActive(false);
  eng::SceneObject& fastFinish =
      ui.Box(tycoonCanvas, "FastFinishPanel", {0, 0}, {1080, 600}, UiBuilder::kBottom);
  manager.FastFinishBuilding = &fastFinish.AddComponent<BuildPanelStandIn>();
  fastFinish.SetActive(false);

  BuildShortcuts(ui, tycoonCanvas);
  BuildWorldParts(ui, scene, village, *doc);
  // The result points at components that live in the scene, so it must not be used after they are
  // destroyed.
  return BuildingPanelObjects{&tabs, std::move(rewardedRows)};
}
