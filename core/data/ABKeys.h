#pragma once
// Keys and key prefixes of the typed content values (the land level or land
// group is appended to a prefix), and two flag names of the save's typed store.
#include <string>

class ABKeys {
 public:
  static inline const std::string PostReward = "PostReward";
  static inline const std::string ConquerMultiplier = "ConquerMultiplier_";
  static inline const std::string EnemyMaxLandAmount = "EnemyMaxLandAmount_";
  static inline const std::string FreeLandMoney = "FreeLandMoney_";
  static inline const std::string FreeLandPopulation = "FreeLandPopulation_";
  static inline const std::string EnemyLandMoney = "EnemyLandMoney_";
  static inline const std::string EnemyLandPopulation = "EnemyLandPopulation_";
  static inline const std::string MoneyOfferMap = "MoneyOfferMap_";
  static inline const std::string PopulationOfferMap = "PopulationOfferMap_";
  static inline const std::string GoldCartOffer = "GoldCartOffer_";
  static inline const std::string VipInvestorOffer = "VipInvestorOffer_";
  static inline const std::string VipMerchantOffer = "VipMerchantOffer_";
  static inline const std::string IncreaseChanceLow = "IncreaseChanceLow_";
  static inline const std::string IncreaseChanceMiddle = "IncreaseChanceMiddle_";
  static inline const std::string IncreaseChanceHigh = "IncreaseChanceHigh_";
  static inline const std::string RvQuestionPosition = "RvQuestionPosition_";
  static inline const std::string LandDiplomacyMissionActivated = "LandDiplomacyMissionActivated";
  static inline const std::string MainBuildingUpgradeTutorialCompleted =
      "MainBuildingUpgradeTutorialCompleted";
};
