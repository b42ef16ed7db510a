#pragma once
// The SDKs of this process: one local, recording implementation of each kind
// and the dispatcher that delivers their callbacks on the frame loop. Game code
// holds them through their interfaces (PublisherSdk&, AnalyticsSdk&, ...);
// tests script and read the local ones.
#include "engine/sdk/local/LocalAnalyticsSdk.h"
#include "engine/sdk/local/LocalAttributionSdk.h"
#include "engine/sdk/local/LocalPublisherSdk.h"
#include "engine/sdk/local/LocalSheetImporter.h"
#include "engine/sdk/local/LocalSocialSdk.h"
#include "engine/sdk/local/SdkDispatcher.h"

namespace eng {

class Sdks {
 public:
  explicit Sdks(FrameStampSource clock = {});
  Sdks(const Sdks&) = delete;
  Sdks& operator=(const Sdks&) = delete;

  LocalPublisherSdk& Publisher() { return publisher_; }
  LocalAnalyticsSdk& Analytics() { return analytics_; }
  LocalAttributionSdk& Attribution() { return attribution_; }
  LocalSocialSdk& Social() { return social_; }
  LocalSheetImporter& Sheets() { return sheets_; }
  SdkDispatcher& Dispatcher() { return dispatcher_; }

  // Once a frame: delivers the callbacks that are due.
  void Update(double unscaledNow) { dispatcher_.Pump(unscaledNow); }

  // The cooperative device of the interactive mode: ready after 0.5 s, rewarded
  // advertisements pay after 1 s, interstitials close at once, purchases succeed.
  void ConfigureForPlay(std::vector<LocalProduct> catalogue);

 private:
  SdkDispatcher dispatcher_;
  LocalPublisherSdk publisher_;
  LocalAnalyticsSdk analytics_;
  LocalAttributionSdk attribution_;
  LocalSocialSdk social_;
  LocalSheetImporter sheets_;
};

}  // namespace eng
