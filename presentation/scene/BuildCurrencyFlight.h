#pragma once
// The flying currency of the game scene, on the head-up display's canvas
// "ResourceCanvas": its CurrencyFlyAnimator and CanvasEffectManager, the
// icon templates (money, population, happiness, dice, coupon, gem, spin;
// pictures that let taps through), the targets set to the HUD counters of
// the main and the village layout, the hidden amount texts
// ("CoinRewardCount", "PopulationRewardCount", "HappinessRewardCount",
// "DiceRewardCount") and the mission coin burst ("MoneyBurst", into the
// money counters). The dice fly into the view bar's dice button in every view
// (SetDiceTargets, once the view bar is built). The sound of landing icons
// waits for the flight's TotalMoveDuration.
#include "engine/scene/Scene.h"
#include "presentation/effects/CanvasEffectManager.h"
#include "presentation/effects/CurrencyFlyAnimator.h"
#include "presentation/scene/BuildHud.h"

struct CurrencyFlightObjects {
  CurrencyFlyAnimator& animator;
  CanvasEffectManager& effects;
};

CurrencyFlightObjects BuildCurrencyFlight(eng::Scene& scene, HudObjects& hud);
// diceTarget, diceMapTarget and diceRollTarget: the dice view's button.
void SetDiceTargets(CurrencyFlyAnimator& animator, eng::RectTransform* diceButton);
