/*
 * Shows an order's progress as a stack of bricks and a count label. InitOrder has to run first for
 * an order: it fixes how many bricks one item is worth and shows those already earned without
 * animation. ActivateBricks then moves the fill index up or down and animates just the bricks it
 * passes. FullActive and FullClose switch the whole stack but leave the index and counts as they
 * were.
 */
#include "village/orders/BrickShowHandler.h"

#include <algorithm>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

namespace {

constexpr eng::Vec3 kFullScale{1, 1, 1};

}  // namespace

void BrickShowHandler::InitOrder(int totalOrder, int collected) {
  if (totalOrder == 0) return;
  // SetInitialActive only turns bricks on, so those of the previous order have to be hidden first.
  FullClose();
  TotalOrderCount = totalOrder;
  CurrentOrderCount = collected;
  // Whole-number division: 40 bricks for 12 items give 3 each, so the full order fills 36. 10
  // bricks for 25 items would give 0, which is raised to 1.
  _increment = std::max(1, static_cast<int>(_bricks.size()) / totalOrder);
  _currentOrderIndex = collected * _increment;
  SetActiveOrderCountText(true);
  SetText();
  SetInitialActive();
}

void BrickShowHandler::SetInitialActive() {
  const int shown = std::min(_currentOrderIndex, static_cast<int>(_bricks.size()));
  for (int i = 0; i < shown; ++i)
    if (eng::SceneObject* brick = _bricks[static_cast<std::size_t>(i)].Get()) brick->SetActive(true);
}

void BrickShowHandler::ActivateBricks(int increase) {
  CurrentOrderCount = std::clamp(CurrentOrderCount + increase, 0, std::max(0, TotalOrderCount));
  SetText();
  const int bricks = static_cast<int>(_bricks.size());
  const int target = std::clamp(_currentOrderIndex + increase * _increment, 0, bricks);
  int k = 0;
  const auto later = [this, &k](eng::SceneObject* brick, void (BrickShowHandler::*step)(eng::SceneObject&)) {
    if (!brick) return;
    // Only bricks that still exist take a time slot: the first steps at once, the next after 0.075
    // s, then 0.15 s.
    const float delay = static_cast<float>(k++) * kBrickDelay;
    if (delay <= 0) {
      (this->*step)(*brick);
      return;
    }
    const eng::Ref<eng::SceneObject> ref(brick);
    eng::tw::After(
        *this, delay,
        [this, ref, step] {
          if (eng::SceneObject* b = ref.Get()) (this->*step)(*b);
        },
        eng::TimeMode::Unscaled);
  };
  // InitOrder can leave the index past the stack (15 items at 1 brick each with 10 bricks), so the
  // start is clamped before it is used on the list.
  if (increase > 0)
    for (int i = std::clamp(_currentOrderIndex, 0, bricks); i < target; ++i)
      later(_bricks[static_cast<std::size_t>(i)].Get(), &BrickShowHandler::Appear);
  if (increase < 0)
    for (int i = std::clamp(_currentOrderIndex, 0, bricks) - 1; i >= target; --i)
      later(_bricks[static_cast<std::size_t>(i)].Get(), &BrickShowHandler::Disappear);
  // Moved at once, before the delayed steps have run, so a delivery arriving meanwhile continues
  // from the new end.
  _currentOrderIndex = target;
}

void BrickShowHandler::Appear(eng::SceneObject& brick) {
  brick.SetActive(true);
  eng::tw::Scale(brick.GetTransform(), kFullScale, kBrickTweenDuration)
      .SetEase(eng::Ease::OutBack)
      .SetLoops(2, eng::LoopType::Yoyo);
}

void BrickShowHandler::Disappear(eng::SceneObject& brick) {
  const eng::Ref<eng::SceneObject> ref(&brick);
  eng::tw::Scale(brick.GetTransform(), eng::Vec3{0, 0, 0}, kBrickTweenDuration)
      .SetEase(eng::Ease::InBack)
      .OnComplete([ref] {
        if (eng::SceneObject* b = ref.Get()) {
          b->SetActive(false);
          // Restored while hidden, because SetInitialActive and FullActive only switch the object
          // on and would show a brick of size zero.
          b->GetTransform().SetLocalScale(kFullScale);
        }
      });
}

void BrickShowHandler::FullActive() {
  for (const eng::Ref<eng::SceneObject>& brick : _bricks)
    if (eng::SceneObject* b = brick.Get()) b->SetActive(true);
}

void BrickShowHandler::FullClose() {
  for (const eng::Ref<eng::SceneObject>& brick : _bricks)
    if (eng::SceneObject* b = brick.Get()) b->SetActive(false);
  SetActiveOrderCountText(false);
}

void BrickShowHandler::SetActiveOrderCountText(bool value) {
  eng::TextLabel* label = _orderCountText.Get();
  if (!label) return;
  if (eng::Transform* parent = label->GetTransform().Parent())
    parent->Owner().SetActive(value);
  else
    label->Owner().SetActive(value);
}

void BrickShowHandler::SetText() {
  if (eng::TextLabel* label = _orderCountText.Get())
    label->SetText(std::to_string(CurrentOrderCount) + "/" + std::to_string(TotalOrderCount));
}
