#pragma once
// What a local SDK was asked to do: every call with its frame, time and
// arguments as text, and the analytics events in their wire form; the most
// recent History::kDefaultCapacity of each are kept.
#include <string>
#include <vector>

#include "engine/core/History.h"
#include "engine/sdk/SdkValue.h"
#include "engine/time/FrameStamp.h"

namespace eng {

struct SdkCall {
  FrameStamp at;
  std::string call;               // "ShowRewardedVideo"
  std::vector<std::string> args;  // arguments as text, in call order
};

// One analytics event: the publisher's typed dictionary or the second SDK's text.
struct SdkEvent {
  FrameStamp at;
  std::string name;
  SdkParams params;       // publisher custom events
  std::string paramText;  // second analytics SDK
};

class SdkCallLog {
 public:
  explicit SdkCallLog(FrameStampSource clock = {}) : clock_(std::move(clock)) {}
  void SetClock(FrameStampSource clock) { clock_ = std::move(clock); }
  FrameStamp Stamp() const { return clock_ ? clock_() : FrameStamp{}; }

  void Record(std::string call, std::vector<std::string> args = {});
  void RecordEvent(std::string name, SdkParams params, std::string paramText = {});

  const History<SdkCall>& Calls() const { return calls_; }
  std::vector<SdkCall> Calls(const std::string& call) const;
  int Count(const std::string& call) const;
  const History<SdkEvent>& Events() const { return events_; }
  std::vector<SdkEvent> Events(const std::string& name) const;
  void Clear();
  // Called with every event as it is recorded (the app writes them to a file).
  void SetEventObserver(std::function<void(const SdkEvent&)> observer) { observer_ = std::move(observer); }

 private:
  FrameStampSource clock_;
  History<SdkCall> calls_;
  History<SdkEvent> events_;
  std::function<void(const SdkEvent&)> observer_;
};

}  // namespace eng
