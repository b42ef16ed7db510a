/*
 * Reads the stage and milestone files and turns them into scene objects in two different ways. The
 * stages are not built at once: the land manager's map template is replaced by one that runs the
 * old template and then adds the stage area, so every map made from it later gets its own covers,
 * texts and far-city markers. The information canvas and the milestone panels are built
 * immediately, hidden, and stored in the land manager and the panel handler. BuildMapStages
 * therefore has to run after the map template is set and before a map is made from it.
 */
#include "map/scene/BuildMapStages.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "map/hud/MapHudTexts.h"
#include "map/lands/Land.h"
#include "map/stages/LastLandPositionChanger.h"
#include "map/stages/MapAreaController.h"
#include "map/stages/StageUnlockHandler.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/UiBuilder.h"

namespace {

using json = nlohmann::json;

// World canvases are laid out in large units and shrunk: the 900 x 200 stage button covers 45 x 10
// world units.
constexpr float kCanvasScale = 0.05f;
const eng::Vec2 kStageButtonSize{900, 200};
const eng::Vec2 kStageTextSize{1200, 200};
const eng::Vec2 kArrowSize{160, 160};
// Over the land tiles, under the decision card.
constexpr int kPanelOrder = 3;

struct CloudLayout {
  std::string sprite;
  eng::Vec3 position;
};

// One row of "stages" after checking. The explore, unlock and text strings are text keys, not
// display texts, and an empty one means the file gave none.
struct StageLayout {
  int level = 0;
  eng::Vec3 position;
  std::string explore, unlock, text;
  eng::Vec3 textPosition;
  std::vector<CloudLayout> clouds;
};

struct MapStagesLayout {
  eng::Vec3 activePosition{0, 1, 0};
  eng::Vec3 passivePosition{0, -1, 0};
  std::vector<StageLayout> stages;
  std::vector<eng::Vec3> lastLandPositions;
  // The stage information canvas's texts.
  std::string infoTitle, infoText, infoClose;
};

// A missing field and a field of another type both come back as an empty string, so callers have
// one case to test for "not given".
std::string TextField(const json& entry, const char* field) {
  return entry.contains(field) && entry[field].is_string() ? entry[field].get<std::string>() : std::string();
}

// Gives a value only for a file that exists, parses and has an object at its root, so callers may
// use contains() and [] on it at once. The second argument ends the log line and tells the
// designer what the map goes without.
std::optional<json> ReadJson(const std::filesystem::path& file, const char* what) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the file is missing; {}", file.string(), what));
    return std::nullopt;
  }
  auto root = eng::Json::Parse(*text, file.filename().string());
  if (root && !root->is_object()) {
    eng::Log::Error(fmt::format("{}: not an object; {}", file.filename().string(), what));
    return std::nullopt;
  }
  return root;
}

