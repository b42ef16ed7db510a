/*
 * Reads the market's goods from JSON into rows and builds the panel that sells them. Parsing is
 * separate from building: ParseSellGoods touches no scene and hands over rows that are already
 * checked, and BuildSellGoods makes one box with one SellInventoryHandler for each. The texts are
 * gathered before any label is made, because the captions are localized from that one table. The
 * panel starts hidden, and its close button and the market button on the canvas only switch it off
 * and on.
 */
#include "village/scene/BuildSellGoods.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/ui/TextLabel.h"
#include "map/hud/MapHudTexts.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"
#include "village/scene/ContentFieldReader.h"

namespace {

const eng::Vec2 kMarketButtonAt{430, -700};
const eng::Vec2 kMarketButtonSize{180, 100};
const eng::Vec2 kPanelSize{900, 1100};
const eng::Vec2 kRowSize{860, 160};
const eng::Vec2 kSellButtonSize{220, 110};

// Finds the inventory type by comparing the row's word with the name of each type, so the spelling
// must match exactly. `out` is written only on success; a refused row leaves it as it was.
bool ReadGood(const nlohmann::json& row, InventoryItemTypes& out) {
  if (!row.is_object() || !row.contains("good") || !row["good"].is_string()) return false;
  const std::string name = row["good"].get<std::string>();
  for (const InventoryItemTypes type : EnumValues<InventoryItemTypes>::All())
    if (InventoryItemTypeName(type) == name) {
      // Land values and tokens are not goods of the market.
      if (type == InventoryItemTypes::INCOME || type == InventoryItemTypes::POPULATION ||
          type == InventoryItemTypes::HAPPINESS || type == InventoryItemTypes::GEM ||
          type == InventoryItemTypes::DICE || type == InventoryItemTypes::SKIP_IT)
        return false;
      out = type;
      return true;
    }
  return false;
}

// Expects a label below the button and dereferences it at once, so pass only buttons that were
// built with a caption.
eng::TextLabel& Caption(eng::Button& button) {
  return *button.GetComponentInChildren<eng::TextLabel>();
}

}  // namespace

// Keeps the file's order. Text that does not parse, or has no "goods" array, gives an empty list,
// while a bad row costs only itself: with three rows of which the second is refused, the first and
// third are returned.
std::vector<SellGoodRow> ParseSellGoods(std::string_view text, std::string_view source) {
  std::vector<SellGoodRow> rows;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return rows;
  if (!root->is_object() || !root->contains("goods") || !(*root)["goods"].is_array()) {
    eng::Log::Error(fmt::format("{}: no \"goods\" list; the market sells nothing", source));
    return rows;
  }
  const nlohmann::json& goods = (*root)["goods"];
  for (std::size_t i = 0; i < goods.size(); ++i) {
    const nlohmann::json& entry = goods[i];
    const std::string path = fmt::format("goods[{}]", i);
    SellGoodRow row;
    if (!ReadGood(entry, row.good)) {
      eng::Log::Error(
          fmt::format("{}: \"{}.good\" is no good the market can sell; the row is skipped", source, path));
      continue;
    }
    // Compares only with the rows already accepted, so the first valid row of a good wins and a
    // refused one does not block a later row of the same good.
    if (std::any_of(rows.begin(), rows.end(), [&](const SellGoodRow& r) { return r.good == row.good; })) {
      eng::Log::Error(fmt::format("{}: \"{}\" sells {} a second time; the row is skipped", source, path,
                                  InventoryItemTypeName(row.good)));
      continue;
    }
    // The row still holds the defaults of SellGoodRow here, and these are the usual values meant:
    // a row without "sellPrice" is kept and sells at 5000.
    const ContentFieldReader read{source, "it keeps its usual value"};
    read.Text(entry, "name", path + ".name", row.name);
    read.Number(entry, "sellCount", path + ".sellCount", row.sellCount);
    read.Number(entry, "sellPrice", path + ".sellPrice", row.sellPrice);
    read.Number(entry, "sellMultiplier", path + ".sellMultiplier", row.sellMultiplier);
    read.Number(entry, "multiplierGemCost", path + ".multiplierGemCost", row.multiplierGemCost);
    rows.push_back(row);
  }
  return rows;
}

