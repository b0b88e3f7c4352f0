#pragma once
// The whole server put together from its settings: the database (migrated), the protocol
// handler and the HTTP frontend.
#include <memory>

#include "server/HttpFrontend.h"
#include "server/RequestHandler.h"
#include "server/ScoreStore.h"
#include "server/ServerConfig.h"

namespace scores {

class ScoreServer {
 public:
  // Opens and migrates the database and reads the games file. Throws with the reason.
  explicit ScoreServer(const ServerConfig& config);
  ~ScoreServer();
  void Start();
  int port() const { return frontend_->port(); }
  // Stops accepting, finishes the requests in progress, closes the database.
  void Stop();
  int schemaVersion() const { return schema_; }
  ScoreStore& store() { return *store_; }

 private:
  ServerConfig config_;
  std::unique_ptr<ScoreStore> store_;
  int schema_ = 0;
  std::unique_ptr<RequestHandler> handler_;
  std::unique_ptr<HttpFrontend> frontend_;
};

}  // namespace scores
