/*
 * Fills the order handlers of the trade post and the food post from a JSON file and gives each
 * building its brick stack. The data passes through two stages: ReadOrders checks the document and
 * returns plain structs, then BuildTradeOrders turns them into sprites, card assets and scene
 * objects. A faulty card or order is logged and skipped while the others go on. The scene's
 * OrderSaveLoad must exist first, because the handlers are reached through it, and the buildings
 * must be findable for their bricks.
 */
#include "village/scene/BuildTradeOrders.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Json.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "presentation/scene/UiBuilder.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/TradePost.h"
#include "village/food/FoodPost.h"
#include "village/orders/BrickShowHandler.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/scene/BuildTradePost.h"
#include "village/scene/ContentFieldReader.h"
#include "village/scene/VillageViewSwitch.h"

namespace {

using json = nlohmann::json;

constexpr const char* kSource = "TradeOrders.json";
// Used only to check the number of backgrounds.
constexpr std::size_t kSlots = 4;
// The brick stack: the spacing of the pieces and the height of the count label.
constexpr float kBrickStep = 1.2f, kCountHeight = 9;

// A card that ReadCards returns has a non-empty id, an amount above 0 and a reward from 0 up whose
// fiftyfold fits an int.
struct Card {
  std::string id, text;
  int amount = 0, reward = 0;
};

// One entry of the "orders" list. The values given here stand when the file leaves a field out: a
// countdown of 30, no bricks, 5 columns.
struct Orders {
  BuildingType building = BuildingType::TradePost;
  float countdown = 30;
  std::vector<std::string> backgrounds;
  int bricks = 0, columns = 5;
  std::vector<Card> cards, special;
};

// A missing key is allowed and gives an empty list without a message; a key that holds something
// other than a list is logged. `path` only serves the messages, as in "orders[0].cards[2]".
std::vector<Card> ReadCards(const json& in, const char* key, const std::string& path) {
  std::vector<Card> out;
  if (!in.contains(key)) return out;
  if (!in[key].is_array()) {
    eng::Log::Error(fmt::format("{}: {}.{} is not a list; it is skipped", kSource, path, key));
    return out;
  }
  for (std::size_t i = 0; i < in[key].size(); ++i) {
    const json& c = in[key][i];
    const std::string at = fmt::format("{}.{}[{}]", path, key, i);
    // The tests run from left to right, and each contains() guards the lookup after it, since
    // operator[] on a const object needs the key to exist. Numbers must be written as integers:
    // 5.0 is refused.
    const bool readable = c.is_object() && c.contains("id") && c["id"].is_string() &&
                          !c["id"].get<std::string>().empty() && c.contains("amount") &&
                          c["amount"].is_number_integer() && c.contains("reward") &&
                          c["reward"].is_number_integer() && c.contains("text") && c["text"].is_string();
    if (!readable) {
      eng::Log::Error(
          fmt::format("{}: {} needs an id, an amount, a reward and a text; it is skipped", kSource, at));
      continue;
    }
    Card card{c["id"].get<std::string>(), c["text"].get<std::string>(), 0, 0};
    // Read as 64 bits so that a value too large for an int is seen and refused before the
    // narrowing casts below.
    const auto amount = c["amount"].get<std::int64_t>();
    const auto reward = c["reward"].get<std::int64_t>();
    // The largest reward that passes is 42949672, whose fiftyfold is 2147483600; one more gives
    // 2147483650, above the int limit of 2147483647.
    if (amount <= 0 || amount > std::numeric_limits<int>::max() || reward < 0 ||
        reward * 50 > std::numeric_limits<int>::max()) {
      eng::Log::Error(
          fmt::format("{}: {} asks {} for {}: the amount must be above 0 and fifty times the reward "
                      "must stay below 2^31; it is skipped",
                      kSource, at, amount, reward));
      continue;
    }
    card.amount = static_cast<int>(amount);
    card.reward = static_cast<int>(reward);
    out.push_back(std::move(card));
  }
  return out;
}

// Returns the usable orders in file order. It does not look for two entries of the same building;
// BuildTradeOrders settles that when it fills the handlers.
std::vector<Orders> ReadOrders(const json& doc) {
  std::vector<Orders> out;
  if (!doc.contains("orders") || !doc["orders"].is_array()) {
    eng::Log::Error(fmt::format("{}: no \"orders\" list; the trade buildings take no orders", kSource));
    return out;
  }
  const ContentFieldReader reader{kSource, "the order keeps its default"};
  for (std::size_t i = 0; i < doc["orders"].size(); ++i) {
    const json& o = doc["orders"][i];
    const std::string path = fmt::format("orders[{}]", i);
    // A missing or non-text building becomes nullopt, so the check below handles it together with
    // unknown names and with buildings that take no orders.
    const auto type = o.contains("building") && o["building"].is_string()
                          ? ParseBuildingType(o["building"].get<std::string>())
                          : std::nullopt;
    if (!type || (*type != BuildingType::TradePost && *type != BuildingType::FoodPost)) {
      eng::Log::Error(
          fmt::format("{}: {} names neither the TradePost nor the FoodPost; it is skipped", kSource, path));
      continue;
    }
    Orders orders;
    orders.building = *type;
    // Tested for presence first, so a file without a countdown takes the default quietly. The
    // columns below are treated the same way.
    if (o.contains("countdown")) reader.Number(o, "countdown", path + ".countdown", orders.countdown);
    if (o.contains("backgrounds") && o["backgrounds"].is_array())
      for (const json& b : o["backgrounds"])
        if (b.is_string()) orders.backgrounds.push_back(b.get<std::string>());
    // A wrong number of backgrounds is only reported; the order is kept with the ones it has.
    if (orders.backgrounds.size() != kSlots)
      eng::Log::Error(fmt::format("{}: {} has {} order backgrounds for {} customers", kSource, path,
                                  orders.backgrounds.size(), kSlots));
    const json& bricks = reader.Group(o, "bricks", path + ".bricks");
    reader.Number(bricks, "count", path + ".bricks.count", orders.bricks);
    if (bricks.contains("columns"))
      reader.Number(bricks, "columns", path + ".bricks.columns", orders.columns);
    orders.cards = ReadCards(o, "cards", path);
    orders.special = ReadCards(o, "special", path);
    out.push_back(std::move(orders));
  }
  return out;
}

// Each card is registered under "TradeOrders/" and its id as well as returned, so the resource
// lookup and the handler's list share one object.
std::vector<eng::AssetRef<OrderDataSO>> CardAssets(const std::vector<Card>& cards) {
  std::vector<eng::AssetRef<OrderDataSO>> out;
  eng::Resources& resources = eng::Engine::Current().Resources();
  for (const Card& c : cards) {
    auto card = std::make_shared<OrderDataSO>(c.id);
    card->localizationKey = c.text;
    card->OrderAmount = c.amount;
    card->Reward = c.reward;
    resources.Register("TradeOrders/" + c.id, card);
    out.push_back(card);
  }
  return out;
}

// Null when the building is not found, is of neither class or has no brick handler: a dynamic_cast
// of a null pointer is null again, so the first case needs no test of its own.
BrickShowHandler* BricksOf(BuildingFinder& finder, BuildingType type) {
  IVillageBuilding* building = finder.GetBuildingByType(type);
  if (auto* trade = dynamic_cast<TradePost*>(building)) return trade->BrickShowHandler.Get();
  if (auto* food = dynamic_cast<FoodPost*>(building)) return food->BrickShowHandler.Get();
  return nullptr;
}

void Bricks(eng::Scene& scene, BuildingFinder& finder, const Orders& orders) {
  BrickShowHandler* bricks = BricksOf(finder, orders.building);
  if (!bricks) return;
  const std::string kind(BuildingTypeName(orders.building));
  // Keeps the remainder and the division below from dividing by zero when the file gives 0
  // columns.
  const int columns = std::max(1, orders.columns);
  for (int i = 0; i < orders.bricks; ++i) {
    eng::SceneObject& brick = scene.CreateObject(fmt::format("{}Brick{}", kind, i), &bricks->GetTransform());
    // Both divisions are whole-number ones. With 5 columns, brick 0 lies at x = (0 - 2) * 1.2 =
    // -2.4 in the bottom row, and brick 7 at x = (2 - 2) * 1.2 = 0 in the second row, at y = 1.2.
    // An even number of columns leaves the stack half a step to the left.
    brick.GetTransform().SetLocalPosition({kBrickStep * static_cast<float>(i % columns - columns / 2),
                                           kBrickStep * static_cast<float>(i / columns), 0});
    brick.SetActive(false);
    // The list runs from the bottom row up and from left to right within a row.
    bricks->_bricks.emplace_back(&brick);
  }
  eng::SceneObject& count = scene.CreateRectObject(kind + "BrickCount", &bricks->GetTransform());
  auto& canvas = count.AddComponent<eng::Canvas>();
  canvas.renderMode = eng::RenderMode::WorldSpace;
  UiBuilder::RectOf(count).SetSizeDelta({12, 4});
  count.GetTransform().SetLocalPosition({0, kCountHeight, 0});
  // With a view switch on the finder's object, the canvas starts disabled and joins the switch's
  // list; without one it stays enabled.
  if (auto* view = finder.Owner().GetComponent<VillageViewSwitch>()) {
    canvas.SetEnabled(false);
    view->canvases.emplace_back(&canvas);
  }
  UiBuilder ui(scene);
  bricks->_orderCountText = &ui.Label(count, kind + "BrickCountText", "", {0, 0}, {12, 4}, 3);
  // The count object is inactive as well, apart from the canvas's own enabled state, so both must
  // be on for the number to show.
  count.SetActive(false);
}

}  // namespace

