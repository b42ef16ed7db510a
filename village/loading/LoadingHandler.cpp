/*
 * Times a piece of work by filling an image and reports its end through an event.
 * ActivateProduction empties the fill and calls ActivateLoadingBar, which reads the duration and
 * hands it to a tween; the tween's completion hides the bar and raises the event. SetData has to
 * come before the start, since new values count only from the next run.
 */
#include "village/loading/LoadingHandler.h"

#include <algorithm>

#include "core/time/TimeManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tw.h"
#include "engine/ui/UiTweens.h"
#include "village/tutorial/HandCartWatch.h"

void LoadingHandler::SetData(double speed, double minVal, double maxVal) {
  Speed = speed;
  MinValue = minVal;
  MaxValue = maxVal;
}

void LoadingHandler::ActivateProduction() {
  eng::Image* fill = _fillImage.Get();
  if (!_loadingObject.Get() || !fill) return;
  fill->SetFillAmount(0);
  ActivateLoadingBar(true);
}

void LoadingHandler::ActivateLoadingBar(bool isActive) {
  eng::SceneObject* bar = _loadingObject.Get();
  if (!bar) return;
  bar->SetActive(isActive);
  if (!isActive) return;
  eng::Image* fill = _fillImage.Get();
  if (!fill) return;
  // Drops a run still in progress, so a restart does not leave two tweens on one fill.
  eng::tw::Kill(*fill);
  // The fill dies with its image; the handler may go first.
  eng::tw::Fill(*fill, 1.0f, GetLoadingDuration())
      .SetEase(eng::Ease::Linear)
      .OnComplete([self = eng::Ref<LoadingHandler>(this)] {
        LoadingHandler* handler = self.Get();
        if (!handler) return;
        handler->ActivateLoadingBar(false);
        handler->OnUpdateFinished.Raise();
      });
}

bool LoadingHandler::IsLoadingActive() const {
  // Also reads inactive while a parent of the bar is inactive, even if a run was started.
  const eng::SceneObject* bar = _loadingObject.Get();
  return bar && bar->ActiveInHierarchy();
}

float LoadingHandler::GetLoadingDuration() const {
  if (IsHandCartWatchSubStep()) return kHandCartWatchDuration;
  const TimeManager* time = TimeManager::GetInstance();
  // With MinValue 2, MaxValue 10 and Speed 4 the run takes 2 + (10 - 4) = 8 s at time speed 1;
  // from Speed 12 on it is 0.
  const double timeSpeed = time ? time->GetTimeSpeed() : 1.0;
  // A speed beyond the lowest and highest durations together finishes at once.
  return static_cast<float>(std::max(0.0, (MinValue + (MaxValue - Speed)) * timeSpeed));
}

void LoadingHandler::ActivateCollider(bool isActive) {
  if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(isActive);
}

void LoadingHandler::OnStart() {
  ActivateLoadingBar(false);
}
