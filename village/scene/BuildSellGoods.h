#pragma once
// The market of the village view: the "MarketButton" on the village canvas
// opens "SellGoodsPanel", one sell widget per good of
// content/village/SellGoods.json:
//   {"goods": [{"good": "FOOD", "name": "UI_GOOD_FOOD", "sellCount": 5,
//               "sellPrice": 5000, "sellMultiplier": 50, "multiplierGemCost": 50}, ...]}
// "name" is the language key of the good's word. A row whose good is not a
// good of the inventory (or gems), or listed twice, is reported and skipped; a
// missing number is reported and keeps its usual value; a missing or broken
// file is reported and the market sells nothing.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/inventory/InventoryItemTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "village/market/SellInventoryHandler.h"

struct SellGoodRow {
  InventoryItemTypes good = InventoryItemTypes::FOOD;
  std::string name;
  int sellCount = 5;
  int sellPrice = 5000;
  int sellMultiplier = 50;
  int multiplierGemCost = 50;
};

std::vector<SellGoodRow> ParseSellGoods(std::string_view text, std::string_view source);

struct SellGoodsObjects {
  eng::SceneObject* panel = nullptr;
  std::vector<SellInventoryHandler*> widgets;  // in file order
};

// An empty file: the shipped one.
SellGoodsObjects BuildSellGoods(eng::Scene& scene, eng::SceneObject& villageCanvas,
                                const std::filesystem::path& goodsFile = {});
