#pragma once
// The attack button's controller of the selected-land panel. A free land is
// bought for its price; any other kingdom's land is attacked: the chance is
// worked out from the two sides' populations, the king's military power and
// the bonuses (rewarded views, village technology, the player's castles
// around the land or the defended castle of a rival attack, allies), the
// whole kingdom may come to the land's help, and the chance is snapped to a
// few steps before the roll (the very first attack always wins). A win
// hands the land over (through the conquest reward pop-up after the first
// attack) and raises the success card; a loss raises one of the failure
// cards and costs the defender some money and people. Each outcome is
// counted and reported to analytics.
#include <functional>

#include "core/neighbours/IQuillonEventManager.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class Land;
class LandTakenInfoPanelHandler;
class LandTakenRewardHandler;

class LandAttackController : public eng::Component {
 public:
  static constexpr float kCertainWin = 101;
  static constexpr float kLowestChance = 40;
  static constexpr float kDefeatLossMin = 4;
  static constexpr float kDefeatLossMax = 6.5f;

  // The milestone panels, told when a conquest has been acknowledged.
  eng::Ref<LandTakenInfoPanelHandler> _landTakenInfoPanelHandler;
  // The selected-land panel's root; the panel counts as open while it is active.
  eng::Ref<eng::SceneObject> _canvasObject;
  // Percent: a kingdom of several lands defends with all of them.
  float _fullKingdomDefenseChance = 40;
  // Percent: a failed attack kills the king.
  float _kingDeathOnFailureChance = 5;
  // The unsnapped chance of the last attack on a kingdom's land.
  float _chancePossibility = 0;
  // The last attack met the whole kingdom.
  bool _enemyDefendedWithHelp = false;
  // The land_action record of the last attack on a kingdom's land.
  LandActionEventData actionEventData;
  // The uniform draw between two bounds (both included); the engine's
  // generator unless a test replaces it.
  std::function<float(float, float)> RandomRange;

  void OnDestroy() override;

  // The attack button: a free land is bought, any other attacked. Adjacency
  // is the panel's guard; a purchase the player cannot afford is refused.
  void ExecuteAttack(Land& land, LandTakenRewardHandler* rewardHandler);
  // A won attack or a land paid for: the land passes to the player (through
  // the reward pop-up for a kingdom's land once the first attack is made,
  // else at once with the success card), the rivals grow and the panel closes.
  void OnLandAttackSuccess(Land& land, LandTakenRewardHandler* rewardHandler);
  // The success card was answered: the milestone panels hear of the panel's
  // selected land.
  void OnAttackSuccessComplete();

  // The chance in percent (0..100) against the land alone or, with
  // useFullKingdom, against every land of its kingdom (a free land is always
  // alone).
  float CalculateRawAttackChance(const Land& land, bool useFullKingdom) const;
  float GetChanceVersusLand(const Land& land) const { return CalculateRawAttackChance(land, false); }
  float GetChanceVersusKingdom(const Land& land) const { return CalculateRawAttackChance(land, true); }
  // Draws whether the whole kingdom defends (never for a kingdom of one
  // land), remembers it and returns the raw chance for that case.
  float GetAttackChance(const Land& land);
  // The chance the roll uses: certain before any attack was made, else 0
  // below 40, 101 above 75, 75 above 60, 60 above 50, as it is from 40 to 50.
  float SnapChanceToThresholds(float chance) const;
  // The defending population: the kingdom's total (whole kingdom, not a free
  // land) or the land's own.
  double GetEnemyTotalPopulation(const Land& land, bool useFullKingdom) const;
  // With the panel open, the mean castle attack bonus of the player's lands
  // around the land (0 when there are none); with it closed, the defence
  // bonus of the player land under a rival attack while that card shows, else 0.
  float GetLandBuffBonus(const Land& land) const;

 private:
  void HandleFreeLandAttack(Land& land, LandTakenRewardHandler* rewardHandler);
  void HandleEnemyLandAttack(Land& land, LandTakenRewardHandler* rewardHandler);
  void ProcessAttackSuccess(Land& land, LandTakenRewardHandler* rewardHandler);
  void ProcessAttackFailure(Land& land);
  // The raw whole-kingdom chance, clamped and cut to a whole number.
  int ChanceNow(const Land& land) const;
  float Draw(float min, float max) const;
  bool IsPanelOpen() const;
  void ClosePanel() const;
};
