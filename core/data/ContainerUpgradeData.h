#pragma once
// One row of the "EarningUp", "SpeedUp", "Capacity" or "HireWorker" page: one
// upgrade curve of a village building (price and value from base to max level,
// with up to four multiplier steps starting at the given levels).
#include <string>

struct ContainerUpgradeData {
  std::string Id;
  int baseLevel = 0;
  int maxLvl = 0;
  int basePrice = 0;
  int maxPrice = 0;
  double baseValue = 0.0;
  double maxValue = 0.0;
  float pricemulti1 = 0.0f;
  float pricemulti2 = 0.0f;
  float pricemulti3 = 0.0f;
  float pricemulti4 = 0.0f;
  int pricestart1 = 0;
  int pricestart2 = 0;
  int pricestart3 = 0;
  int pricestart4 = 0;
  float valuemulti1 = 0.0f;
  float valuemulti2 = 0.0f;
  float valuemulti3 = 0.0f;
  float valuemulti4 = 0.0f;
  int valuestart1 = 0;
  int valuestart2 = 0;
  int valuestart3 = 0;
  int valuestart4 = 0;
  int freeCount = 0;
  int equalDistanceValue = 0;
};
