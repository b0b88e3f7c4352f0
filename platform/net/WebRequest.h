#pragma once
// HTTP requests over libcurl's multi interface, advanced by WebRequests::Poll() once a frame
// from the main loop: nothing ever blocks a frame on the network.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vp {

struct WebResult {
  bool done = false;
  bool ok = false;          // transport succeeded and status is 2xx
  long status = 0;          // HTTP status, 0 when no reply came
  std::string error;        // transport error or "HTTP <status>"
  std::string text;         // reply body
  std::vector<unsigned char> bytes;  // reply body as bytes (images)
};

class WebRequest {
 public:
  using Callback = std::function<void(const WebResult&)>;
  // Form POST with application/x-www-form-urlencoded fields (the score server speaks this).
  static std::shared_ptr<WebRequest> PostForm(const std::string& url,
                                              const std::map<std::string, std::string>& fields,
                                              Callback done = {}, double timeoutSeconds = 10);
  static std::shared_ptr<WebRequest> Get(const std::string& url, Callback done = {},
                                         double timeoutSeconds = 10);
  const WebResult& result() const { return result_; }
  bool isDone() const { return result_.done; }
  void Abort();

  // internal
  WebResult result_;
  Callback callback_;
  void* easy_ = nullptr;
  std::string postBody_;
  ~WebRequest();
};

class WebRequests {
 public:
  // Advances every transfer; runs the callbacks of the finished ones. Call once a frame.
  static void Poll();
  static size_t pending();
};

}  // namespace vp
