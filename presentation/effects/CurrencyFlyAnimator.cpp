/*
 * Turns a reward into a burst of icon tweens, or a "+amount" text, on the canvas. Each public
 * flight method picks a template and a counter and passes them to Fly, which spawns the icons and
 * gives each its own sequence: scatter, then move to the counter. The icons of one flight share a
 * Flight object; OnIconLanded counts landings in it and runs the caller's callback at the last
 * one. The count texts take a separate path through ShowCount, which shows a label's parent and
 * hides it after a delay.
 */
#include "presentation/effects/CurrencyFlyAnimator.h"

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/CompatFormat.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// Null while there is no game data or it holds no tutorial data; both queries below then answer
// false.
const TutorialData* Tutorial() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Tutorial.get() : nullptr;
}

bool IsTycoonActive() {
  const TutorialData* t = Tutorial();
  return t && t->IsTycoonActive;
}

bool IsDiceRollActive() {
  const TutorialData* t = Tutorial();
  return t && t->IsDiceRollActive;
}

constexpr float kLandedScale = 0.6f;
constexpr float kPunch = 0.1f;
constexpr float kPunchDuration = 0.2f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 0.5f;
constexpr float kCountShownSeconds = 2;

}  // namespace

// While the tycoon flag is on, null comes back only if both references are empty. While it is off,
// village is not looked at, so an empty normal gives null, which Fly logs before giving up.
eng::RectTransform* CurrencyFlyAnimator::ChooseTarget(const eng::Ref<eng::RectTransform>& normal,
                                                      const eng::Ref<eng::RectTransform>& village) const {
  if (IsTycoonActive())
    if (eng::RectTransform* v = village.Get()) return v;
  return normal.Get();
}

void CurrencyFlyAnimator::FlyMoney(eng::Vec2 start, int count, Done done) {
  Fly(moneyPrefab, ChooseTarget(moneyTarget, moneyTargetTycoon), start, count, std::move(done));
}

void CurrencyFlyAnimator::FlyPopulation(eng::Vec2 start, int count, Done done) {
  Fly(populationPrefab, ChooseTarget(populationTarget, populationTargetTycoon), start, count,
      std::move(done));
}

void CurrencyFlyAnimator::FlyHappiness(eng::Vec2 start, int count, Done done) {
  Fly(happinessPrefab, ChooseTarget(happinessTarget, happinessTargetTycoon), start, count, std::move(done));
}

void CurrencyFlyAnimator::FlyDice(eng::Vec2 start, int count, Done done) {
  if (!IsDiceRollActive()) return;
  const GameStateManager* states = GameStateManager::Instance();
  // Without a state manager the state counts as MAIN_MENU, which matches neither special case
  // below, so the icons go to diceTarget.
  const GameStates state = states ? states->GetCurrentGameState() : GameStates::MAIN_MENU;
  const eng::Ref<eng::RectTransform>& target = state == GameStates::MAP_VIEW    ? diceMapTarget
                                               : state == GameStates::ROLL_DICE ? diceRollTarget
                                                                                : diceTarget;
  Fly(dicePrefab, target.Get(), start, count, std::move(done));
}

void CurrencyFlyAnimator::FlyCoupon(eng::Vec2 start, Done done) {
  // The 0 makes Fly use flyAmount, so the number of icons says nothing about the size of the
  // reward.
  Fly(couponPrefab, ChooseTarget(couponTarget, couponTargetTycoon), start, 0, std::move(done));
}

void CurrencyFlyAnimator::FlyGem(eng::Vec2 start, Done done) {
  Fly(gemPrefab, gemTarget.Get(), start, 0, std::move(done));
}

void CurrencyFlyAnimator::FlySpin(eng::Vec2 start, Done done) {
  Fly(spinPrefab, ChooseTarget(spinTarget, spinTargetTycoon), start, 0, std::move(done));
}

// Goes from world to screen to canvas-local coordinates. Without a canvas, or when a step fails,
// the result is (0, 0), the canvas centre.
eng::Vec2 CurrencyFlyAnimator::LocalPointOf(const eng::RectTransform& target) const {
  const eng::Canvas* c = canvas.Get();
  if (!c) return {};
  // An overlay canvas is drawn without a camera, so null is passed for it. Both conversions must
  // use the same camera, or the screen point would be read back in the wrong space.
  const eng::Camera* camera =
      c->renderMode == eng::RenderMode::ScreenSpaceOverlay ? nullptr : c->ProjectingCamera();
  const eng::Vec2 screen = eng::RectTransformUtility::WorldToScreenPoint(camera, target.Position());
  const auto* rect = dynamic_cast<const eng::RectTransform*>(&c->GetTransform());
  if (!rect) return {};
  return eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, camera)
      .value_or(eng::Vec2{});
}

