/*
 * Keeps a member's income label up to date and sends rising texts off it on each income tick.
 * OnEnable and OnDisable pair the subscriptions, so no income event reaches a disabled handler.
 * The label is rewritten when an income changes or the character dies, while the rising texts come
 * from a pool and go back to it when their move ends. A dead character shows a dash and starts no
 * new texts.
 */
#include "village/labels/IncomeTextHandler.h"

#include <cmath>

#include "core/neighbours/IIncomeManager.h"
#include "core/pooling/PoolingManager.h"
#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"
#include "engine/ui/UiTweens.h"
#include "village/income/IncomeGenerator.h"
#include "village/income/IncomeManager.h"

using Wrenfall::PoolingPlugin::PoolingItemTypes;
using Wrenfall::PoolingPlugin::PoolingManager;

namespace {

constexpr float kBoostTextDelay = 0.25f;
constexpr float kTextOffset = 3;
constexpr float kBoostTextOffset = 4;

}  // namespace

void IncomeTextHandler::OnCreate() {
  _generator = eng::Ref<IncomeGenerator>(GetComponent<IncomeGenerator>());
  _character = eng::Ref<Character>(GetComponent<Character>());
}

float IncomeTextHandler::Boost() const {
  const IIncomeManager* income = IIncomeManager::Current();
  return income ? income->GetIncomeBoost() : 1;
}

void IncomeTextHandler::OnEnable() {
  // Called directly first, since changes raised while the handler was disabled did not reach it.
  UpdateIncomeText();
  IIncomeManager::OnIncomeChange->Add<&IncomeTextHandler::UpdateIncomeText>(this);
  IncomeManager::OnIncomeGenerated->Add<&IncomeTextHandler::GenerateFloatingIncomeText>(this);
  if (Character* character = _character.Get()) {
    character->OnCharacterDead.Add<&IncomeTextHandler::UpdateIncomeText>(this);
    // Remembered so that OnDisable unsubscribes from this same character, whatever _character
    // refers to by then.
    subscribedCharacter_ = eng::Ref<Character>(character);
  }
}

void IncomeTextHandler::OnDisable() {
  IIncomeManager::OnIncomeChange->Remove<&IncomeTextHandler::UpdateIncomeText>(this);
  IncomeManager::OnIncomeGenerated->Remove<&IncomeTextHandler::GenerateFloatingIncomeText>(this);
  if (Character* character = subscribedCharacter_.Get())
    character->OnCharacterDead.Remove<&IncomeTextHandler::UpdateIncomeText>(this);
  subscribedCharacter_.Reset();
}

void IncomeTextHandler::UpdateIncomeText() {
  const Character* character = _character.Get();
  if (character && character->IsDead) return SetText("-");
  const IncomeGenerator* generator = _generator.Get();
  const int income = generator ? generator->Income() : 0;
  const float boost = Boost();
  // A boost shrinks a loss here: at 1.5, an income of 100 shows as 150 and -100 as -66, since
  // trunc cuts -66.67 towards zero.
  const float value =
      std::trunc(income >= 0 ? static_cast<float>(income) * boost : static_cast<float>(income) / boost);
  SetText("<color=" + (value >= 0 ? _positiveColor : _negativeColor) + ">$" + Utility::FormatCash(value) +
          "/s</color>");
}

void IncomeTextHandler::SetText(const std::string& text) {
  eng::TextLabel* label = _text.Get();
  if (label) label->SetText(text);
  if (eng::TextLabel* shadow = _textShadow.Get())
    shadow->SetText("<color=black>" + (label ? label->Text() : text) + "</color>");
}

void IncomeTextHandler::GenerateFloatingIncomeText() {
  const Character* character = _character.Get();
  if (character && character->IsDead) return;
  const IncomeGenerator* generator = _generator.Get();
  const float boost = Boost();
  // Here a loss is multiplied by the boost too.
  const int value =
      static_cast<int>(std::trunc(boost * static_cast<float>(generator ? generator->Income() : 0)));
  CreateAndAnimateText(value, _positiveColor, kTextOffset);
  // A loss, a zero or a boost of 1 gives a single text. With an income of 100 and boost 1.5 both
  // texts carry 150, the second 0.25 s later and one unit further along x.
  if (boost > 1 && value > 0) {
    eng::Ref<IncomeTextHandler> self(this);
    // The colour is copied because the call runs after this method has returned; self is tested
    // there since the handler may be gone by then.
    const std::string color = _boostColor;
    eng::tw::DelayedCall(
        kBoostTextDelay,
        [self, value, color] {
          if (IncomeTextHandler* handler = self.Get())
            handler->CreateAndAnimateText(value, color, kBoostTextOffset);
        },
        eng::TimeMode::Unscaled);
  }
}

void IncomeTextHandler::CreateAndAnimateText(int value, const std::string& colorCode, float offset) {
  PoolingManager* pools = PoolingManager::Instance();
  if (!pools) return;
  const auto& taken = pools->Pull(PoolingItemTypes::INCOME_TEXT, 1);
  if (taken.empty() || !taken.front()) return;
  eng::SceneObject& object = *taken.front();
  object.SetActive(true);
  if (const eng::TextLabel* label = _text.Get()) {
    const eng::Transform& anchor = label->GetTransform();
    object.GetTransform().SetPosition(anchor.Position() + eng::Vec3{1, 0, 0} * offset);
    object.GetTransform().SetRotation(anchor.Rotation());
  }
  eng::TextLabel* text = object.GetComponentInChildren<eng::TextLabel>(true);
  if (!text) return;
  // The sign wins over the colour asked for: a negative value takes the negative colour, while
  // zero keeps the one given.
  const std::string& color = value < 0 ? _negativeColor : colorCode;
  text->SetText("<color=" + color + ">$" + Utility::FormatCash(value) + "/s</color>");
  AnimateText(object, *text);
}

void IncomeTextHandler::AnimateText(eng::SceneObject& object, eng::TextLabel& text) {
  text.SetAlpha(1);
  const float half = _animationTime / 2;
  eng::tw::Fade(text, 0, half).SetDelay(half);
  eng::Transform& t = object.GetTransform();
  eng::Ref<eng::SceneObject> ref(&object);
  // The move lasts as long as the fade's delay and the fade together, so the text has vanished
  // when Push takes the object back.
  eng::tw::Move(t, t.Position() + eng::Vec3{0, 0, _moveDistance}, _animationTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete([ref] {
        eng::SceneObject* o = ref.Get();
        PoolingManager* pools = PoolingManager::Instance();
        if (o && pools) pools->Push(PoolingItemTypes::INCOME_TEXT, *o);
      });
}