SellGoodsObjects BuildSellGoods(eng::Scene& scene, eng::SceneObject& villageCanvas,
                                const std::filesystem::path& file) {
  const std::filesystem::path goodsFile =
      file.empty() ? eng::Engine::Current().Paths().contentDir / "village" / "SellGoods.json" : file;
  std::vector<SellGoodRow> rows;
  if (const auto text = eng::Files::ReadAll(goodsFile))
    rows = ParseSellGoods(*text, goodsFile.filename().string());
  else
    eng::Log::Error(
        fmt::format("{}: the market's goods are missing; the market sells nothing", goodsFile.string()));

  eng::Resources& resources = eng::Engine::Current().Resources();
  MapHudTexts::Texts fixed = MapHudTexts::Fixed(
      resources, {InterfaceTexts::kMarket, InterfaceTexts::kMarketTitle, InterfaceTexts::kMarketClose,
                  InterfaceTexts::kSell, InterfaceTexts::kSell50x});
  // Adds the goods' own words to the fixed texts, keyed by the same name that Localize is given
  // below. A word that does not load is left out of the table, and the row is still built.
  for (const SellGoodRow& row : rows)
    if (auto text = resources.Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) + row.name))
      fixed[row.name] = text;
  UiBuilder ui(scene);
  SellGoodsObjects out;
  eng::SceneObject& panel = ui.Box(villageCanvas, "SellGoodsPanel", {0, 0}, kPanelSize);
  ui.Image(panel, "Background", nullptr, {0, 0}, kPanelSize);
  InterfaceTexts::Localize(ui.Label(panel, "Title", " ", {0, 480}, {820, 100}, 52), fixed,
                           InterfaceTexts::kMarketTitle);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SellGoodRow& row = rows[i];
    const std::string name(InventoryItemTypeName(row.good));
    // Rows stand 180 apart and are 160 high, which leaves a gap of 20: the first has its middle at
    // 340, the second at 160, the third at -20.
    eng::SceneObject& box = ui.Box(panel, "Sell" + name, {0, 340 - 180 * static_cast<float>(i)}, kRowSize);
    // The label starts with the inventory name of the good; a row without a language key keeps it.
    eng::TextLabel& word = ui.Label(box, "Good", name, {-330, 30}, {200, 60}, 36);
    if (!row.name.empty()) InterfaceTexts::Localize(word, fixed, row.name.c_str());
    auto& widget = box.AddComponent<SellInventoryHandler>();
    widget.inventoryType = row.good;
    widget.sellCount = row.sellCount;
    widget.sellPrice = row.sellPrice;
    widget.sellMultiplier = row.sellMultiplier;
    widget.multiplierGemCost = row.multiplierGemCost;
    widget._sellCountText = &ui.Label(box, "Count", "", {-330, -30}, {200, 60}, 36);
    eng::Button& sell = ui.Button(box, "SellButton", {-20, 0}, kSellButtonSize, " ");
    InterfaceTexts::Localize(Caption(sell), fixed, InterfaceTexts::kSell);
    widget._sellPriceText = &ui.Label(box, "Price", "", {-20, -75}, {220, 40}, 30);
    eng::Button& sell50x = ui.Button(box, "Sell50xButton", {260, 0}, kSellButtonSize, " ");
    InterfaceTexts::Localize(Caption(sell50x), fixed, InterfaceTexts::kSell50x);
    widget._sellPrice50xText = &ui.Label(box, "Price50x", "", {260, -75}, {220, 40}, 30);
    widget._sellButton = &sell;
    widget._sell50xButton = &sell50x;
    // The handlers are bound to this row's widget, which sits on the box that also holds both
    // buttons.
    sell.OnClick.AddPersistent<&SellInventoryHandler::OnSellButtonPressed>(&widget);
    sell50x.OnClick.AddPersistent<&SellInventoryHandler::On50xButtonPressed>(&widget);
    // Comes after the numbers, labels and buttons have been set, so the first refresh finds a
    // complete widget.
    widget.UpdateUI();
    out.widgets.push_back(&widget);
  }
  eng::Button& close = ui.Button(panel, "CloseButton", {0, -480}, {360, 110}, " ");
  InterfaceTexts::Localize(Caption(close), fixed, InterfaceTexts::kMarketClose);
  // Both click handlers capture this reference instead of the bare panel and ask it again at each
  // click; when it yields null, the click does nothing.
  eng::Ref<eng::SceneObject> shown(&panel);
  close.OnClick.AddPersistent([shown] {
    if (eng::SceneObject* p = shown.Get()) p->SetActive(false);
  });
  panel.SetActive(false);

  // The button hangs on the village canvas and not on the panel, so hiding the panel does not hide
  // the way to open it.
  eng::Button& open = ui.Button(villageCanvas, "MarketButton", kMarketButtonAt, kMarketButtonSize, " ");
  InterfaceTexts::Localize(Caption(open), fixed, InterfaceTexts::kMarket);
  open.OnClick.AddPersistent([shown] {
    if (eng::SceneObject* p = shown.Get()) p->SetActive(true);
  });
  out.panel = &panel;
  return out;
}
