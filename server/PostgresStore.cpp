/*
 * Keeps the players' bests in PostgreSQL through libpq. The constructor only proves that the
 * database can be reached; Migrate must run next, as it brings the schema up to date, fills the
 * pool with prepared connections and sets ready_. After that each call takes a connection from the
 * pool, sends one prepared statement through Run and converts the result. Failures leave as
 * StoreError, except in Healthy, which logs them and returns false.
 */
#include "server/PostgresStore.h"

#include <libpq-fe.h>

#include <chrono>
#include <set>

#include "server/ScoreSql.h"
#include "server/ServerLog.h"

namespace scores {
namespace {

// Frees the result at the end of the scope, also when Fail throws; PQclear accepts null.
struct Result {
  PGresult* r;
  ~Result() { PQclear(r); }
};

// Both arrays are indexed by Stmt, so their order must match that enum. A new statement needs an
// entry in each of the three.
const char* kNames[] = {"post_endless", "post_level", "top_endless", "top_level", "find", "health"};
const char* kTexts[] = {sql::kPostEndless, sql::kPostLevel, sql::kTopEndless,
                        sql::kTopLevel,    sql::kFind,      sql::kHealth};

bool Ok(PGresult* r) {
  ExecStatusType s = PQresultStatus(r);
  return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

}  // namespace

PostgresStore::Conn::~Conn() {
  if (pg) PQfinish(pg);
}

PostgresStore::PostgresStore(const std::string& conninfo, int connections)
    : conninfo_(conninfo), connections_(connections < 1 ? 1 : connections) {
  // Opened without preparing, because the tables may not exist before Migrate. The connection
  // closes when the constructor returns.
  std::unique_ptr<Conn> c = Open(false);
  where_ = std::string("postgresql ") + PQuser(c->pg) + "@" + PQhost(c->pg) + ":" + PQport(c->pg) + "/" +
           PQdb(c->pg);
}

PostgresStore::~PostgresStore() {
  pool_.Clear();
}

std::string PostgresStore::Describe() const {
  // Empty while the constructor's first connection is being opened, and Fail may need a
  // description by then.
  return where_.empty() ? "postgresql" : where_;
}

void PostgresStore::Fail(pg_conn* pg, const std::string& what) const {
  // libpq returns a null connection only when it cannot allocate one.
  std::string msg = pg ? PQerrorMessage(pg) : "out of memory";
  while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
  throw StoreError(Describe() + ": " + what + ": " + msg);
}

std::unique_ptr<PostgresStore::Conn> PostgresStore::Open(bool prepare) {
  auto c = std::make_unique<Conn>();
  c->pg = PQconnectdb(conninfo_.c_str());
  // After a failed connect the object still exists and holds the error text; Conn's destructor
  // releases it once Fail has thrown.
  if (!c->pg || PQstatus(c->pg) != CONNECTION_OK) Fail(c->pg, "cannot connect");
  // Notices (e.g. "relation already exists, skipping") are not errors; keep them out of stderr.
  PQsetNoticeProcessor(
      c->pg, [](void*, const char* m) { ServerLog::Debug("postgresql: ", m); }, nullptr);
  if (prepare) Prepare(*c);
  return c;
}

void PostgresStore::Prepare(Conn& c) {
  for (int i = 0; i < kStmtCount; ++i) {
    // No parameter types are given, so the server infers them from the statement.
    Result r{PQprepare(c.pg, kNames[i], kTexts[i], 0, nullptr)};
    if (!Ok(r.r)) Fail(c.pg, std::string("prepare ") + kNames[i]);
  }
}

int PostgresStore::Migrate(const std::vector<Migration>& migrations) {
  // A connection of its own, since the pool is still empty on the first run.
  std::unique_ptr<Conn> c = Open(false);
  auto exec = [&](const std::string& s) {
    Result r{PQexec(c->pg, s.c_str())};
    if (!Ok(r.r)) Fail(c->pg, s.substr(0, 60));
  };
  int version = 0;
  int known = migrations.empty() ? 0 : migrations.back().version;
  try {
    exec("BEGIN");
    // Servers starting together take turns here; the lock ends with the transaction.
    exec("SELECT pg_advisory_xact_lock(7368276)");
    exec(sql::kCreateMigrations);
    std::set<int> applied;
    {
      Result r{PQexec(c->pg, sql::kAppliedVersions)};
      if (!Ok(r.r)) Fail(c->pg, "versions");
      for (int i = 0; i < PQntuples(r.r); ++i) applied.insert(std::atoi(PQgetvalue(r.r, i, 0)));
    }
    // If the database has versions 1 and 2 but this list ends at 1, the server refuses to start
    // work on a schema it does not know.
    if (!applied.empty() && *applied.rbegin() > known)
      throw StoreError(Describe() + ": schema version " + std::to_string(*applied.rbegin()) +
                       " is newer than this server's " + std::to_string(known));
    for (const Migration& m : migrations) {
      if (!applied.count(m.version)) {
        exec("SAVEPOINT step");
        for (const std::string& s : m.statements) exec(s);
        std::string v = std::to_string(m.version), at = std::to_string(NowMs());
        const char* params[] = {v.c_str(), m.name.c_str(), at.c_str()};
        Result r{PQexecParams(c->pg, sql::kRecordMigration, 3, nullptr, params, nullptr, nullptr, 0)};
        if (!Ok(r.r)) Fail(c->pg, "record migration");
        exec("RELEASE SAVEPOINT step");
        ServerLog::Info(Describe(), ": applied migration ", m.version, " (", m.name, ")");
      }
      version = m.version;
    }
    exec("COMMIT");
  } catch (...) {
    // The rollback's own result is dropped, so that the caller sees the error that caused it.
    PQclear(PQexec(c->pg, "ROLLBACK"));
    throw;
  }
  // Emptied first, so a repeated call does not grow the pool beyond connections_. Preparing has to
  // wait until here, because the statements need the migrated tables.
  pool_.Clear();
  for (int i = 0; i < connections_; ++i) pool_.Add(Open(true));
  // Set last: until the pool is filled, Take would block, so the other methods test this flag
  // first.
  ready_ = true;
  return version;
}

PGresult* PostgresStore::Run(Conn& c, Stmt s, const std::vector<std::string>& params) {
  std::vector<const char*> values;
  // The pointers refer into params, which must not change while values is in use.
  for (const std::string& p : params) values.push_back(p.c_str());
  for (int attempt = 0;; ++attempt) {
    PGresult* r =
        PQexecPrepared(c.pg, kNames[s], static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
    if (Ok(r)) return r;
    PQclear(r);
    // Only a lost connection is retried, and once. A statement that fails on a working connection
    // goes straight to Fail, as does a second failure after reconnecting.
    if (attempt == 0 && PQstatus(c.pg) != CONNECTION_OK) {
      ServerLog::Error(Describe(), ": connection lost, reconnecting");
      PQreset(c.pg);
      if (PQstatus(c.pg) == CONNECTION_OK) {
        // Prepared statements belong to the session, and the reset has started a new one.
        Prepare(c);
        continue;
      }
    }
    Fail(c.pg, kNames[s]);
  }
}

void PostgresStore::Post(const PlayerBest& p) {
  if (!ready_) throw StoreError(Describe() + ": not migrated");
  // The lease is declared before the result, so the result is cleared before the connection goes
  // back to the pool.
  auto c = pool_.Take();
  Result r{Run(*c, p.level == 0 ? kPostEndless : kPostLevel,
               {p.idFace, std::to_string(p.level), p.nameFace, p.avatarFace, std::to_string(p.score),
                std::to_string(p.timeCs), std::to_string(p.bestAtMs)})};
}

namespace {
// Reads columns by position, so the SELECT lists in the SQL must keep this order.
std::vector<PlayerBest> Rows(PGresult* r) {
  std::vector<PlayerBest> rows;
  for (int i = 0; i < PQntuples(r); ++i) {
    PlayerBest p;
    p.idFace = PQgetvalue(r, i, 0);
    p.nameFace = PQgetvalue(r, i, 1);
    p.avatarFace = PQgetvalue(r, i, 2);
    p.level = std::atoi(PQgetvalue(r, i, 3));
    p.score = std::atoll(PQgetvalue(r, i, 4));
    p.timeCs = std::atoll(PQgetvalue(r, i, 5));
    p.bestAtMs = std::atoll(PQgetvalue(r, i, 6));
    rows.push_back(std::move(p));
  }
  return rows;
}
}  // namespace

std::vector<PlayerBest> PostgresStore::Top(int level, int limit) {
  if (!ready_) throw StoreError(Describe() + ": not migrated");
  auto c = pool_.Take();
  // Level 0 stands for the endless game, here as in Post.
  Result r{Run(*c, level == 0 ? kTopEndless : kTopLevel, {std::to_string(level), std::to_string(limit)})};
  return Rows(r.r);
}

std::optional<PlayerBest> PostgresStore::Find(const std::string& idFace, int level) {
  if (!ready_) throw StoreError(Describe() + ": not migrated");
  auto c = pool_.Take();
  Result r{Run(*c, kFind, {idFace, std::to_string(level)})};
  auto rows = Rows(r.r);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

bool PostgresStore::Healthy() {
  // Answers at once before Migrate has run, where Take would wait on an empty pool.
  if (!ready_) return false;
  try {
    // Uses a pooled connection, so the check waits its turn when all are lent out.
    auto c = pool_.Take();
    Result r{Run(*c, kHealth, {})};
    return true;
  } catch (const StoreError& e) {
    ServerLog::Error(e.what());
    return false;
  }
}

}  // namespace scores
