/*
 * Adds the flying icon animator and the coin burst to the HUD's canvas and wires both to the
 * counters that BuildHud made, so it has to run after it. Icons are passed as templates, functions
 * that build an icon when one is needed, while targets are the rects of labels that already exist.
 * The dice targets are left to SetDiceTargets.
 */
#include "presentation/scene/BuildCurrencyFlight.h"

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr eng::Vec2 kIconSize{64, 64};

// An icon of one currency: a picture anchored at the canvas's centre that
// lets taps through to what lies below it.
eng::AssetRef<eng::ObjectTemplate> Icon(const std::string& name, const std::string& sprite) {
  // The inner function runs after Icon has returned, so it captures the name and the sprite name
  // by value; references to the parameters would dangle.
  return std::make_shared<eng::ObjectTemplate>(
      name, [name, sprite](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& icon = scene.CreateRectObject(name, parent);
        UiBuilder::RectOf(icon).SetSizeDelta(kIconSize);
        auto& image = icon.AddComponent<eng::Image>();
        image.SetSprite(std::make_shared<eng::Sprite>(sprite));
        image.SetRaycastTarget(false);
        return icon;
      });
}

// A label reference that is empty gives a null target instead of being dereferenced.
eng::RectTransform* RectOf(const eng::Ref<eng::TextLabel>& label) {
  eng::TextLabel* l = label.Get();
  return l ? &UiBuilder::RectOf(l->Owner()) : nullptr;
}

// A hidden amount text in a parent of its own, which the animator shows.
eng::TextLabel& AmountText(UiBuilder& ui, eng::SceneObject& canvas, const std::string& name) {
  // The parent is switched off, not the label, so activating the label alone would show nothing.
  // Callers keep the label, and its parent is the object to show.
  eng::SceneObject& parent = ui.Box(canvas, name, {0, 0}, {1080, 1920});
  eng::TextLabel& label = ui.Label(parent, "Text", "", {0, 0}, {400, 80}, 56);
  parent.SetActive(false);
  return label;
}

}  // namespace

CurrencyFlightObjects BuildCurrencyFlight(eng::Scene& scene, HudObjects& hud) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = hud.canvas;
  auto& animator = canvas.AddComponent<CurrencyFlyAnimator>();
  auto& effects = canvas.AddComponent<CanvasEffectManager>();

  animator.canvas = canvas.GetComponent<eng::Canvas>();
  animator.moneyPrefab = Icon("Money", "HUD/Coin");
  animator.populationPrefab = Icon("Population", "HUD/Population");
  animator.happinessPrefab = Icon("Happiness", "HUD/FaceHappy");
  animator.dicePrefab = Icon("Dice", "HUD/Dice");
  animator.couponPrefab = Icon("Coupon", "HUD/Coupon");
  animator.gemPrefab = Icon("Gem", "HUD/Gem");
  animator.spinPrefab = Icon("Spin", "HUD/Spin");

  ResourcePanelUI& main = hud.main;
  ResourcePanelUI& village = hud.village;
  // Each target is the number's own label. The main and village layouts have separate labels,
  // hence a pair of targets for each counter up to the gems, which get one in the main layout.
  animator.moneyTarget = RectOf(main.IncomeText);
  animator.moneyTargetTycoon = RectOf(village.IncomeText);
  animator.populationTarget = RectOf(main.PopulationText);
  animator.populationTargetTycoon = RectOf(village.PopulationText);
  animator.happinessTarget = RectOf(main.HappinessText);
  animator.happinessTargetTycoon = RectOf(village.HappinessText);
  animator.couponTarget = RectOf(main.SkipItText);
  animator.couponTargetTycoon = RectOf(village.SkipItText);
  animator.spinTarget = RectOf(main.SpinText);
  animator.spinTargetTycoon = RectOf(village.SpinText);
  animator.gemTarget = RectOf(main.GemText);

  animator.coinRewardCount = &AmountText(ui, canvas, "CoinRewardCount");
  animator.populationRewardCount = &AmountText(ui, canvas, "PopulationRewardCount");
  animator.HappinessRewardCount = &AmountText(ui, canvas, "HappinessRewardCount");
  animator.diceRewardCount = &AmountText(ui, canvas, "DiceRewardCount");

  effects._moneyPrefab = Icon("MoneyBurstCoin", "HUD/Coin");
  effects._moneyParent = &ui.Box(canvas, "MoneyBurst", {0, 0}, {1080, 1920}).GetTransform();
  effects._moneyEndTransform = RectOf(main.IncomeText);
  effects._tycoonMoneyEndTransform = RectOf(village.IncomeText);
  // The landing sound of a flight waits for the first icon to arrive.
  eng::Ref<CurrencyFlyAnimator> flights(animator);
  // The function is stored on the class and can outlive this scene's animator. It therefore holds
  // a Ref and checks it on each call: once the animator is gone, the duration is 0.
  Vorlund::Audio::AudioManager::CurrencyFlyTotalMoveDuration = [flights] {
    const CurrencyFlyAnimator* a = flights.Get();
    return a ? a->TotalMoveDuration() : 0.0f;
  };
  return CurrencyFlightObjects{animator, effects};
}

// Points all three fields at the same rect, so a second call with another button moves all of them
// together.
void SetDiceTargets(CurrencyFlyAnimator& animator, eng::RectTransform* diceButton) {
  animator.diceTarget = diceButton;
  animator.diceMapTarget = diceButton;
  animator.diceRollTarget = diceButton;
}
