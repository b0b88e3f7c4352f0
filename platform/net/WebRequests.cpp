#include <curl/curl.h>

#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"

namespace vp {
namespace {

struct MultiState {
  CURLM* multi = nullptr;
  // The multi's own references: a request lives until done even if its caller dropped it.
  std::unordered_map<CURL*, std::shared_ptr<WebRequest>> active;
  // Requests that ended before a transfer began; reported at the next Poll.
  std::vector<std::shared_ptr<WebRequest>> failed;
};

// Never destroyed: requests still running at exit must not outlive the multi handle.
MultiState& State() {
  static MultiState* state = [] {
    auto* s = new MultiState;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      Log::Error("web requests: curl_global_init failed");
    s->multi = curl_multi_init();
    if (!s->multi) Log::Error("web requests: curl_multi_init failed");
    return s;
  }();
  return *state;
}

}  // namespace

void WebRequests::GlobalInit() {
  State();
}

bool WebRequests::Add(const std::shared_ptr<WebRequest>& request) {
  MultiState& s = State();
  auto* easy = static_cast<CURL*>(request->easy_);
  if (!s.multi || !easy) return false;
  if (CURLMcode rc = curl_multi_add_handle(s.multi, easy); rc != CURLM_OK) {
    Log::Error("web requests: cannot add a transfer: ", curl_multi_strerror(rc));
    return false;
  }
  s.active[easy] = request;
  return true;
}

void WebRequests::AddFailed(const std::shared_ptr<WebRequest>& request) {
  State().failed.push_back(request);
}

std::shared_ptr<WebRequest> WebRequests::Remove(WebRequest* request) {
  MultiState& s = State();
  auto* easy = static_cast<CURL*>(request->easy_);
  std::shared_ptr<WebRequest> held;
  if (!easy) return held;
  if (auto it = s.active.find(easy); it != s.active.end()) {
    held = std::move(it->second);
    s.active.erase(it);
    curl_multi_remove_handle(s.multi, easy);
  }
  return held;
}

void WebRequests::Poll() {
  MultiState& s = State();
  if (s.active.empty() && s.failed.empty()) return;
  std::vector<std::shared_ptr<WebRequest>> finished;
  finished.swap(s.failed);
  if (!s.active.empty()) {
    int running = 0;
    if (CURLMcode rc = curl_multi_perform(s.multi, &running); rc != CURLM_OK)
      Log::Error("web requests: curl_multi_perform: ", curl_multi_strerror(rc));
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;  // msg is invalid once the handle is removed
      curl_multi_remove_handle(s.multi, easy);
      auto it = s.active.find(easy);
      if (it == s.active.end()) continue;
      std::shared_ptr<WebRequest> r = std::move(it->second);
      s.active.erase(it);
      r->Finish(code);
      finished.push_back(std::move(r));
    }
  }
  // Callbacks last: they may start or abort requests.
  for (auto& r : finished) r->Complete();
}

size_t WebRequests::pending() {
  MultiState& s = State();
  return s.active.size() + s.failed.size();
}

}  // namespace vp
