/*
 * Keeps the best results in a SQLite file through a pool of connections, each with its own
 * prepared statements. The constructor only proves that the file opens; Migrate must run next,
 * because it brings the schema up to date and then fills the pool. Until it has, Post, Top and
 * Find throw and Healthy returns false. After that a call takes a connection, binds one of its
 * statements, steps it and resets it.
 */
#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <set>

#include "server/ScoreSql.h"
#include "server/ServerLog.h"

namespace scores {
namespace {

// Binds $n by its name: SQLite numbers named parameters by first use, the name is what we wrote.
void Bind(sqlite3_stmt* st, int n, const std::string& text) {
  int i = sqlite3_bind_parameter_index(st, ("$" + std::to_string(n)).c_str());
  // TRANSIENT makes SQLite copy the text, so the caller's string may go away before the step.
  sqlite3_bind_text(st, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void Bind(sqlite3_stmt* st, int n, std::int64_t v) {
  sqlite3_bind_int64(st, sqlite3_bind_parameter_index(st, ("$" + std::to_string(n)).c_str()), v);
}

std::string Column(sqlite3_stmt* st, int i) {
  const unsigned char* t = sqlite3_column_text(st, i);
  // A NULL column becomes an empty string. Passing the length keeps a zero byte from cutting the
  // text short.
  return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, i)) : std::string();
}

// Resets the statement whichever way the caller leaves.
struct StmtGuard {
  sqlite3_stmt* st;
  ~StmtGuard() {
    // A statement left mid-read would keep its read transaction open and refuse new bindings.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
};

}  // namespace

SqliteStore::Conn::~Conn() {
  // SQLite refuses to close a connection with live statements, so these go first; finalizing null
  // does nothing.
  for (sqlite3_stmt* s : stmts) sqlite3_finalize(s);
  if (db) sqlite3_close(db);
}

SqliteStore::SqliteStore(const std::string& path, int connections, bool fullSync)
    : path_(path), connections_(connections < 1 ? 1 : connections), fullSync_(fullSync) {
  Open(false);  // fails early on a path that cannot be opened
}

SqliteStore::~SqliteStore() {
  pool_.Clear();
  // The last connection to close checkpoints the WAL into the main file.
}

// Always throws; db is null only when SQLite could not allocate the handle.
void SqliteStore::Fail(sqlite3* db, const std::string& what) const {
  throw StoreError(Describe() + ": " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

std::unique_ptr<SqliteStore::Conn> SqliteStore::Open(bool prepare) {
  auto c = std::make_unique<Conn>();
  // NOMUTEX drops SQLite's own locking, so a connection must be used by one thread at a time. The
  // handle already sits in c, whose destructor closes it when Fail throws.
  if (sqlite3_open_v2(path_.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK)
    Fail(c->db, "cannot open");
  sqlite3_busy_timeout(c->db, 10000);
  std::string pragmas = "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=";
  pragmas += fullSync_ ? "FULL;" : "NORMAL;";
  if (sqlite3_exec(c->db, pragmas.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(c->db, "set-up");
  // The statements name player_best, so preparing them would fail on a file not yet migrated.
  if (prepare) Prepare(*c);
  return c;
}

void SqliteStore::Prepare(Conn& c) {
  // The order must match the indices that Post, Top, Find and Healthy use on stmts.
  const char* text[kStmtCount] = {sql::kPostEndless, sql::kPostLevel, sql::kTopEndless,
                                  sql::kTopLevel,    sql::kFind,      sql::kHealth};
  for (int i = 0; i < kStmtCount; ++i)
    if (sqlite3_prepare_v3(c.db, text[i], -1, SQLITE_PREPARE_PERSISTENT, &c.stmts[i], nullptr) != SQLITE_OK)
      Fail(c.db, "prepare");
}

int SqliteStore::Migrate(const std::vector<Migration>& migrations) {
  std::unique_ptr<Conn> c = Open(false);
  auto exec = [&](const std::string& s) {
    if (sqlite3_exec(c->db, s.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(c->db, s.substr(0, 60));
  };
  int version = 0;
  // One writer at a time: a second server starting on the same file waits here.
  exec("BEGIN IMMEDIATE");
  try {
    exec(sql::kCreateMigrations);
    std::set<int> applied;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c->db, sql::kAppliedVersions, -1, &st, nullptr) != SQLITE_OK)
      Fail(c->db, "versions");
    while (sqlite3_step(st) == SQLITE_ROW) applied.insert(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    // The list must be in ascending order of version, as its last entry counts as the newest.
    int known = migrations.empty() ? 0 : migrations.back().version;
    if (!applied.empty() && *applied.rbegin() > known)
      throw StoreError(Describe() + ": schema version " + std::to_string(*applied.rbegin()) +
                       " is newer than this server's " + std::to_string(known));
    // Gives up the lock, so each migration can run in a transaction of its own.
    exec("COMMIT");
    for (const Migration& m : migrations) {
      if (applied.count(m.version)) {
        version = m.version;
        continue;
      }
      exec("BEGIN IMMEDIATE");
      // Another process may have applied it while we waited for the lock.
      sqlite3_stmt* again = nullptr;
      sqlite3_prepare_v2(c->db, "SELECT 1 FROM schema_migrations WHERE version = $1", -1, &again, nullptr);
      Bind(again, 1, static_cast<std::int64_t>(m.version));
      bool done = sqlite3_step(again) == SQLITE_ROW;
      sqlite3_finalize(again);
      // The statements and their record commit together; a failure rolls both back, and the next
      // start tries that version again.
      if (!done) {
        for (const std::string& s : m.statements) exec(s);
        sqlite3_stmt* rec = nullptr;
        if (sqlite3_prepare_v2(c->db, sql::kRecordMigration, -1, &rec, nullptr) != SQLITE_OK)
          Fail(c->db, "record migration");
        Bind(rec, 1, static_cast<std::int64_t>(m.version));
        Bind(rec, 2, m.name);
        Bind(rec, 3, NowMs());
        int rc = sqlite3_step(rec);
        sqlite3_finalize(rec);
        if (rc != SQLITE_DONE) Fail(c->db, "record migration");
        ServerLog::Info(Describe(), ": applied migration ", m.version, " (", m.name, ")");
      }
      exec("COMMIT");
      version = m.version;
    }
  } catch (...) {
    // The exception already carries its message, so a ROLLBACK that finds no open transaction can
    // fail unnoticed.
    sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  pool_.Clear();
  for (int i = 0; i < connections_; ++i) pool_.Add(Open(true));
  ready_ = true;
  return version;
}

// There is no explicit transaction: the single INSERT commits by itself when the step returns
// DONE. The mutex orders writers within this object only; other processes on the same file are met
// by the busy timeout.
void SqliteStore::Post(const PlayerBest& p) {
  if (!ready_) throw StoreError(Describe() + ": not migrated");
  auto c = pool_.Take();
  // SQLite has one writer at a time; waiting here is far cheaper than its busy handler's sleeps.
  std::lock_guard<std::mutex> writing(writeMutex_);
  sqlite3_stmt* st = c->stmts[p.level == 0 ? kPostEndless : kPostLevel];
  // Declared after the connection and the lock, so the reset happens while both are still held.
  StmtGuard guard{st};
  Bind(st, 1, p.idFace);
  Bind(st, 2, static_cast<std::int64_t>(p.level));
  Bind(st, 3, p.nameFace);
  Bind(st, 4, p.avatarFace);
  Bind(st, 5, p.score);
  Bind(st, 6, p.timeCs);
  Bind(st, 7, p.bestAtMs);
  if (sqlite3_step(st) != SQLITE_DONE) Fail(c->db, "post");
}

std::vector<PlayerBest> SqliteStore::Rows(Conn& c, sqlite3_stmt* st) {
  std::vector<PlayerBest> rows;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    PlayerBest p;
    p.idFace = Column(st, 0);
    p.nameFace = Column(st, 1);
    p.avatarFace = Column(st, 2);
    p.level = sqlite3_column_int(st, 3);
    p.score = sqlite3_column_int64(st, 4);
    p.timeCs = sqlite3_column_int64(st, 5);
    p.bestAtMs = sqlite3_column_int64(st, 6);
    rows.push_back(std::move(p));
  }
  // Anything but DONE means the read broke off, and a partial list must not pass for a full one.
  if (rc != SQLITE_DONE) Fail(c.db, "read");
  return rows;
}

std::vector<PlayerBest> SqliteStore::Top(int level, int limit) {
  if (!ready_) throw StoreError(Describe() + ": not migrated");
  auto c = pool_.Take();
  sqlite3_stmt* st = c->stmts[level == 0 ? kTopEndless : kTopLevel];
  StmtGuard guard{st};
  Bind(st, 1, static_cast<std::int64_t>(level));
  Bind(st, 2, static_cast<std::int64_t>(limit));
  return Rows(*c, st);
}

std::optional<PlayerBest> SqliteStore::Find(const std::string& idFace, int level) {
  if (!ready_) throw StoreError(Describe() + ": not migrated");
  auto c = pool_.Take();
  sqlite3_stmt* st = c->stmts[kFind];
  StmtGuard guard{st};
  Bind(st, 1, idFace);
  Bind(st, 2, static_cast<std::int64_t>(level));
  // The pair (id_face, level) is unique, so there is one row or none.
  auto rows = Rows(*c, st);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

bool SqliteStore::Healthy() {
  if (!ready_) return false;
  auto c = pool_.Take();
  sqlite3_stmt* st = c->stmts[kHealth];
  StmtGuard guard{st};
  // A failed step gives false instead of an exception.
  return sqlite3_step(st) == SQLITE_ROW;
}

}  // namespace scores