void CurrencyFlyAnimator::Fly(const eng::AssetRef<eng::ObjectTemplate>& prefab, eng::RectTransform* target,
                              eng::Vec2 start, int count, Done done) {
  if (!target) {
    eng::Log::Error("Target for currency type " + std::string(prefab ? prefab->Name() : "(none)") +
                        " is not set for the current game mode.",
                    this);
    return;
  }
  const int n = count > 0 ? count : flyAmount;
  eng::Canvas* c = canvas.Get();
  if (n <= 0 || !c || !prefab) return;

  // Each icon's callback holds a copy of this pointer, so the shared count outlives this call and
  // lasts as long as a callback still needs it.
  auto flight = std::make_shared<Flight>();
  flight->target = eng::Ref<eng::RectTransform>(target);
  flight->done = std::move(done);
  flight->totalFly = n;
  // Measured once for the whole flight: a counter that moves later is not followed.
  const eng::Vec2 end = LocalPointOf(*target);
  for (int i = 0; i < n; ++i) {
    eng::SceneObject& icon = eng::Instantiate(*prefab, &c->GetTransform());
    auto* rect = dynamic_cast<eng::RectTransform*>(&icon.GetTransform());
    if (!rect) {
      eng::Log::Error("CurrencyFlyAnimator: the icon template " + prefab->Name() + " has no rectangle", this);
      eng::Destroy(icon);
      continue;
    }
    rect->SetAnchoredPosition(start);
    const eng::Vec2 scatter = start + eng::Random::InsideUnitCircle() * scatterRadius;
    // All icons start at once, but later ones scatter more slowly, which spaces the landings. With
    // the defaults icon 0 scatters for 0.25 s and lands at 0.75 s; icon 2 takes 0.45 s and lands
    // at 0.95 s.
    const float scatterTime = firstMoveDuration + iconSpacing * static_cast<float>(i);
    eng::Sequence sequence = eng::tw::NewSequence();
    sequence.Append(eng::tw::AnchorPos(*rect, scatter, scatterTime).SetEase(eng::Ease::OutQuad));
    sequence.Append(eng::tw::AnchorPos(*rect, end, secondMoveDuration).SetEase(eng::Ease::InOutCubic));
    // Inserted at the time the second move begins, so the icon shrinks during that move; Append
    // would shrink it only after arrival.
    sequence.Insert(scatterTime, eng::tw::Scale(*rect, kLandedScale, secondMoveDuration));
    eng::Ref<eng::SceneObject> ref(&icon);
    sequence.SetTarget(icon);
    sequence.OnComplete([ref, flight] {
      if (eng::SceneObject* o = ref.Get()) OnIconLanded(*o, flight);
    });
  }
}

void CurrencyFlyAnimator::OnIconLanded(eng::SceneObject& icon, const std::shared_ptr<Flight>& flight) {
  eng::Destroy(icon);
  flight->completedIcons += 1;
  // A punch lasts 0.2 s while icons land 0.1 s apart by default, so the next icon often finds the
  // counter still moving. Skipping it then keeps a new punch from starting at an already enlarged
  // scale.
  if (eng::RectTransform* target = flight->target.Get(); target && !eng::tw::IsTweening(*target))
    eng::tw::PunchScale(*target, {kPunch, kPunch, kPunch}, kPunchDuration, kPunchVibrato, kPunchElasticity);
  // Equality, not >=, so the callback runs once: with 6 icons, at the sixth landing.
  if (flight->completedIcons == flight->totalFly && flight->done) flight->done();
}

void CurrencyFlyAnimator::ShowCount(const eng::Ref<eng::TextLabel>& label, eng::Vec2 start,
                                    const std::string& amount) {
  eng::TextLabel* l = label.Get();
  if (!l) return;
  l->SetText("+" + amount);
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&l->GetTransform())) rect->SetAnchoredPosition(start);
  eng::Transform* parentTransform = l->GetTransform().Parent();
  // A label without a parent is shown and hidden itself.
  eng::SceneObject& parent = parentTransform ? parentTransform->Owner() : l->Owner();
  parent.SetActive(true);
  // The delayed call looks the object up again through this reference, because it may be destroyed
  // before the time is up.
  eng::Ref<eng::SceneObject> ref(&parent);
  eng::tw::DelayedCall(
      kCountShownSeconds,
      [ref] {
        if (eng::SceneObject* p = ref.Get()) p->SetActive(false);
      },
      eng::TimeMode::Scaled);
}

void CurrencyFlyAnimator::FlyMoneyCount(eng::Vec2 start, double amount) {
  ShowCount(coinRewardCount, start, eng::CompatFormat::Double(amount));
}

void CurrencyFlyAnimator::FlyPopulationCount(eng::Vec2 start, double amount) {
  ShowCount(populationRewardCount, start, eng::CompatFormat::Double(amount));
}

void CurrencyFlyAnimator::FlyHappinessCount(eng::Vec2 start, int amount) {
  ShowCount(HappinessRewardCount, start, std::to_string(amount));
}

void CurrencyFlyAnimator::FlyDiceCount(eng::Vec2 start, int amount) {
  ShowCount(diceRewardCount, start, std::to_string(amount));
}
