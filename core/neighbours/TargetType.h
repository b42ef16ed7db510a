#pragma once
// What a mission points at: a village building kind, a land kind, a resource
// or an event.
#include <cstdint>

enum class TargetType : std::int32_t {
  Event = 0,
  Carriage = 1,
  House_1 = 2,
  House_2 = 3,
  House_3 = 4,
  House_4 = 5,
  Farm = 6,
  Cookhouse = 7,
  Watermill = 8,
  Stoneyard = 9,
  StoneCutting = 10,
  TradePost = 11,
  FoodPost = 12,
  TownHall = 13,
  Barracks = 14,
  Royalhouse = 15,
  Land = 16,
  Sawmill = 17,
  Blacksmith = 18,
  Tree = 19,
  Resource = 20,
  RoyalGarden = 21,
  Tavern = 22,
  House_5 = 23,
  House_6 = 24,
  House_7 = 25,
  Land_Castle = 26,
  Land_Village = 27,
  Land_Post = 28,
  Land_City = 29,
  Spin = 30,
};