std::filesystem::path TradeOrdersFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / kSource;
}

void BuildTradeOrders(eng::Scene& scene, BuildingFinder& finder) {
  BuildTradeOrders(scene, finder, TradeOrdersFile());
}

// Returns silently when the scene has no OrderSaveLoad. An unreadable file is logged and leaves
// the handlers as they were.
void BuildTradeOrders(eng::Scene& scene, BuildingFinder& finder, const std::filesystem::path& file) {
  const OrderSaveLoad* orders = FindOrderSaveLoad(scene);
  if (!orders) return;
  const std::optional<json> doc = eng::Json::ReadFile(file);
  if (!doc || !doc->is_object()) {
    eng::Log::Error(
        fmt::format("{}: the file is missing or broken; the trade buildings take no orders", file.string()));
    return;
  }
  for (const Orders& o : ReadOrders(*doc)) {
    const bool trade = o.building == BuildingType::TradePost;
    OrderHandler* handler = trade ? orders->GetStoneOrderHandler() : orders->GetFoodOrderHandler();
    // A list that already holds cards marks the building as served, so the first filled entry of
    // the file wins. A handler without its states is skipped here too, before they are used below.
    if (!handler || !handler->NewState || !handler->WaitingState ||
        !handler->NewState->OrderDataList.empty()) {
      eng::Log::Error(fmt::format("{}: a second order list of the {}; it is skipped", kSource,
                                  BuildingTypeName(o.building)));
      continue;
    }
    // The file's backgrounds replace those the handler had, in file order; without the clear they
    // would be added behind the old ones.
    handler->IconBGList.clear();
    for (const std::string& id : o.backgrounds)
      handler->IconBGList.push_back(std::make_shared<eng::Sprite>(id));
    handler->WaitingState->_countdownDuration = o.countdown;
    handler->NewState->OrderDataList = CardAssets(o.cards);
    handler->NewState->SpecialOrderDataList = CardAssets(o.special);
    Bricks(scene, finder, o);
  }
}
