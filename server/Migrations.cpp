/*
 * Holds the schema steps that PostgresStore::Migrate applies in list order. Versions must rise
 * along the list, since Migrate takes the last entry's version as the newest one known.
 */
#include "server/Migrations.h"

namespace scores {

const std::vector<Migration>& Migrations() {
  // Built once, on the first call; the returned reference stays valid until the program exits.
  static const std::vector<Migration> list = {
      {1,
       "player_best",
       {"CREATE TABLE player_best ("
        " id_face TEXT NOT NULL,"
        " level INTEGER NOT NULL,"
        " name_face TEXT NOT NULL,"
        " avatar_face TEXT NOT NULL,"
        " score BIGINT NOT NULL,"
        " time_cs BIGINT NOT NULL,"
        " best_at BIGINT NOT NULL,"
        " PRIMARY KEY (id_face, level))",
        // The two top lists read these in order.
        "CREATE INDEX player_best_by_score ON player_best (level, score DESC, best_at, id_face)",
        "CREATE INDEX player_best_by_time ON player_best (level, time_cs, best_at, id_face)"}},
  };
  return list;
}

}  // namespace scores