// Starts from the defaults and fills in what can be read, so a missing or broken file gives a
// layout without stages instead of an error the caller must handle. A bad row costs only itself.
MapStagesLayout LoadStages(const std::filesystem::path& file) {
  MapStagesLayout out;
  const auto root = ReadJson(file, "the map has no stages");
  if (!root) return out;
  const std::string source = file.filename().string();
  if (root->contains("activePosition")) eng::Json::ReadVec3((*root)["activePosition"], out.activePosition);
  if (root->contains("passivePosition")) eng::Json::ReadVec3((*root)["passivePosition"], out.passivePosition);
  std::set<int> seen;
  if (root->contains("stages") && (*root)["stages"].is_array())
    for (const json& entry : (*root)["stages"]) {
      StageLayout stage;
      // The type is tested before get<int>() is reached, and the range matters later: BuildStage
      // casts this number straight to LandLevel.
      if (!entry.is_object() || !entry.contains("level") || !entry["level"].is_number_integer() ||
          entry["level"].get<int>() < 1 || entry["level"].get<int>() > 6) {
        eng::Log::Error(fmt::format("{}: a stage without a level from 1 to 6 is skipped", source));
        continue;
      }
      stage.level = entry["level"].get<int>();
      // The level counts as taken from here on, even if the row is dropped just below for its
      // position. With two rows for level 3, the second is skipped in either case.
      if (!seen.insert(stage.level).second) {
        eng::Log::Error(
            fmt::format("{}: stage {} is listed twice; the second is skipped", source, stage.level));
        continue;
      }
      if (!entry.contains("position") || !eng::Json::ReadVec3(entry["position"], stage.position)) {
        eng::Log::Error(
            fmt::format("{}: stage {} has no position [x, y, z] and is skipped", source, stage.level));
        continue;
      }
      // The keys are optional. An empty explore or unlock key leaves the handler without that
      // text, and an empty text key means that no text canvas is built for the stage.
      stage.explore = TextField(entry, "explore");
      stage.unlock = TextField(entry, "unlock");
      stage.text = TextField(entry, "text");
      if (entry.contains("textPosition")) eng::Json::ReadVec3(entry["textPosition"], stage.textPosition);
      if (entry.contains("clouds") && entry["clouds"].is_array())
        for (const json& c : entry["clouds"]) {
          CloudLayout cloud;
          cloud.sprite = c.is_object() ? TextField(c, "sprite") : std::string();
          // An entry that is not an object already has an empty sprite name here, so the test
          // stops before its position is looked up. Only this cloud is dropped; the stage and its
          // other clouds stay.
          if (cloud.sprite.empty() || !c.contains("position") ||
              !eng::Json::ReadVec3(c["position"], cloud.position)) {
            eng::Log::Error(fmt::format("{}: a cloud of stage {} without sprite or position is skipped",
                                        source, stage.level));
            continue;
          }
          stage.clouds.push_back(std::move(cloud));
        }
      out.stages.push_back(std::move(stage));
    }
  else
    eng::Log::Error(fmt::format("{}: no \"stages\" list; the map has no stages", source));
  if (root->contains("info") && (*root)["info"].is_object()) {
    const json& info = (*root)["info"];
    out.infoTitle = TextField(info, "title");
    out.infoText = TextField(info, "text");
    out.infoClose = TextField(info, "button");
  }
  if (root->contains("lastLandPositions") && (*root)["lastLandPositions"].is_array())
    for (const json& p : (*root)["lastLandPositions"]) {
      eng::Vec3 v;
      // The order of the list is kept, but a skipped entry closes the gap: of three positions with
      // a bad second one, the third ends up at index 1.
      if (eng::Json::ReadVec3(p, v))
        out.lastLandPositions.push_back(v);
      else
        eng::Log::Error(fmt::format("{}: a far-city position that is not [x, y, z] is skipped", source));
    }
  return out;
}

// Makes a canvas that stands in the world under the given parent. The size is in canvas units,
// before the scale is applied, and the caller sets the position.
eng::SceneObject& WorldCanvas(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                              eng::Vec2 size) {
  eng::SceneObject& canvas = scene.CreateRectObject(name, &parent);
  canvas.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
  canvas.AddComponent<eng::CanvasGroup>();
  UiBuilder::RectOf(canvas).SetSizeDelta(size);
  canvas.GetTransform().SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
  return canvas;
}

// Ties a label to a registered text: the converter keeps the text holder and the label shows its
// current text at once. With a key that was not registered, the empty key included, the label
// keeps its placeholder and gets no converter.
void Show(eng::TextLabel& label, const MapHudTexts::Texts& texts, const std::string& key) {
  const auto it = texts.find(key);
  if (it == texts.end()) return;
  label.Owner().AddComponent<TextConverter>().TextHolder = it->second;
  label.SetText(it->second->Text);
}

// Null stands for a key that was not registered, so callers have to test the result before reading
// its text.
eng::AssetRef<TextSO> Find(const MapHudTexts::Texts& texts, const std::string& key) {
  const auto it = texts.find(key);
  return it == texts.end() ? nullptr : it->second;
}

