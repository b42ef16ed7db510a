/*
 * Records each request, looks up its whole URL, query included, and posts the answer to the
 * dispatcher; the caller gets a handle at once and polls it, even for a 404.
 */
#include "engine/platform/LocalWebClient.h"

#include <fstream>
#include <sstream>

namespace eng {

WebRequest LocalWebClient::Get(const std::string& url) {
  requests_.push_back({"GET", url, {}, {}});
  return Answer(WebRequest("GET", url));
}

WebRequest LocalWebClient::Post(const std::string& url, const std::string& body,
                                const std::map<std::string, std::string>& headers) {
  requests_.push_back({"POST", url, body, headers});
  return Answer(WebRequest("POST", url));
}

WebRequest LocalWebClient::Answer(WebRequest request) {
  auto it = routes_.find(request.Url());
  WebRoute route;
  if (it == routes_.end()) {
    route.code = 404;
    route.error = "HTTP/1.1 404 Not Found";
  } else {
    route = it->second;
  }
  // The lambda captures copies: later route changes do not alter a pending answer, while the
  // copied request still shares one WebResponse with the caller's handle.
  dispatcher_.PostAfter(route.delay, [request, route]() mutable {
    WebResponse& r = request.Response();
    r.responseCode = route.code;
    if (route.error.empty() && !route.file.empty()) {
      std::ifstream in(route.file, std::ios::binary);
      if (in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        r.text = ss.str();
      } else {
        r.responseCode = 404;
        r.error = "Cannot read " + route.file.string();
      }
    } else {
      r.text = route.text;
      r.error = route.error;
    }
    // Set last, so a caller that sees IsDone finds a complete result.
    r.done = true;
  });
  return request;
}

}  // namespace eng
