/*
 * Builds the server from the inside out, store first, then handler, then frontend, and takes it
 * down in reverse.
 */
#include "server/ScoreServer.h"

#include "server/MhdServer.h"
#include "server/ServerLog.h"

namespace scores {

ScoreServer::ScoreServer(const ServerConfig& config) : config_(config) {
  int connections = config_.dbConnections > 0 ? config_.dbConnections : config_.http.threads;
  store_ = OpenStore(config_.db, connections, config_.sqliteFullSync);
  schema_ = store_->Migrate(Migrations());
  MoreGames games;
  if (!config_.moreGames.empty()) games = MoreGames::Load(config_.moreGames);
  handler_ = std::make_unique<RequestHandler>(*store_, ScoreRules(config_.limits), std::move(games));
  frontend_ = std::make_unique<MhdServer>(*handler_, config_.http);
}

ScoreServer::~ScoreServer() {
  Stop();
}

void ScoreServer::Start() {
  frontend_->Start();
}

// The handler holds a reference to the store, so it goes first. The null test lets the destructor
// call this again after an explicit Stop.
void ScoreServer::Stop() {
  if (frontend_) frontend_->Stop();
  frontend_.reset();
  handler_.reset();
  store_.reset();
}

}  // namespace scores
