#pragma once
// The HTTP side: a library that accepts connections, decodes the form and hands the request
// to the protocol handler. Bodies over the limit are refused before they are read.
#include <cstddef>
#include <string>

#include "server/RequestHandler.h"

namespace scores {

struct FrontendOptions {
  std::string address = "127.0.0.1";
  int port = 8765;  // 0: any free port (port() tells which)
  int threads = 16;
  std::size_t maxBodyBytes = 4096;
  int maxConnections = 1024;
  int idleTimeoutSeconds = 15;
};

class HttpFrontend {
 public:
  virtual ~HttpFrontend() = default;
  // Throws std::runtime_error when the address cannot be bound.
  virtual void Start() = 0;
  virtual int port() const = 0;
  // Stops accepting, lets the requests in progress finish, then returns.
  virtual void Stop() = 0;
};

}  // namespace scores
