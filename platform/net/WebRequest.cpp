/*
 * Sets up HTTP requests on curl easy handles and carries them to a final result. PostForm, Get and
 * GetImage store the callback and pass the request to Start, which configures the handle and gives
 * it to WebRequests. While Poll drives the transfer, OnData collects the body; Finish then turns
 * the outcome into a WebResult, and Complete runs the callback. A request that cannot start skips
 * the transfer but still reports through Poll.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vp {
namespace {

// Replies are game data (scores, pictures); anything bigger is refused rather than buffered.
constexpr size_t kMaxBody = 64u << 20;

CURL* Easy(void* p) {
  return static_cast<CURL*>(p);
}

// Joins the fields as key=value pairs in the map's key order, percent-encoding both sides: name "a
// b" and score "10" give name=a%20b&score=10.
std::string EncodeForm(CURL* easy, const std::map<std::string, std::string>& fields) {
  std::string body;
  auto append = [&](const std::string& s) {
    if (s.empty()) return;
    if (char* e = curl_easy_escape(easy, s.data(), static_cast<int>(s.size()))) {
      body += e;
      curl_free(e);
    }
  };
  for (const auto& [key, value] : fields) {
    if (!body.empty()) body += '&';
    append(key);
    body += '=';
    append(value);
  }
  return body;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url,
                                                 const std::map<std::string, std::string>& fields,
                                                 Callback done, double timeoutSeconds) {
  auto r = std::make_shared<WebRequest>();
  r->callback_ = std::move(done);
  // curl's global setup has to come before the first easy handle, and the scratch handle below is
  // created before Start runs.
  WebRequests::GlobalInit();
  if (CURL* scratch = curl_easy_init()) {
    r->postBody_ = EncodeForm(scratch, fields);
    curl_easy_cleanup(scratch);
  }
  return Start(std::move(r), url, timeoutSeconds, true);
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, Callback done, double timeoutSeconds) {
  auto r = std::make_shared<WebRequest>();
  r->callback_ = std::move(done);
  return Start(std::move(r), url, timeoutSeconds, false);
}

std::shared_ptr<WebRequest> WebRequest::GetImage(const std::string& url, ImageCallback done,
                                                 double timeoutSeconds) {
  auto r = std::make_shared<WebRequest>();
  r->image_ = true;
  r->imageCallback_ = std::move(done);
  return Start(std::move(r), url, timeoutSeconds, false);
}

std::shared_ptr<WebRequest> WebRequest::Start(std::shared_ptr<WebRequest> r, const std::string& url,
                                              double timeoutSeconds, bool post) {
  WebRequests::GlobalInit();
  CURL* e = curl_easy_init();
  if (!e) {
    // Reported from Poll like any other ending, never from inside the call that started it.
    r->FailEarly("cannot start a web request");
    WebRequests::AddFailed(r);
    return r;
  }
  r->easy_ = e;
  // curl keeps a pointer to this buffer and writes into it, so it must not be resized while the
  // handle lives.
  r->errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errorBuffer_.data());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
  // No signals: name lookups must not raise SIGALRM inside the game.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(e, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Vorplex/0.1");
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  // curl takes 0 as no time-out, so a tiny positive value is raised to 1 ms: 0.0002 s rounds to 0
  // and becomes 1, while 10 s gives 10000.
  if (timeoutSeconds > 0 && std::isfinite(timeoutSeconds))
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
  if (post) {
    curl_slist* h = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    // No "Expect: 100-continue" round trip for bigger forms.
    if (h) h = curl_slist_append(h, "Expect:");
    r->headers_ = h;
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, h);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->postBody_.size()));
    // POSTFIELDS does not copy the data: postBody_ must stay unchanged until the transfer ends.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r->postBody_.c_str());
  }
  if (!WebRequests::Add(r)) {
    r->FailEarly("cannot start a web request");
    WebRequests::AddFailed(r);
  }
  return r;
}

size_t WebRequest::OnData(char* data, size_t size, size_t count, void* self) {
  auto* r = static_cast<WebRequest*>(self);
  size_t n = size * count;
  // Checked before appending, so the stored body cannot pass the cap: with 64 MiB held, one more
  // byte is refused. tooLarge_ lets Finish give the real reason instead of curl's write error.
  if (r->result_.bytes.size() + n > kMaxBody) {
    r->tooLarge_ = true;
    return 0;  // makes curl fail the transfer
  }
  r->result_.bytes.insert(r->result_.bytes.end(), data, data + n);
  return n;
}

// Poll takes the handle out of the multi before calling this, which Release needs because it frees
// the handle. The body is stored on failure too, so the text of an HTTP error page stays readable.
void WebRequest::Finish(int curlCode) {
  CURL* e = Easy(easy_);
  auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  if (e) curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  result_.status = status;
  result_.text.assign(result_.bytes.begin(), result_.bytes.end());
  if (code != CURLE_OK) {
    result_.ok = false;
    if (tooLarge_)
      result_.error = "reply too large";
    else if (!errorBuffer_.empty() && errorBuffer_[0])
      result_.error = errorBuffer_.data();
    else
      result_.error = curl_easy_strerror(code);
  } else if (status < 200 || status > 299) {
    result_.ok = false;
    result_.error = "HTTP " + std::to_string(status);
  } else {
    result_.ok = true;
  }
  // Only a 2xx reply is decoded, so a failed request keeps its own error message.
  if (image_ && result_.ok) {
    decoded_ = DecodeImage(result_.bytes.data(), result_.bytes.size());
    if (!decoded_) {
      result_.ok = false;
      result_.error = "not an image";
    }
  }
  Release();
  result_.done = true;
}

void WebRequest::FailEarly(const std::string& error) {
  Release();
  result_.ok = false;
  result_.error = error;
  result_.done = true;
}

void WebRequest::Complete() {
  // Moved out first: the callback may hold the last reference to this request.
  Callback cb = std::move(callback_);
  ImageCallback icb = std::move(imageCallback_);
  callback_ = nullptr;
  imageCallback_ = nullptr;
  if (cb) cb(result_);
  // The picture is lent for the length of the call; a callback that wants to keep it must copy it,
  // as decoded_ is dropped next.
  if (icb) icb(result_, decoded_ ? &*decoded_ : nullptr);
  decoded_.reset();
}

// Nulling both pointers makes a repeated call do nothing, which the destructor relies on after
// Finish, FailEarly or Abort.
void WebRequest::Release() {
  if (easy_) curl_easy_cleanup(Easy(easy_));
  easy_ = nullptr;
  if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
  headers_ = nullptr;
}

void WebRequest::Abort() {
  if (result_.done) return;
  // Remove looks the request up by easy_ and detaches it from the multi, so it must come before
  // Release. keep takes over the active list's reference, which may be the last one, so the object
  // survives to the end of this method.
  std::shared_ptr<WebRequest> keep = WebRequests::Remove(this);
  Release();
  callback_ = nullptr;
  imageCallback_ = nullptr;
  result_.ok = false;
  result_.error = "aborted";
  result_.done = true;
}

WebRequest::~WebRequest() {
  Release();
}

}  // namespace vp
