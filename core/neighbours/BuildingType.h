/*
 * Numbers the building kinds from 0 without gaps, as the key by which the building finder looks
 * them up.
 */
#pragma once
// The sixteen kinds of village building.
enum class BuildingType {
  Carriage = 0,
  House = 1,
  Farm = 2,
  Cookhouse = 3,
  Watermill = 4,
  Stoneyard = 5,
  StoneCutting = 6,
  TradePost = 7,
  FoodPost = 8,
  TownHall = 9,
  Barracks = 10,
  Royalhouse = 11,
  Sawmill = 12,
  Blacksmith = 13,
  RoyalGarden = 14,
  Tavern = 15,
};
