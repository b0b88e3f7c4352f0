/*
 * Picks the database implementation from the form of the connection string and supplies the wall
 * clock for timestamps.
 */
#include "server/ScoreStore.h"

#include <chrono>

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace scores {

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// An '=' anywhere counts as a key=value string, so a SQLite path holding one would go to
// PostgreSQL.
bool IsPostgresSpec(const std::string& db) {
  return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0 ||
         db.find('=') != std::string::npos;
}

std::unique_ptr<ScoreStore> OpenStore(const std::string& db, int connections, bool sqliteFullSync) {
  if (IsPostgresSpec(db)) return std::make_unique<PostgresStore>(db, connections);
  return std::make_unique<SqliteStore>(db, connections, sqliteFullSync);
}

}  // namespace scores
