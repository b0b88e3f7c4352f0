#pragma once
// The players' bests in one SQLite file in WAL mode: readers never wait for the writer, writers
// take turns (busy time-out). Each pooled connection keeps its statements prepared.
#include <atomic>
#include <mutex>
#include <string>

#include "server/ConnectionPool.h"
#include "server/ScoreStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace scores {

class SqliteStore : public ScoreStore {
 public:
  // fullSync: fsync at every commit (survives a power cut, slower); otherwise WAL's NORMAL,
  // which loses nothing when the process stops or crashes.
  SqliteStore(const std::string& path, int connections, bool fullSync);
  ~SqliteStore() override;

  std::string Describe() const override { return "sqlite " + path_; }
  int Migrate(const std::vector<Migration>& migrations) override;
  void Post(const PlayerBest& posted) override;
  std::vector<PlayerBest> Top(int level, int limit) override;
  std::optional<PlayerBest> Find(const std::string& idFace, int level) override;
  bool Healthy() override;

 private:
  enum Stmt { kPostEndless, kPostLevel, kTopEndless, kTopLevel, kFind, kHealth, kStmtCount };
  struct Conn {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmts[kStmtCount] = {};
    ~Conn();
  };
  std::unique_ptr<Conn> Open(bool prepare);
  void Prepare(Conn& c);
  [[noreturn]] void Fail(sqlite3* db, const std::string& what) const;
  std::vector<PlayerBest> Rows(Conn& c, sqlite3_stmt* st);

  std::string path_;
  int connections_;
  bool fullSync_;
  std::atomic<bool> ready_{false};
  std::mutex writeMutex_;
  ConnectionPool<Conn> pool_;
};

}  // namespace scores
