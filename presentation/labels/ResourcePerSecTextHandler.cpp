/*
 * Keeps a per-second figure current from two sources, a one-second routine and the followed
 * events, which both end in the derived class's SetText. ShowRate then builds the coloured text
 * only when the figure or the label has changed.
 */
#include "presentation/labels/ResourcePerSecTextHandler.h"

#include "core/util/Utility.h"
#include "engine/scene/SceneObject.h"

void ResourcePerSecTextHandler::OnCreate() {
  Text = eng::Ref<eng::TextLabel>(Owner().GetComponent<eng::TextLabel>());
}

// Starts no refreshing; a derived class calls StartRefreshing itself.
void ResourcePerSecTextHandler::OnStart() {
  SetText();
}

void ResourcePerSecTextHandler::OnDestroy() {
  // Both sources call into this object, so both must end with it.
  refresh_.Unsubscribe();
  StopAllRoutines();
}

void ResourcePerSecTextHandler::StartRefreshing() {
  StartRoutine(EverySecond());
  refresh_.Subscribe();
}

eng::Routine ResourcePerSecTextHandler::EverySecond() {
  for (;;) {
    co_await eng::WaitSeconds(1);
    SetText();
  }
}

void ResourcePerSecTextHandler::ShowRate(eng::TextLabel& label, const char* prefix, int value) {
  // The label's own text is compared too, so a text written by other code is replaced even when
  // the figure is the same.
  if (shownValue_ == value && label.Text() == shownText_) return;
  shownValue_ = value;
  shownText_ = RateText(prefix, value);
  label.SetText(shownText_);
}

std::string ResourcePerSecTextHandler::RateText(const std::string& prefix, int value) {
  return std::string("<color=") + (value < 0 ? kNegativeColor : kPositiveColor) + ">" + prefix +
         Utility::FormatCashDoubleDigit(value) + "/s</color>";
}
