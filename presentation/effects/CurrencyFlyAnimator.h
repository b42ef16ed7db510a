#pragma once
// Rewards shown as a handful of icons that scatter from a point of the
// overlay canvas and fly into the matching head-up display counter, which
// punches its scale as each icon lands; and the short "+amount" texts.
// Nothing here changes a balance: the caller credits the reward itself.
//
// Start points and targets are positions in the canvas's local space ((0, 0)
// its centre); icon templates are anchored at the centre, so that their
// anchored position is such a position. The first icon of a flight lands
// TotalMoveDuration() after the call, each further one iconSpacing later.
// A flight whose target counter is missing logs an error and never calls
// back; so does a dice flight before the dice board is unlocked (silently).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"

class CurrencyFlyAnimator : public eng::Component {
 public:
  using Done = std::function<void()>;

  eng::Ref<eng::Canvas> canvas;
  eng::AssetRef<eng::ObjectTemplate> couponPrefab, gemPrefab, spinPrefab, moneyPrefab, populationPrefab,
      happinessPrefab, dicePrefab;
  // The amount texts; each sits in a parent object shown and hidden with it.
  eng::Ref<eng::TextLabel> coinRewardCount, populationRewardCount, diceRewardCount, HappinessRewardCount;
  // The counters; those ending in Tycoon belong to the village layout.
  eng::Ref<eng::RectTransform> couponTarget, couponTargetTycoon, gemTarget, spinTarget, spinTargetTycoon,
      moneyTarget, moneyTargetTycoon, populationTarget, populationTargetTycoon, happinessTarget,
      happinessTargetTycoon, diceTarget, diceMapTarget, diceRollTarget;
  float iconSpacing = 0.1f;
  float firstMoveDuration = 0.25f;
  float secondMoveDuration = 0.5f;
  float scatterRadius = 150;
  int flyAmount = 6;

  // A count of 0 or less flies flyAmount icons.
  void FlyMoney(eng::Vec2 start, int count, Done done = {});
  void FlyPopulation(eng::Vec2 start, int count, Done done = {});
  void FlyHappiness(eng::Vec2 start, int count, Done done = {});
  // To the board's counter in ROLL_DICE, the map's in MAP_VIEW, else the
  // main one; nothing at all until the dice board is unlocked.
  void FlyDice(eng::Vec2 start, int count, Done done = {});
  void FlyCoupon(eng::Vec2 start, Done done = {});
  // To gemTarget in every layout.
  void FlyGem(eng::Vec2 start, Done done = {});
  void FlySpin(eng::Vec2 start, Done done = {});

  // "+" and the amount (general number format: no grouping, no suffix) at
  // start; shown for 2 s.
  void FlyMoneyCount(eng::Vec2 start, double amount);
  void FlyPopulationCount(eng::Vec2 start, double amount);
  void FlyHappinessCount(eng::Vec2 start, int amount);
  void FlyDiceCount(eng::Vec2 start, int amount);

  // firstMoveDuration + secondMoveDuration: the time from a call until its
  // first icon lands.
  float TotalMoveDuration() const { return firstMoveDuration + secondMoveDuration; }

  // The village's target when the village mode is unlocked and that target
  // is set, else the normal one.
  eng::RectTransform* ChooseTarget(const eng::Ref<eng::RectTransform>& normal,
                                   const eng::Ref<eng::RectTransform>& village) const;

 private:
  // One landed count per flight, shared by its icons.
  struct Flight {
    eng::Ref<eng::RectTransform> target;
    Done done;
    int totalFly = 0;
    int completedIcons = 0;
  };

  void Fly(const eng::AssetRef<eng::ObjectTemplate>& prefab, eng::RectTransform* target, eng::Vec2 start,
           int count, Done done);
  void ShowCount(const eng::Ref<eng::TextLabel>& label, eng::Vec2 start, const std::string& amount);
  // The target's position in the canvas's local space, now.
  eng::Vec2 LocalPointOf(const eng::RectTransform& target) const;
  static void OnIconLanded(eng::SceneObject& icon, const std::shared_ptr<Flight>& flight);
};
