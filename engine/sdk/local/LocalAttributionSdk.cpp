/*
 * Start posts a callback that reads the scripted conversion data on delivery, stores it, then
 * passes it to any writer.
 */
#include "engine/sdk/local/LocalAttributionSdk.h"

namespace eng {

LocalAttributionSdk::LocalAttributionSdk(SdkDispatcher& dispatcher, FrameStampSource clock)
    : dispatcher_(dispatcher), log_(std::move(clock)) {}

void LocalAttributionSdk::Start() {
  log_.Record("Start");
  dispatcher_.Post([this] {
    stored_ = config_.conversionData;
    if (writer_) writer_(kConversionDataKey, stored_);
  });
}

}  // namespace eng
