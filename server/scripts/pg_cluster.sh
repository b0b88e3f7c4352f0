# A throw-away PostgreSQL cluster for the score server's tests and load runs. Source it, then:
#   pg_cluster_start   initdb + pg_ctl into a temporary folder on a free loopback port; sets
#                      PG_CLUSTER_CONNINFO (a libpq string) and PG_CLUSTER_DIR
#   pg_cluster_stop    stops it and removes the folder (safe to call twice)
# initdb refuses to run as root: as root the cluster runs as the system user vorplex-pg.

pg_cluster_bin() {
  local d
  for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    [ -x "$d/initdb" ] && { echo "$d"; return 0; }
  done
  command -v initdb >/dev/null 2>&1 && { dirname "$(command -v initdb)"; return 0; }
  return 1
}

pg_cluster_as() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u vorplex-pg -- "$@"; else "$@"; fi
}

pg_cluster_start() {
  local bin port
  bin="$(pg_cluster_bin)" || { echo "pg_cluster: no initdb (postgresql not installed)" >&2; return 1; }
  if [ "$(id -u)" -eq 0 ] && ! id vorplex-pg >/dev/null 2>&1; then
    useradd --system --no-create-home --shell /usr/sbin/nologin vorplex-pg || return 1
  fi
  PG_CLUSTER_DIR="$(mktemp -d /tmp/vorplex-pg.XXXXXX)" || return 1
  [ "$(id -u)" -eq 0 ] && chown vorplex-pg "$PG_CLUSTER_DIR"
  port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  if ! pg_cluster_as "$bin/initdb" -D "$PG_CLUSTER_DIR/data" -U vorplex -A trust -E UTF8 --locale=C \
      --no-sync >"$PG_CLUSTER_DIR/initdb.log" 2>&1; then
    echo "pg_cluster: initdb failed:" >&2; cat "$PG_CLUSTER_DIR/initdb.log" >&2
    pg_cluster_stop; return 1
  fi
  # Tests do not measure durability: fsync is off unless PG_CLUSTER_FSYNC=on (load runs).
  if ! pg_cluster_as "$bin/pg_ctl" -D "$PG_CLUSTER_DIR/data" -l "$PG_CLUSTER_DIR/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $PG_CLUSTER_DIR -c fsync=${PG_CLUSTER_FSYNC:-off} -c max_connections=200 ${PG_CLUSTER_OPTS:-}" \
      start >/dev/null; then
    echo "pg_cluster: the server did not start:" >&2; cat "$PG_CLUSTER_DIR/server.log" >&2
    pg_cluster_stop; return 1
  fi
  PG_CLUSTER_BIN="$bin"
  PG_CLUSTER_CONNINFO="host=127.0.0.1 port=$port user=vorplex dbname=postgres"
  export PG_CLUSTER_CONNINFO PG_CLUSTER_DIR PG_CLUSTER_BIN
  echo "pg_cluster: PostgreSQL on 127.0.0.1:$port ($PG_CLUSTER_DIR)"
}

pg_cluster_stop() {
  [ -n "${PG_CLUSTER_DIR:-}" ] && [ -d "$PG_CLUSTER_DIR" ] || return 0
  local bin
  bin="${PG_CLUSTER_BIN:-$(pg_cluster_bin)}"
  if [ -f "$PG_CLUSTER_DIR/data/postmaster.pid" ]; then
    pg_cluster_as "$bin/pg_ctl" -D "$PG_CLUSTER_DIR/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$PG_CLUSTER_DIR"
  PG_CLUSTER_DIR=""
}