// One stage's cover and its entry in the area.
void BuildStage(eng::Scene& scene, eng::Transform& area, MapAreaController& controller,
                const StageLayout& layout, const MapHudTexts::Texts& texts) {
  UiBuilder ui(scene);
  const std::string n = std::to_string(layout.level);
  eng::SceneObject& stage = scene.CreateObject("Stage " + n, &area);
  stage.GetTransform().SetLocalPosition(layout.position);
  auto& handler = stage.AddComponent<StageUnlockHandler>();
  // The cast relies on LoadStages letting through only levels from 1 to 6.
  handler._selectedLevel = static_cast<LandLevel>(layout.level);
  handler.exploreText = Find(texts, layout.explore);
  handler.unlockText = Find(texts, layout.unlock);

  // The clouds and the button canvas hang under this one object, which is what the handler gets as
  // its button object. Switching it off hides them together, while the stage object carrying the
  // handler stays active.
  eng::SceneObject& cover = scene.CreateObject("Cover", &stage.GetTransform());
  int i = 0;
  for (const CloudLayout& cloud : layout.clouds) {
    eng::SceneObject& o = scene.CreateObject("Cloud " + std::to_string(++i), &cover.GetTransform());
    o.GetTransform().SetLocalPosition(cloud.position);
    o.AddComponent<eng::SpriteRenderer>().sprite = std::make_shared<eng::Sprite>(cloud.sprite);
  }
  eng::SceneObject& canvas =
      WorldCanvas(scene, cover.GetTransform(), "Stage " + n + " Canvas", kStageButtonSize);
  eng::Button& button = ui.Button(canvas, "StageButton " + n, {0, 0}, kStageButtonSize, " ",
                                  std::make_shared<eng::Sprite>("StageButton"));
  // The lookup may find no label. The handler is then given a null caption, and the stage is still
  // built.
  eng::TextLabel* caption = button.GetComponentInChildren<eng::TextLabel>(true);
  if (caption) {
    // The converter is added even when the stage has no explore text; its holder is then null and
    // the caption keeps its blank placeholder.
    caption->Owner().AddComponent<TextConverter>().TextHolder = handler.exploreText;
    if (handler.exploreText) caption->SetText(handler.exploreText->Text);
  }
  eng::SceneObject& arrow =
      ui.Image(canvas, "Arrow", std::make_shared<eng::Sprite>("StageArrow"), {0, 200}, kArrowSize).Owner();
  arrow.SetActive(false);
  // The handler and the tutorial entry below share the same button and arrow objects, so a change
  // made through one is seen through the other.
  handler._infoButton = &button;
  handler._infoButtonObject = &cover;
  handler._infoButtonText = caption;
  handler._arrow = &arrow;

  StageTutorials entry;
  entry.StageLevel = handler._selectedLevel;
  entry.TutorialArrow = &arrow;
  entry.FocusButton = &button.Owner();
  if (!layout.text.empty()) {
    // The text hangs under the area and not under the stage, so its position is relative to the
    // area and hiding the cover does not hide it. A stage at [105, 0, 90] with its text at [105,
    // 0, 15] has the text 75 units away along z, not 15.
    eng::SceneObject& text = WorldCanvas(scene, area, "Stage " + n + " Text", kStageTextSize);
    text.GetTransform().SetLocalPosition(layout.textPosition);
    Show(ui.Label(text, "Name", " ", {0, 0}, kStageTextSize, 64), texts, layout.text);
    entry.StageText = &text;
  }
  // The entry is copied into the list, so it has to be complete by now; later changes to the local
  // one would be lost.
  controller._stageTutorials.push_back(entry);
}

