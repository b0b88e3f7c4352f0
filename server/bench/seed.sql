-- 1,000,000 players, each with an endless best and one level result (levels 1..60).
-- Runs on SQLite and PostgreSQL alike (after the server has created the schema).
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)
INSERT INTO player_best (id_face, level, name_face, avatar_face, score, time_cs, best_at)
SELECT 'p' || i, 0, 'Player' || i, 'http://127.0.0.1/a/' || i || '.png', ((i % 100000) * 7919) % 20000, 60000 + (i % 3000), i
FROM n
UNION ALL
SELECT 'p' || i, 1 + (i % 60), 'Player' || i, 'Null', 0, 2000 + (i * 31) % 10000, i
FROM n;
