/*
 * Shows rising earning texts on pooled objects. Both Generate methods end in Show, which pulls an
 * object, resets and places it, starts the fades and the move, and pushes it back when the move
 * completes. An income text in a colour other than the main one waits first, carrying its own
 * copies of all it needs. PullText must be installed for anything to appear, and PushText for
 * objects to return to the pool.
 */
#include "presentation/labels/TycoonTextHandler.h"

#include "core/util/Utility.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"

namespace {

// One showing, from the pool and back; the values are copied so that a
// delayed showing outlives the handler's owner.
void Show(eng::Vec3 position, eng::Vec3 rotation, const std::string& text, float animationTime,
          float moveDistance) {
  // Nothing has been started yet at this point, so an absent hook or an empty pool needs no
  // undoing.
  const auto& pull = TycoonTextHandler::PullText.Get();
  eng::SceneObject* object = pull ? pull() : nullptr;
  if (!object) return;
  eng::TextLabel* label = object->GetComponentInChildren<eng::TextLabel>(true);
  eng::SpriteRenderer* coin =
      label ? label->Owner().GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
  eng::Transform& t = object->GetTransform();
  t.SetPosition(position);
  t.SetRotation(eng::Quat::Euler(rotation));
  // An earlier showing faded this coin to 0, so a reused object gets its full colour back before
  // it appears.
  if (coin) coin->SetColor(eng::Color::White());
  if (label) {
    label->SetAlpha(1);
    label->SetText(text);
  }
  // Shown one frame later, once it has been turned to the camera.
  eng::Ref<eng::SceneObject> ref(object);
  // The wait is the length of the last frame in unscaled time, so the object appears even while
  // game time is scaled to 0. The callbacks hold a Ref, so an object destroyed in the meantime is
  // left alone.
  eng::tw::DelayedCall(
      eng::Time::UnscaledDeltaTime(),
      [ref] {
        if (eng::SceneObject* o = ref.Get()) o->SetActive(true);
      },
      eng::TimeMode::Unscaled);

  // For 0.9 s the text stays opaque for 0.45 s and then fades for 0.45 s, reaching 0 just as the
  // move ends.
  const float half = animationTime / 2;
  if (label) eng::tw::Fade(*label, 0, half).SetDelay(half);
  if (coin) eng::tw::Fade(*coin, 0, half).SetDelay(half);
  // The end of this move is what hands the object back; if it never completes, the object does not
  // return to the pool.
  eng::tw::Move(t, position + eng::Vec3{0, moveDistance, 0}, animationTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete([ref] {
        eng::SceneObject* o = ref.Get();
        const auto& push = TycoonTextHandler::PushText.Get();
        if (o && push) push(*o);
      });
}

}  // namespace

std::string TycoonTextHandler::Text(double earning, const std::string& colorCode, bool isIncome) {
  return isIncome ? "<color=" + colorCode + ">" + Utility::FormatCash(earning) + "</color>"
                  : "<color=" + colorCode + ">+" + Utility::FormatCash(earning) + " Population</color>";
}

void TycoonTextHandler::ShowAndAnimate(eng::Vec3 position, eng::Vec3 rotation, double earning,
                                       const std::string& colorCode, bool isIncome) const {
  Show(position, rotation, Text(earning, colorCode, isIncome), _animationTime, _moveDistance);
}

void TycoonTextHandler::GenerateIncomeTextObject(eng::Vec3 position, eng::Vec3 rotation, double earning,
                                                 const std::string& colorCode) const {
  // An exact string comparison: the same colour in lower case would take the delayed path.
  if (colorCode == kMainColor) {
    ShowAndAnimate(position + _positionOffset, rotation, earning, colorCode, true);
    return;
  }
  // With the default offsets the text lands 15 + 2 = 17 along x from the given position.
  const eng::Vec3 at = position + _positionOffset + eng::Vec3{_delayedOffset, 0, 0};
  const std::string text = Text(earning, colorCode, true);
  // Copied to locals because naming the members in the lambda would capture this, which may be
  // gone when the delay ends.
  const float animationTime = _animationTime;
  const float moveDistance = _moveDistance;
  // This delay runs on scaled time, unlike the one-frame wait in Show, so it stretches or halts
  // with the game's time scale.
  eng::tw::DelayedCall(
      _delayedDuration,
      [at, rotation, text, animationTime, moveDistance] {
        Show(at, rotation, text, animationTime, moveDistance);
      },
      eng::TimeMode::Scaled);
}

void TycoonTextHandler::GeneratePopulationTextObject(eng::Vec3 position, eng::Vec3 rotation,
                                                     double earning) const {
  ShowAndAnimate(position, rotation, earning, kMainColor, false);
}
