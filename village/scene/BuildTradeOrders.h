#pragma once
// The trade post's and the food post's orders from the content file
// "TradeOrders.json": for each building its order handler's cards (normal
// and special, each an order card asset "TradeOrders/<id>" whose bubble text
// follows the language), its four order backgrounds, its countdown, and the
// brick pieces and count label of the building's brick display. A card that
// is incomplete, asks for nothing or whose reward could not be paid fifty
// times over is reported and skipped.
//   {"orders": [{"building": "TradePost", "countdown": 30,
//                "backgrounds": [4 sprite ids], "bricks": {"count": 20, "columns": 5},
//                "cards": [{"id", "amount", "reward", "text"}], "special": [...]}]}
#include <filesystem>

#include "engine/scene/Scene.h"
#include "village/buildings/BuildingFinder.h"

std::filesystem::path TradeOrdersFile();
void BuildTradeOrders(eng::Scene& scene, BuildingFinder& finder);
void BuildTradeOrders(eng::Scene& scene, BuildingFinder& finder, const std::filesystem::path& file);
