/*
 * Keeps two separate histories, one of calls and one of events, and stamps each entry with the
 * log's clock as it is added. The name lookups return copies, so their results stay valid when
 * later entries arrive or Clear empties both histories. They see only entries still kept.
 */
#include "engine/sdk/SdkCallLog.h"

#include <algorithm>

namespace eng {

void SdkCallLog::Record(std::string call, std::vector<std::string> args) {
  calls_.push_back(SdkCall{Stamp(), std::move(call), std::move(args)});
}

void SdkCallLog::RecordEvent(std::string name, SdkParams params, std::string paramText) {
  events_.push_back(SdkEvent{Stamp(), std::move(name), std::move(params), std::move(paramText)});
  // Runs after the event is stored, so an observer that reads the log already finds it there.
  if (observer_) observer_(events_.back());
}

std::vector<SdkCall> SdkCallLog::Calls(const std::string& call) const {
  std::vector<SdkCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [&](const SdkCall& c) { return c.call == call; });
  return out;
}

int SdkCallLog::Count(const std::string& call) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const SdkCall& c) { return c.call == call; }));
}

std::vector<SdkEvent> SdkCallLog::Events(const std::string& name) const {
  std::vector<SdkEvent> out;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
               [&](const SdkEvent& e) { return e.name == name; });
  return out;
}

void SdkCallLog::Clear() {
  calls_.clear();
  events_.clear();
}

}  // namespace eng
