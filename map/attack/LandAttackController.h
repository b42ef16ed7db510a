#pragma once
// The attack button's controller of the selected-land panel: the player's
// chance against a land, worked out from the two sides' populations, the
// king's military power and the bonuses (rewarded views, village
// technology, the player's castles around the land or the defended castle
// of a rival attack, allies). Taking a land without a roll (a free land paid
// for with rewarded views) hands it to the player; the roll, the purchase
// for money and the conquest reward come with the conquest flow.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class Land;
class LandTakenRewardHandler;

class LandAttackController : public eng::Component {
 public:
  // The selected-land panel's root; the panel counts as open while it is active.
  eng::Ref<eng::SceneObject> _canvasObject;

  // The attack button: the conquest flow's purchase or attack. Until it
  // comes the press is reported and changes nothing.
  void ExecuteAttack(Land& land, LandTakenRewardHandler* rewardHandler);
  // A won attack or a land paid for: the land passes to the player, the
  // rivals grow and the panel closes.
  void OnLandAttackSuccess(Land& land, LandTakenRewardHandler* rewardHandler);

  // The chance in percent (0..100) against the land alone or, with
  // useFullKingdom, against every land of its kingdom (a free land is always
  // alone).
  float CalculateRawAttackChance(const Land& land, bool useFullKingdom) const;
  float GetChanceVersusLand(const Land& land) const { return CalculateRawAttackChance(land, false); }
  float GetChanceVersusKingdom(const Land& land) const { return CalculateRawAttackChance(land, true); }
  // The defending population: the kingdom's total (whole kingdom, not a free
  // land) or the land's own.
  double GetEnemyTotalPopulation(const Land& land, bool useFullKingdom) const;
  // With the panel open, the mean castle attack bonus of the player's lands
  // around the land (0 when there are none); with it closed, the defence
  // bonus of the player land under a rival attack while that card shows, else 0.
  float GetLandBuffBonus(const Land& land) const;

 private:
  bool IsPanelOpen() const;
};
