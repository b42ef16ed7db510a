/*
 * Turns the map's layout file into a template that can build the whole map any number of times.
 * MapLayout checks the tiles and label places, and MakeMapTemplate keeps the result, the borders
 * and the city visuals inside the template's builder. Each build makes all tiles first and links
 * neighbours afterwards, because a border may point to a tile that comes later in the list.
 * Optional parts such as warnings, pointers and timers are built hidden and wired to the
 * components that use them.
 */
#include "map/scene/MapTemplate.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "map/economy/LandEconomy.h"
#include "map/labels/LandPointerHandler.h"
#include "map/labels/LandShieldTimerHandler.h"
#include "map/labels/LandTextHandler.h"
#include "map/labels/LandWinTextHandler.h"
#include "map/lands/Land.h"
#include "map/lands/LandCityVisualUI.h"
#include "map/lands/RVLandlordTimer.h"
#include "map/panel/LandClickBehaviour.h"
#include "presentation/scene/UiBuilder.h"

namespace {

using json = nlohmann::json;

// The 360 x 200 label button therefore covers 18 x 10 world units.
constexpr float kCanvasScale = 0.05f;
const eng::Vec2 kButtonSize{360, 200};

std::string TextField(const json& entry, const char* field) {
  return entry.contains(field) && entry[field].is_string() ? entry[field].get<std::string>() : std::string();
}

// The sorting orders passed in stack a tile's pictures: shape 0, border 1, houses 2, castle and
// city 3, warning marker 4, pointer 5. A new picture has to fit into this row.
eng::SpriteRenderer& Picture(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                             const std::string& sprite, int order) {
  eng::SceneObject& o = scene.CreateObject(name, &parent);
  auto& renderer = o.AddComponent<eng::SpriteRenderer>();
  renderer.sprite = std::make_shared<eng::Sprite>(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

// The name (over its shadow), population, friend-or-enemy icon, crown,
// win chance, shield countdown and target pointer on the tile's label canvas.
void BuildTileLabels(UiBuilder& ui, eng::Scene& scene, eng::SceneObject& canvas, const MapLabelLayout& at,
                     Land& land, LandTextHandler& label, LandWinTextHandler& winChance,
                     LandPointerHandler& pointer) {
  // The shadow's place is derived from the name's, 3 units to the right and 3 down, so a moved
  // name takes its shadow along: a name at (0, 40) has it at (3, 37).
  label._landShadowText =
      &ui.Label(canvas, "KingdomNameShadow", "", {at.name.x + 3, at.name.y - 3}, {340, 56}, 40);
  label._landShadowText->SetColor(eng::Color{0, 0, 0, 0.6f});
  label._landText = &ui.Label(canvas, "KingdomName", "", at.name, {340, 56}, 40);
  label._populationText = &ui.Label(canvas, "Population", "", at.population, {240, 50}, 36);
  // The pictures let taps through to the land's button.
  label._humanImage = &ui.Image(canvas, "HumanIcon", nullptr, at.icon, {50, 50});
  label._humanImage->SetRaycastTarget(false);
  // The icon image starts without a picture; the label is given both sprites to choose from.
  label._friendIcon = std::make_shared<eng::Sprite>("LandFriendIcon");
  label._enemyIcon = std::make_shared<eng::Sprite>("LandEnemyIcon");
  label._crownSprite = std::make_shared<eng::Sprite>("LandCrown");
  eng::SceneObject& crown = ui.Box(canvas, "Crown", at.crown, {90, 90});
  crown.AddComponent<eng::Image>().SetRaycastTarget(false);
  label._crown = &crown;
  winChance._winText = &ui.Label(canvas, "WinChance", "", at.winChance, {200, 50}, 34);
  eng::SceneObject& shield = ui.Box(canvas, "ShieldTimer", at.shield, {200, 50});
  // The countdown sits on the canvas and not on the box it controls, so switching the box off
  // leaves the component's own object active.
  auto& countdown = canvas.AddComponent<LandShieldTimerHandler>();
  countdown.myLand = &land;
  countdown.timerObject = &shield;
  countdown.timerText = &ui.Label(shield, "Time", "", {0, 0}, {200, 50}, 34);
  shield.SetActive(false);
  // The pointer hangs under the land itself and not under the label canvas, so the canvas scale
  // does not shrink it.
  eng::SceneObject& marker = scene.CreateObject("Pointer", &land.GetTransform());
  Picture(scene, marker.GetTransform(), "Arrow", "LandPointer", 5);
  pointer.pointerObject = &marker;
  marker.SetActive(false);
}

// One tile and its parts under the map.
Land& BuildTile(eng::Scene& scene, eng::Transform& map, const MapTileLayout& tile,
                const MapLabelLayout& labels, const std::shared_ptr<CityVisualConfig>& cityVisuals) {
  const std::string name = "Land " + std::to_string(tile.land);
  eng::SceneObject& o = scene.CreateObject(name, &map);
  o.GetTransform().SetLocalPosition(tile.position);
  auto& land = o.AddComponent<Land>();
  land.SetLandID(tile.land);
  auto& label = o.AddComponent<LandTextHandler>();
  label._myLand = &land;
  auto& winChance = o.AddComponent<LandWinTextHandler>();
  auto& pointer = o.AddComponent<LandPointerHandler>();
  o.AddComponent<LandEconomy>();
  eng::Transform& t = o.GetTransform();
  // The sprite names follow from the land id: land 12 needs "LandShape_12" and "LandBorder_12".
  land._mainSprite = &Picture(scene, t, "Shape", "LandShape_" + std::to_string(tile.land), 0);
  land._border = &Picture(scene, t, "Border", "LandBorder_" + std::to_string(tile.land), 1);
  eng::SceneObject& props = scene.CreateObject("Props", &t);
  land._props = &props;
  eng::SpriteRenderer& houses = Picture(scene, props.GetTransform(), "Houses", "LandHouses", 2);
  // A tile without a castle sprite leaves the land's castle unset, so code using it has to allow
  // for that.
  if (!tile.castle.empty())
    land._castle = &Picture(scene, props.GetTransform(), "Castle", tile.castle, 3).Owner();
  // The city holder stays active and only its picture starts hidden, with the houses visible. The
  // visuals component gets both objects, and all tiles share one visual configuration.
  if (!tile.city.empty()) {
    eng::SceneObject& city = scene.CreateObject("City", &props.GetTransform());
    land._cityProp = &city;
    eng::SpriteRenderer& picture = Picture(scene, city.GetTransform(), "CityPicture", tile.city, 3);
    picture.Owner().SetActive(false);
    auto& visuals = o.AddComponent<LandCityVisualUI>();
    visuals.propObject = &houses.Owner();
    visuals.cityObject = &picture.Owner();
    visuals.citySpriteRenderer = &picture;
    visuals.visualConfig = cityVisuals;
  }

  UiBuilder ui(scene);
  eng::SceneObject& canvas = scene.CreateRectObject(name + " Canvas", &t);
  canvas.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
  canvas.AddComponent<eng::CanvasGroup>();
  UiBuilder::RectOf(canvas).SetSizeDelta(kButtonSize);
  canvas.GetTransform().SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
  land._canvas = &canvas;
  // The button carries the same name as the tile object, for example "Land 12".
  ui.Button(canvas, name, {0, 0}, kButtonSize, "", std::make_shared<eng::Sprite>("LandLabel"));
  BuildTileLabels(ui, scene, canvas, labels, land, label, winChance, pointer);

  // Made before the landlord timer, which needs the warning's transform.
  eng::SceneObject& warning = scene.CreateObject("Warning", &t);
  Picture(scene, warning.GetTransform(), "Marker", "LandWarning", 4);
  // The marker's sign, readable over the land.
  eng::SceneObject& sign = scene.CreateRectObject(name + " Warning", &warning.GetTransform());
  sign.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
  UiBuilder::RectOf(sign).SetSizeDelta({80, 80});
  sign.GetTransform().SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
  ui.Label(sign, "Sign", "!", {0, 0}, {80, 80}, 60);
  warning.SetActive(false);
  land._warningObject = &warning;

  eng::SceneObject& landlordTimer = ui.Box(canvas, "LandlordTimer", labels.landlordTimer, {160, 40});
  auto& timer = landlordTimer.AddComponent<RVLandlordTimer>();
  eng::Image& fill =
      ui.Image(landlordTimer, "Fill", std::make_shared<eng::Sprite>("LandlordTimerFill"), {0, 0}, {160, 40});
  fill.SetType(eng::ImageType::Filled);
  fill.SetRaycastTarget(false);
  timer.timerFill = &fill;
  timer.warningParent = &warning.GetTransform();
  // When the timer ends, this very land is told to drop its owner. The binding keeps the land's
  // address, and both belong to the same tile.
  timer.onTimerEnd.AddPersistent<&Land::RemoveRVLandOwner>(&land);
  landlordTimer.SetActive(false);
  // Last: it finds the tile and its button when created.
  o.AddComponent<LandClickBehaviour>();
  return land;
}

// Overrides the default label places one by one: a part that is left out keeps its place silently,
// a malformed one keeps it with a message. The reporter is a template parameter so that Parse can
// hand over its local lambda.
template <class Report>
void ReadLabelLayout(const json& labels, MapLabelLayout& out, const Report& error) {
  if (!labels.is_object()) {
    error("\"labels\" is not an object; the labels keep their places");
    return;
  }
  // Each name is paired with the address of its field in the output, so a new label part needs one
  // more row here and no other change in this function.
  const std::pair<const char*, eng::Vec2*> parts[] = {{"name", &out.name},
                                                      {"population", &out.population},
                                                      {"icon", &out.icon},
                                                      {"crown", &out.crown},
                                                      {"winChance", &out.winChance},
                                                      {"shield", &out.shield},
                                                      {"landlordTimer", &out.landlordTimer}};
  for (const auto& [part, place] : parts) {
    if (!labels.contains(part)) continue;
    const json& v = labels[part];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
      error(fmt::format("label part \"{}\" is not [x, y]; it keeps its place", part));
      continue;
    }
    *place = {v[0].get<float>(), v[1].get<float>()};
  }
}

}  // namespace

// Returns a layout without tiles if the text or its "tiles" list cannot be used, and otherwise
// skips only the bad tiles. The label places are read only once the tile list is known to exist.
MapLayout MapLayout::Parse(std::string_view text, std::string_view source) {
  MapLayout out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  if (!root->is_object() || !root->contains("tiles") || !(*root)["tiles"].is_array()) {
    error("no \"tiles\" list; the map has no lands");
    return out;
  }
  if (root->contains("labels")) ReadLabelLayout((*root)["labels"], out.labels, error);
  std::set<int> seen;
  int row = 0;
  for (const json& entry : (*root)["tiles"]) {
    ++row;
    MapTileLayout tile;
    // Zero is never a land id, and the synthetic id is the lowest one accepted. The type is tested
    // first, so get<int>() is reached only for integers.
    if (!entry.is_object() || !entry.contains("land") || !entry["land"].is_number_integer() ||
        entry["land"].get<int>() == 0 || entry["land"].get<int>() < Land::kSyntheticLandId) {
      error(fmt::format("tile {} has no land id and is skipped", row));
      continue;
    }
    tile.land = entry["land"].get<int>();
    // The id is taken even if the tile is then dropped for its position, so a later tile with the
    // same id is still reported as a duplicate.
    if (!seen.insert(tile.land).second) {
      error(fmt::format("land {} is listed twice; tile {} is skipped", tile.land, row));
      continue;
    }
    if (!entry.contains("position") || !eng::Json::ReadVec3(entry["position"], tile.position)) {
      error(fmt::format("land {} has no position [x, y, z] and is skipped", tile.land));
      continue;
    }
    // An empty string means that the tile has no castle or no city; BuildTile then leaves out
    // those objects.
    tile.castle = TextField(entry, "castle");
    tile.city = TextField(entry, "city");
    out.tiles.push_back(std::move(tile));
  }
  return out;
}

MapLayout MapLayout::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the map template is missing; the map has no lands", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}

// The arguments are moved into the builder, which then owns the layout and borders and needs
// nothing from the caller afterwards. Each build only reads them, so repeated maps come out alike.
eng::AssetRef<eng::ObjectTemplate> MakeMapTemplate(MapLayout layout, LandBorders borders,
                                                   std::shared_ptr<CityVisualConfig> cityVisuals) {
  return std::make_shared<eng::ObjectTemplate>(
      "Map",
      [layout = std::move(layout), borders = std::move(borders), cityVisuals = std::move(cityVisuals)](
          eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& map = scene.CreateObject("Map", parent);
        // Finds a tile by its id for the second pass. It relies on ids being unique, as Parse
        // ensures; with a repeated id only the last tile would be linked.
        std::map<int, Land*> tiles;
        for (const MapTileLayout& tile : layout.tiles)
          tiles[tile.land] = &BuildTile(scene, map.GetTransform(), tile, layout.labels, cityVisuals);
        for (const auto& [id, land] : tiles) {
          // A land without a row in the borders is left alone, and its neighbours are not set at
          // all.
          const auto row = borders.neighbours.find(id);
          if (row == borders.neighbours.end()) continue;
          std::vector<eng::Ref<Land>> neighbours;
          // Borders are taken as listed and not mirrored: if land 3 lists 2, 4 and 99 and the map
          // has no 99, land 3 gets 2 and 4 plus a warning, while land 4 gets 3 only if its own row
          // names it.
          for (const int n : row->second) {
            const auto found = tiles.find(n);
            if (found != tiles.end())
              neighbours.emplace_back(*found->second);
            else
              eng::Log::Warning(
                  fmt::format("Map: land {} borders land {}, which the map does not have; the "
                              "border is skipped.",
                              id, n));
          }
          land->SetNeighbours(std::move(neighbours));
        }
        return map;
      });
}
