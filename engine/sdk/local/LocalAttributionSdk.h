#pragma once
// Local stand-in of the attribution SDK: on Start it stores the scripted
// conversion data under "AFConversionData" through the given writer.
#include <functional>
#include <string>

#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/local/SdkDispatcher.h"

namespace eng {

struct LocalAttributionConfig {
  std::string conversionData = R"({"af_status":"Organic","af_message":"organic install"})";
};

class LocalAttributionSdk : public AttributionSdk {
 public:
  using PrefWriter = std::function<void(const std::string& key, const std::string& value)>;
  LocalAttributionSdk(SdkDispatcher& dispatcher, FrameStampSource clock);
  LocalAttributionConfig& Script() { return config_; }
  const SdkCallLog& Log() const { return log_; }
  // Where the conversion data is written (the key-value store); unset: kept here only.
  void SetPrefWriter(PrefWriter writer) { writer_ = std::move(writer); }

  void Start() override;
  std::string ConversionDataText() const override { return stored_; }

 private:
  SdkDispatcher& dispatcher_;
  SdkCallLog log_;
  LocalAttributionConfig config_;
  PrefWriter writer_;
  std::string stored_;
};

}  // namespace eng
