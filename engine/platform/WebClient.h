#pragma once
// Web requests: Get and Post give a WebRequest that a routine can wait on
// (IsDone) and then read: result code, text, bytes, error.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct WebResponse {
  bool done = false;
  long responseCode = 0;
  std::string text;
  std::string error;  // empty on success
  std::vector<unsigned char> Bytes() const { return {text.begin(), text.end()}; }
};

class WebRequest {
 public:
  WebRequest(std::string method, std::string url)
      : state_(std::make_shared<WebResponse>()), method_(std::move(method)), url_(std::move(url)) {}
  bool IsDone() const { return state_->done; }
  bool Succeeded() const { return state_->done && state_->error.empty(); }
  long ResponseCode() const { return state_->responseCode; }
  const std::string& Text() const { return state_->text; }
  std::vector<unsigned char> Bytes() const { return state_->Bytes(); }
  const std::string& Error() const { return state_->error; }
  const std::string& Method() const { return method_; }
  const std::string& Url() const { return url_; }
  // Used by the client that answers it.
  WebResponse& Response() { return *state_; }

 private:
  std::shared_ptr<WebResponse> state_;
  std::string method_;
  std::string url_;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual WebRequest Get(const std::string& url) = 0;
  virtual WebRequest Post(const std::string& url, const std::string& body,
                          const std::map<std::string, std::string>& headers) = 0;
};

}  // namespace eng
