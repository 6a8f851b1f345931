#!/usr/bin/env bash
# A private PostgreSQL cluster for the tests: initdb into a temporary folder,
# listening on loopback only on a free port, run as the unprivileged "postgres"
# user when started as root. Nothing it holds outlives the run, so it keeps no
# log for crash recovery or replicas and never syncs to disk; a table made or
# emptied in a transaction is then "synced" at its commit, which costs nothing,
# rather than written page by page into the log.
#   eval "$(scripts/pg-server.sh start)"   # exports VORLIX_TEST_PG and VORLIX_PG_DIR
#   scripts/pg-server.sh stop "$VORLIX_PG_DIR"
set -euo pipefail

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -n "$bindir" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_db_user() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# A loopback port nobody listens on, below the ports the system hands out to
# outgoing connections: one of those may be taken without anyone listening.
free_port() {
  local p low
  read -r low _ < /proc/sys/net/ipv4/ip_local_port_range
  [ "$low" -gt 12000 ] || low=61000
  for _ in $(seq 1 50); do
    p=$((10000 + RANDOM % (low - 10000)))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then echo "$p"; return; fi
  done
  echo "no free port found" >&2; exit 1
}

case "${1:-}" in
  start)
    dir=$(mktemp -d /tmp/vorlix-pg.XXXXXX)
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    port=$(free_port)
    as_db_user "$bindir/initdb" -D "$dir/data" -U postgres --auth=trust --encoding=UTF8 \
      --locale=C.UTF-8 --locale-provider=icu --icu-locale=und >"$dir/initdb.log" 2>&1 \
      || { cat "$dir/initdb.log" >&2; exit 1; }
    as_db_user "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off -c max_connections=200 -c wal_level=minimal -c max_wal_senders=0 -c full_page_writes=off -c wal_skip_threshold=0" start >/dev/null \
      || { cat "$dir/server.log" >&2; exit 1; }
    # The data role is not a superuser; it may create the test databases.
    as_db_user "$bindir/psql" -h 127.0.0.1 -p "$port" -U postgres -d postgres -qAt \
      -c "CREATE ROLE vorlix LOGIN CREATEDB" >/dev/null
    echo "export VORLIX_PG_DIR=$dir"
    echo "export VORLIX_TEST_PG='host=127.0.0.1 port=$port user=vorlix dbname=postgres'"
    ;;
  stop)
    dir=${2:?folder}
    as_db_user "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
  *) echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
