#pragma once
// The HTTP frontend on cpp-httplib: a thread per connection from a fixed pool, the library's
// form decoder.
#include <memory>
#include <thread>

#include "server/HttpFrontend.h"

namespace httplib {
class Server;
}

namespace scores {

class HttplibServer : public HttpFrontend {
 public:
  HttplibServer(const RequestHandler& handler, FrontendOptions options);
  ~HttplibServer() override;
  void Start() override;
  int port() const override { return port_; }
  void Stop() override;

 private:
  const RequestHandler& handler_;
  FrontendOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace scores