// Adds the stage area to a finished map. The tiles must already be there, because the far-city
// step searches the map's children for its land.
void BuildArea(eng::Scene& scene, eng::SceneObject& map, const MapStagesLayout& layout,
               const MapHudTexts::Texts& texts) {
  eng::SceneObject& area = scene.CreateObject("MapArea", &map.GetTransform());
  auto& controller = area.AddComponent<MapAreaController>();
  controller._activePosition = layout.activePosition;
  controller._passivePosition = layout.passivePosition;
  for (const StageLayout& stage : layout.stages)
    BuildStage(scene, area.GetTransform(), controller, stage, texts);
  // Without positions the far city gets no position changer and stays where its tile was placed.
  if (layout.lastLandPositions.empty()) return;
  for (Land* land : map.GetComponentsInChildren<Land>(true)) {
    // Only the tile with the synthetic land id is the far city; ordinary lands are passed over.
    if (land->LandID() != Land::kSyntheticLandId) continue;
    auto& changer = land->Owner().AddComponent<LastLandPositionChanger>();
    int i = 0;
    for (const eng::Vec3& p : layout.lastLandPositions) {
      eng::SceneObject& marker =
          scene.CreateObject("LastLandPosition " + std::to_string(i++), &area.GetTransform());
      // The markers are placed in world coordinates, unlike the stages and texts, which are placed
      // relative to their parent. They are numbered from 0, matching their index in the changer's
      // list.
      marker.GetTransform().SetPosition(p);
      changer.positions.emplace_back(marker.GetTransform());
    }
  }
}

// The completion of each milestone panel's button.
using Completion = void (LandTakenInfoPanelHandler::*)();
// Pairs the handler's field that holds a panel with the handler's method that completes it, both
// as member pointers, so that one loop can build every kind of panel.
struct PanelSlot {
  eng::Ref<eng::SceneObject> LandTakenInfoPanelHandler::*panel;
  Completion complete;
};

// The names the file may use, built on the first call and kept for the rest of the run. A new
// milestone panel needs a row here with both its field and its completion; without one its entry
// in the file is reported and skipped.
const std::map<std::string, PanelSlot>& PanelSlots() {
  using H = LandTakenInfoPanelHandler;
  static const std::map<std::string, PanelSlot> slots{
      {"Land8Info", {&H::Land8Info, &H::CompleteLand8Info}},
      {"Land14Info", {&H::Land14Info, &H::CompleteLand14Info}},
      {"Land31Info", {&H::Land31Info, &H::CompleteLand31Info}},
      {"Land38Info", {&H::Land38Info, &H::CompleteLand38Info}},
      {"Land60Info", {&H::Land60Info, &H::CompleteLand60Info}},
      {"FirstStageAB1", {&H::FirstStageAB1, &H::CompleteFirstStageAB1}},
      {"FirstStageAB2", {&H::FirstStageAB2, &H::CompleteFirstStageAB2}},
  };
  return slots;
}

// The stage information canvas that the stage button's explore action opens.
eng::SceneObject& BuildStageInfo(eng::Scene& scene, const MapStagesLayout& layout,
                                 const MapHudTexts::Texts& texts) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("StageInfoCanvas", kPanelOrder);
  eng::SceneObject& panel = ui.Box(canvas, "StageInfo", {0, 0}, {900, 700});
  ui.Image(panel, "Background", nullptr, {0, 0}, {900, 700});
  Show(ui.Label(panel, "Title", " ", {0, 250}, {800, 120}, 56), texts, layout.infoTitle);
  Show(ui.Label(panel, "Text", " ", {0, 40}, {800, 300}, 44), texts, layout.infoText);
  eng::Button& close = ui.Button(canvas, "CloseButton", {0, -250}, {420, 140}, " ");
  if (auto* caption = close.GetComponentInChildren<eng::TextLabel>(true))
    Show(*caption, texts, layout.infoClose);
  // Capturing canvas by reference binds the scene object itself and not the local name, so the
  // handler still works after this function returns, for as long as the object lives.
  close.OnClick.AddPersistent([&canvas] { canvas.SetActive(false); }, &canvas);
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

