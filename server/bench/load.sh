#!/usr/bin/env bash
# Load on loopback: wrk against GetFBScore and PostFBScore on a table of 1,000,000 players.
#   server/bench/load.sh sqlite|postgres [seconds=30] [cpus=]
# cpus: a taskset list for the server (e.g. 0,1); wrk runs on the other cores.
# THREADS (default 8): server threads; ENDPOINTS (default "top post"): which runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
DB_KIND="$1"; SECONDS_EACH="${2:-30}"; CPUS="${3:-}"
BIN="${VP_BUILD_DIR:-build}/vorplex-scores"
WORK="$(mktemp -d /tmp/vorplex-load.XXXXXX)"
SERVER_PID=""
source server/scripts/pg_cluster.sh
cleanup() {
  [ -n "$SERVER_PID" ] && kill -TERM "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null || true
  pg_cluster_stop
  rm -rf "$WORK"
}
trap cleanup EXIT
if [ "$DB_KIND" = postgres ]; then
  # A database server of its own: fsync on, room for the WAL between checkpoints.
  PG_CLUSTER_FSYNC=on PG_CLUSTER_OPTS="-c max_wal_size=4GB -c shared_buffers=256MB" pg_cluster_start >/dev/null
  DB="$PG_CLUSTER_CONNINFO"
else
  DB="$WORK/scores.db"
fi
# The server creates the schema; then the players go in with one statement.
"$BIN" --db "$DB" --port 0 --log-level error > "$WORK/first.out" &
SERVER_PID=$!
until grep -q listening "$WORK/first.out"; do sleep 0.1; done
kill -TERM "$SERVER_PID"; wait "$SERVER_PID" || true; SERVER_PID=""
if [ "$DB_KIND" = postgres ]; then
  psql -q "$DB" -f server/bench/seed.sql >/dev/null
  psql -q "$DB" -c "VACUUM ANALYZE player_best" >/dev/null
else
  sqlite3 "$DB" < server/bench/seed.sql
  sqlite3 "$DB" "ANALYZE"
fi
PIN=()
WRK_PIN=()
if [ -n "$CPUS" ]; then
  PIN=(taskset -c "$CPUS")
  WRK_PIN=(taskset -c "$(python3 -c "import os,sys; a=set(range(os.cpu_count())); b={int(x) for x in sys.argv[1].split(',')}; print(','.join(map(str,sorted(a-b))))" "$CPUS")")
fi
"${PIN[@]}" "$BIN" --db "$DB" --port 0 --threads "${THREADS:-8}" --log-level error > "$WORK/server.out" &
SERVER_PID=$!
until grep -q listening "$WORK/server.out"; do sleep 0.1; done
PORT="$(sed -n 's/.*:\([0-9]*\) (.*/\1/p' "$WORK/server.out")"
echo "== $DB_KIND cpus=${CPUS:-all} $(head -1 "$WORK/server.out")"
for what in ${ENDPOINTS:-top post}; do
  echo "-- $what"
  "${WRK_PIN[@]}" wrk -t4 -c64 -d"${SECONDS_EACH}s" --latency -s "server/bench/$what.lua" "http://127.0.0.1:$PORT" |
    grep -E 'Requests/sec|Non-2xx|Socket errors|p50|requests in'
done
