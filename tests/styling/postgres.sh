#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL server for the document-store tests.
# Usage: postgres.sh start|stop FOLDER
# The server listens on a unix socket in FOLDER only (no TCP), trusts local
# connections and keeps its data in FOLDER/data. initdb and the server refuse
# to run as root, so under root they run as the `postgres` system user.
set -euo pipefail

action=$1
folder=$2
bin=${GURNBOX_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)}
if [[ -z "$bin" || ! -x "$bin/initdb" ]]; then
  echo "postgres.sh: PostgreSQL server binaries not found (install the postgresql package)" >&2
  exit 1
fi

as_server_user() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop() {
  if [[ -f "$folder/data/postmaster.pid" ]]; then
    as_server_user "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$folder"
}

case "$action" in
start)
  stop
  mkdir -p "$folder"
  chmod 700 "$folder"
  if [[ $(id -u) -eq 0 ]]; then chown postgres: "$folder"; fi
  as_server_user "$bin/initdb" -D "$folder/data" -U postgres --auth=trust -E UTF8 --no-sync >"$folder/initdb.log" 2>&1 ||
    { cat "$folder/initdb.log" >&2; exit 1; }
  as_server_user "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 30 \
    -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c fsync=off" start >/dev/null ||
    { cat "$folder/server.log" >&2; exit 1; }
  as_server_user "$bin/createdb" -h "$folder" -U postgres gurnbox
  echo "postgres.sh: server ready on socket folder $folder"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: postgres.sh start|stop FOLDER" >&2
  exit 2
  ;;
esac