// Call it once per land manager: a second call would wrap the wrapped template again, and each map
// would get two stage areas.
void BuildMapStages(eng::Scene& scene, LandManager& lands, const std::filesystem::path& stagesFile) {
  // Shared and constant because the new template's builder outlives this function and reads the
  // layout again for each map it makes.
  const auto layout = std::make_shared<const MapStagesLayout>(LoadStages(stagesFile));
  std::set<std::string> keys{layout->infoTitle, layout->infoText, layout->infoClose};
  // Fields that were left out arrive as empty strings and must not be registered as keys. The set
  // also merges keys that several stages share.
  keys.erase(std::string());
  for (const StageLayout& stage : layout->stages)
    for (const std::string& key : {stage.explore, stage.unlock, stage.text})
      if (!key.empty()) keys.insert(key);
  const MapHudTexts::Texts texts = MapHudTexts::Register(eng::Engine::Current().Resources(), keys);
  // A canvas the land manager already has is kept. Otherwise one is built even if the stage file
  // could not be read; its labels then show only their placeholders.
  if (!lands._stateInfoCanvas.Get()) lands._stateInfoCanvas = &BuildStageInfo(scene, *layout, texts);
  // The old template is held by value before the field is replaced. Reading the field inside the
  // builder instead would find the new template there and call itself without end.
  const eng::AssetRef<eng::ObjectTemplate> tiles = lands._mapPrefab;
  if (!tiles || !tiles->IsValid()) return;
  lands._mapPrefab = std::make_shared<eng::ObjectTemplate>(
      "Map", [tiles, layout, texts](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        // The tiles come first, since BuildArea looks for the far city among them.
        eng::SceneObject& map = tiles->Build(scene, parent);
        BuildArea(scene, map, *layout, texts);
        return map;
      });
}

// Goes through the list twice: first to gather all text keys and register them in one call, then
// to build the panels with the registered texts.
void BuildMilestonePanels(eng::Scene& scene, LandTakenInfoPanelHandler& handler,
                          const std::filesystem::path& panelsFile) {
  const auto root = ReadJson(panelsFile, "the map has no milestone panels");
  if (!root) return;
  const std::string source = panelsFile.filename().string();
  if (!root->contains("panels") || !(*root)["panels"].is_array()) {
    eng::Log::Error(fmt::format("{}: no \"panels\" list; the map has no milestone panels", source));
    return;
  }
  std::set<std::string> keys;
  for (const json& entry : (*root)["panels"])
    if (entry.is_object())
      for (const char* field : {"title", "text", "button"})
        if (const std::string key = TextField(entry, field); !key.empty()) keys.insert(key);
  const MapHudTexts::Texts texts = MapHudTexts::Register(eng::Engine::Current().Resources(), keys);

  UiBuilder ui(scene);
  for (const json& entry : (*root)["panels"]) {
    const std::string name = entry.is_object() ? TextField(entry, "panel") : std::string();
    const auto slot = PanelSlots().find(name);
    // A row that is not an object, or that names no panel, has an empty name here; no slot matches
    // it, so it is reported like an unknown panel.
    if (slot == PanelSlots().end()) {
      eng::Log::Error(fmt::format("{}: \"{}\" is not a milestone panel and is skipped", source, name));
      continue;
    }
    // The handler's own field serves as the record of what is built, so a panel set before this
    // call also counts as listed and is not replaced.
    if ((handler.*(slot->second.panel)).Get()) {
      eng::Log::Error(fmt::format("{}: {} is listed twice; the second is skipped", source, name));
      continue;
    }
    eng::SceneObject& canvas = ui.Canvas(name + "Canvas", kPanelOrder);
    eng::SceneObject& panel = ui.Box(canvas, name, {0, 0}, {900, 700});
    ui.Image(panel, "Background", nullptr, {0, 0}, {900, 700});
    Show(ui.Label(panel, "Title", " ", {0, 250}, {800, 120}, 56), texts, TextField(entry, "title"));
    Show(ui.Label(panel, "Text", " ", {0, 40}, {800, 300}, 44), texts, TextField(entry, "text"));
    eng::Button& ok = ui.Button(panel, "OkButton", {0, -250}, {420, 140}, " ");
    if (auto* caption = ok.GetComponentInChildren<eng::TextLabel>(true))
      Show(*caption, texts, TextField(entry, "button"));
    const Completion complete = slot->second.complete;
    // The completion is copied into the handler, but the panel handler is held by reference and
    // has to outlive the button. Unlike the information canvas's close button, this one does not
    // hide the canvas itself; it only calls the completion.
    ok.OnClick.AddPersistent([&handler, complete] { (handler.*complete)(); }, &handler);
    // Filling the field is also what makes the duplicate test above catch a later row with the
    // same name.
    handler.*(slot->second.panel) = &canvas;
    canvas.SetActive(false);
  }
}
