/*
 * Holds the SQL text shared by the stores, so that both databases rank and keep results alike. A
 * player has one row per level, keyed by id_face and level, and the two posting statements insert
 * that row or merge into it. The three reads of player_best select the same columns in the same
 * order, because rows are read by position; a column added or moved must change in all three and
 * in the code that reads them.
 */
#pragma once
// The statements both databases run, word for word. Parameters are $1, $2, ... in order of first
// use, which PostgreSQL reads as positions and SQLite as names bound by that same number.
namespace scores::sql {

// The stored best stays unless the post beats it; name and picture follow the latest post.
inline constexpr const char* kPostEndless =
    "INSERT INTO player_best (id_face, level, name_face, avatar_face, score, time_cs, best_at)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7)"
    " ON CONFLICT (id_face, level) DO UPDATE SET"
    " name_face = excluded.name_face, avatar_face = excluded.avatar_face,"
    " score = CASE WHEN excluded.score > player_best.score THEN excluded.score ELSE player_best.score END,"
    " time_cs = CASE WHEN excluded.score > player_best.score THEN excluded.time_cs ELSE player_best.time_cs "
    "END,"
    " best_at = CASE WHEN excluded.score > player_best.score THEN excluded.best_at ELSE player_best.best_at "
    "END";

// The shorter time wins a level: with 5000 stored, a post of 4800 replaces score, time_cs and
// best_at, while 5000 or 5200 changes only name and picture. Each CASE sees the row as it was
// before the update, so the three agree.
inline constexpr const char* kPostLevel =
    "INSERT INTO player_best (id_face, level, name_face, avatar_face, score, time_cs, best_at)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7)"
    " ON CONFLICT (id_face, level) DO UPDATE SET"
    " name_face = excluded.name_face, avatar_face = excluded.avatar_face,"
    " score = CASE WHEN excluded.time_cs < player_best.time_cs THEN excluded.score ELSE player_best.score "
    "END,"
    " time_cs = CASE WHEN excluded.time_cs < player_best.time_cs THEN excluded.time_cs ELSE "
    "player_best.time_cs END,"
    " best_at = CASE WHEN excluded.time_cs < player_best.time_cs THEN excluded.best_at ELSE "
    "player_best.best_at END";

inline constexpr const char* kTopEndless =
    "SELECT id_face, name_face, avatar_face, level, score, time_cs, best_at FROM player_best"
    " WHERE level = $1 ORDER BY score DESC, best_at, id_face LIMIT $2";

inline constexpr const char* kTopLevel =
    "SELECT id_face, name_face, avatar_face, level, score, time_cs, best_at FROM player_best"
    " WHERE level = $1 ORDER BY time_cs, best_at, id_face LIMIT $2";

inline constexpr const char* kFind =
    "SELECT id_face, name_face, avatar_face, level, score, time_cs, best_at FROM player_best"
    " WHERE id_face = $1 AND level = $2";

inline constexpr const char* kHealth = "SELECT 1";

// IF NOT EXISTS lets this run at each start.
inline constexpr const char* kCreateMigrations =
    "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " applied_at BIGINT NOT NULL)";
inline constexpr const char* kAppliedVersions = "SELECT version FROM schema_migrations ORDER BY version";
inline constexpr const char* kRecordMigration =
    "INSERT INTO schema_migrations (version, name, applied_at) VALUES ($1, $2, $3)";

}  // namespace scores::sql
