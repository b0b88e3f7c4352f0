#pragma once
// The players' bests in PostgreSQL, for several server processes sharing one database. Each
// pooled connection prepares the statements once; a dropped connection is re-opened once per call.
#include <atomic>
#include <string>

#include "server/ConnectionPool.h"
#include "server/ScoreStore.h"

struct pg_conn;
struct pg_result;

namespace scores {

class PostgresStore : public ScoreStore {
 public:
  // conninfo: a libpq connection string or URI.
  PostgresStore(const std::string& conninfo, int connections);
  ~PostgresStore() override;

  std::string Describe() const override;
  int Migrate(const std::vector<Migration>& migrations) override;
  void Post(const PlayerBest& posted) override;
  std::vector<PlayerBest> Top(int level, int limit) override;
  std::optional<PlayerBest> Find(const std::string& idFace, int level) override;
  bool Healthy() override;

 private:
  enum Stmt { kPostEndless, kPostLevel, kTopEndless, kTopLevel, kFind, kHealth, kStmtCount };
  struct Conn {
    pg_conn* pg = nullptr;
    ~Conn();
  };
  std::unique_ptr<Conn> Open(bool prepare);
  void Prepare(Conn& c);
  // Runs a prepared statement; re-opens a broken connection and tries once more.
  pg_result* Run(Conn& c, Stmt s, const std::vector<std::string>& params);
  [[noreturn]] void Fail(pg_conn* pg, const std::string& what) const;

  std::string conninfo_;
  std::string where_;  // host/port/database for the log, no password
  int connections_;
  std::atomic<bool> ready_{false};
  ConnectionPool<Conn> pool_;
};

}  // namespace scores
