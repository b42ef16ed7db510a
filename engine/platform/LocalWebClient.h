#pragma once
// The web client of this headless build: no network. Answers come from routes
// set by a test or the app (canned text, a file, a failure), on the frame loop
// after an optional delay. An unknown URL fails with code 404.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/History.h"
#include "engine/platform/WebClient.h"
#include "engine/sdk/local/SdkDispatcher.h"

namespace eng {

struct WebRoute {
  long code = 200;
  std::string text;
  std::filesystem::path file;  // when set, the body is read from this file
  std::string error;           // when set, the request fails with it
  double delay = 0;            // unscaled seconds until the answer
};

struct WebRequestRecord {
  std::string method;
  std::string url;
  std::string body;
  std::map<std::string, std::string> headers;
};

class LocalWebClient : public WebClient {
 public:
  explicit LocalWebClient(SdkDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  void SetRoute(const std::string& url, WebRoute route) { routes_[url] = std::move(route); }
  void ClearRoutes() { routes_.clear(); }
  const History<WebRequestRecord>& Requests() const { return requests_; }

  WebRequest Get(const std::string& url) override;
  WebRequest Post(const std::string& url, const std::string& body,
                  const std::map<std::string, std::string>& headers) override;

 private:
  WebRequest Answer(WebRequest request);
  SdkDispatcher& dispatcher_;
  std::map<std::string, WebRoute> routes_;
  History<WebRequestRecord> requests_;
};

}  // namespace eng
