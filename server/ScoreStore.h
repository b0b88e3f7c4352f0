#pragma once
// Where the players' best results live. One schema, two databases: SQLite (one file, WAL) for a
// single server, PostgreSQL when several server processes share one database. Every call is
// parameterised SQL; implementations are safe to call from many threads at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/Migrations.h"

namespace scores {

// A player's best in one mode: level 0 is endless (most metres), 1.. a level (least time).
struct PlayerBest {
  std::string idFace;
  std::string nameFace;
  std::string avatarFace;
  int level = 0;
  std::int64_t score = 0;   // metres in endless; what the game posts with a level
  std::int64_t timeCs = 0;  // run time in hundredths of a second
  std::int64_t bestAtMs = 0;
};

// A database that cannot be reached or refused a statement. The message names the database.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  virtual std::string Describe() const = 0;  // "sqlite scores.db", never a password

  // Applies the migrations the database has not seen yet, each in its own transaction, and
  // returns the schema version. A database newer than this list is refused.
  virtual int Migrate(const std::vector<Migration>& migrations) = 0;

  // Keeps the better of the stored and the posted result (endless: more metres; a level: less
  // time; a tie keeps the stored one). Name and picture always follow the latest post.
  // Durable when it returns.
  virtual void Post(const PlayerBest& posted) = 0;
  // Best first; ties go to whoever reached the result first, then by id.
  virtual std::vector<PlayerBest> Top(int level, int limit) = 0;
  virtual std::optional<PlayerBest> Find(const std::string& idFace, int level) = 0;
  // A round trip to the database.
  virtual bool Healthy() = 0;
};

// "postgresql://..." / "postgres://..." or a libpq "key=value" string opens PostgreSQL; anything
// else is a SQLite file. Throws StoreError.
std::unique_ptr<ScoreStore> OpenStore(const std::string& db, int connections, bool sqliteFullSync);
bool IsPostgresSpec(const std::string& db);

// Wall-clock milliseconds since the epoch: when a best was reached, when a step was applied.
std::int64_t NowMs();

}  // namespace scores
