#pragma once
// HTTP requests over libcurl's multi interface, advanced by WebRequests::Poll() once a frame
// from the main loop: nothing ever blocks a frame on the network. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ImageData.h"

namespace vp {

struct WebResult {
  bool done = false;
  bool ok = false;                   // transport succeeded and status is 2xx
  long status = 0;                   // HTTP status, 0 when no reply came
  std::string error;                 // transport error or "HTTP <status>"
  std::string text;                  // reply body
  std::vector<unsigned char> bytes;  // reply body as bytes (images)
};

// Only http and https are spoken; redirects are followed (at most 5). A request the caller drops
// still runs to its end and calls back. A time-out of 0 or less means none.
class WebRequest {
 public:
  using Callback = std::function<void(const WebResult&)>;
  // Called with the decoded picture, or nullptr when the request failed or the reply is not an
  // image (then ok is false and error is "not an image").
  using ImageCallback = std::function<void(const WebResult&, const ImageData*)>;
  // Form POST with application/x-www-form-urlencoded fields (the score server speaks this).
  static std::shared_ptr<WebRequest> PostForm(const std::string& url,
                                              const std::map<std::string, std::string>& fields,
                                              Callback done = {}, double timeoutSeconds = 10);
  static std::shared_ptr<WebRequest> Get(const std::string& url, Callback done = {},
                                         double timeoutSeconds = 10);
  static std::shared_ptr<WebRequest> GetImage(const std::string& url, ImageCallback done,
                                              double timeoutSeconds = 10);
  const WebResult& result() const { return result_; }
  bool isDone() const { return result_.done; }
  // Cancels the transfer: the request is done with error "aborted" and its callback never runs.
  void Abort();

  // internal
  WebResult result_;
  Callback callback_;
  void* easy_ = nullptr;
  std::string postBody_;
  ~WebRequest();

 private:
  friend class WebRequests;
  static std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request, const std::string& url,
                                           double timeoutSeconds, bool post);
  static size_t OnData(char* data, size_t size, size_t count, void* self);
  // Fills the result from the finished transfer and releases the curl handle.
  void Finish(int curlCode);
  // Ends the request without a transfer (it reports at the next Poll).
  void FailEarly(const std::string& error);
  // Runs the callback once.
  void Complete();
  void Release();

  ImageCallback imageCallback_;
  bool image_ = false;
  std::optional<ImageData> decoded_;
  bool tooLarge_ = false;
  void* headers_ = nullptr;
  std::vector<char> errorBuffer_;
};

class WebRequests {
 public:
  // Advances every transfer; runs the callbacks of the finished ones. Call once a frame.
  static void Poll();
  static size_t pending();

 private:
  friend class WebRequest;
  static void GlobalInit();
  // The multi handle keeps the request alive until it is done.
  static bool Add(const std::shared_ptr<WebRequest>& request);
  static void AddFailed(const std::shared_ptr<WebRequest>& request);
  // Takes the request out of the multi handle without completing it; returns the reference it held.
  static std::shared_ptr<WebRequest> Remove(WebRequest* request);
};

}  // namespace vp
