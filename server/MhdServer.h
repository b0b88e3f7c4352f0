#pragma once
// The HTTP frontend on GNU libmicrohttpd: a pool of event-loop threads (epoll), keep-alive,
// the library's own form decoder.
#include <atomic>
#include <memory>

#include "server/HttpFrontend.h"

struct MHD_Daemon;

namespace scores {

class MhdServer : public HttpFrontend {
 public:
  MhdServer(const RequestHandler& handler, FrontendOptions options);
  ~MhdServer() override;
  void Start() override;
  int port() const override { return port_; }
  void Stop() override;

  // internal, for the library's callbacks
  const RequestHandler& handler() const { return handler_; }
  const FrontendOptions& options() const { return options_; }
  std::atomic<int> inFlight{0};  // requests begun and not yet completed

 private:
  const RequestHandler& handler_;
  FrontendOptions options_;
  MHD_Daemon* daemon_ = nullptr;
  int port_ = 0;
};

}  // namespace scores
