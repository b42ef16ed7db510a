#pragma once
// The small incidents that stop a village mover for a while (it falls
// asleep, gets hungry or breaks down) and the kinds of mover they befall.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"

enum class PauseTypes { Sleep = 0, Food = 1, Crash = 2 };
enum class PauseUnitTypes { CarriageCart = 0, Farmer = 1, Woodcutter = 2, Miner = 3 };

// "CarriageCart", "Farmer", "Woodcutter", "Miner".
std::string_view PauseUnitTypeName(PauseUnitTypes type);
std::optional<PauseUnitTypes> ParsePauseUnitType(std::string_view name);
// "Sleep", "Food", "Crash".
std::string_view PauseTypeName(PauseTypes type);
std::optional<PauseTypes> ParsePauseType(std::string_view name);

// One incident and the icon its bubble and the encounter button show.
struct PauseData {
  PauseTypes PauseType = PauseTypes::Sleep;
  eng::AssetRef<eng::Sprite> Sprite;
};

// The incidents that movers of one kind can have.
struct PauseUnit {
  PauseUnitTypes PauseUnitType = PauseUnitTypes::CarriageCart;
  std::vector<PauseData> PauseDatas;
};
