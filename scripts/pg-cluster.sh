#!/usr/bin/env bash
# A private PostgreSQL cluster in one folder, for running several service instances on one
# machine and for the tests that need a real server.
#
#   scripts/pg-cluster.sh start DIR [PORT]   initialise DIR/data if missing, start, print the URL
#   scripts/pg-cluster.sh stop DIR           fast shutdown; nothing to do when it is not running
#   scripts/pg-cluster.sh remove DIR         stop, then delete DIR
#
# start prints only postgresql://solvanta@127.0.0.1:PORT/solvanta on stdout (also kept in DIR/url);
# the superuser solvanta's password is in DIR/password (mode 0600, owned by the caller). The server
# listens on 127.0.0.1 only and keeps its socket in DIR. Without PORT, random loopback ports are
# tried until the server starts. PG_CLUSTER_THROWAWAY=1 trades durability for speed (tests).
#
# initdb and postgres refuse to run as root: as root they run as SOLVANTA_CLUSTER_USER (default
# postgres), which then owns DIR, DIR/data and DIR/log, so DIR must be a folder that account can
# reach (not under /root).
set -euo pipefail

PG_BINDIR=${PG_BINDIR:-/usr/lib/postgresql/15/bin}
ME=pg-cluster

fail() {
    echo "$ME: $*" >&2
    exit 1
}

usage() {
    echo "usage: $ME start DIR [PORT] | stop DIR | remove DIR" >&2
    exit 2
}

[ $# -ge 2 ] || usage
COMMAND=$1
[ -n "$2" ] || usage
DIR=$(realpath -m -- "$2")
PORT=${3:-}
case $COMMAND in
start) [ $# -le 3 ] || usage ;;
stop | remove) [ $# -eq 2 ] || usage ;;
*) usage ;;
esac
if [ -n "$PORT" ] && ! [[ $PORT =~ ^[0-9]+$ && $PORT -ge 1024 && $PORT -le 65535 ]]; then
    fail "PORT must be a number from 1024 to 65535: $PORT"
fi
for tool in initdb pg_ctl psql; do
    [ -x "$PG_BINDIR/$tool" ] || fail "no $PG_BINDIR/$tool; install PostgreSQL 15 (scripts/setup-debian.sh)"
done

DATA=$DIR/data
LOG=$DIR/log

# Files that hold the password on its way to initdb and psql: gone however the script ends.
SECRETS=()
trap 'rm -f -- "${SECRETS[@]}"' EXIT
trap 'exit 1' INT TERM HUP

# Runs a PostgreSQL program as the account that owns the cluster, from a folder it can enter.
AS_OWNER=()
if [ "$(id -u)" -eq 0 ]; then
    OWNER=${SOLVANTA_CLUSTER_USER:-postgres}
    id -u "$OWNER" > /dev/null 2>&1 || fail "no account $OWNER to run PostgreSQL as (set SOLVANTA_CLUSTER_USER)"
    [ "$(id -u "$OWNER")" -ne 0 ] || fail "SOLVANTA_CLUSTER_USER must not be root"
    AS_OWNER=(runuser -u "$OWNER" --)
else
    OWNER=$(id -un)
fi

as_owner() {
    (cd / && "${AS_OWNER[@]}" "$@")
}

running() {
    [ -f "$DATA/PG_VERSION" ] && as_owner "$PG_BINDIR/pg_ctl" status -D "$DATA" > /dev/null 2>&1
}

stop_cluster() {
    [ -d "$DIR" ] || return 0
    if running; then
        as_owner "$PG_BINDIR/pg_ctl" stop -D "$DATA" -m fast -w >> "$LOG" 2>&1 ||
            fail "the server in $DATA did not stop; see $LOG"
    fi
}

# A postgresql.conf string literal.
conf_quote() {
    printf "'%s'" "${1//\'/\'\'}"
}

# Settings that follow the call: port, socket folder and durability, rewritten at every start.
write_settings() {
    local port=$1 file=$DATA/solvanta.conf
    {
        echo "# Written by scripts/pg-cluster.sh at every start."
        echo "listen_addresses = '127.0.0.1'"
        echo "port = $port"
        echo "unix_socket_directories = $(conf_quote "$DIR")"
        if [ "${PG_CLUSTER_THROWAWAY:-}" = 1 ]; then
            # A test's cluster dies with the test: nothing needs to survive a crash.
            echo "fsync = off"
            echo "synchronous_commit = off"
            echo "full_page_writes = off"
        fi
    } > "$file.new"
    chmod 0644 "$file.new"
    mv -f "$file.new" "$file"
}

init_cluster() {
    local password pwfile
    # 32 letters and digits: nothing to escape in a password file or a pgpass line.
    password=$(head -c 96 /dev/urandom | base64 -w0 | tr -dc 'A-Za-z0-9' | head -c 32)
    [ ${#password} -eq 32 ] || fail "could not make a password"
    (umask 077 && printf '%s' "$password" > "$DIR/password.new")
    mv -f "$DIR/password.new" "$DIR/password"
    # initdb reads the password as the owner: hand it over in a file only the owner can read.
    pwfile=$(mktemp "$DIR/.initdb-password.XXXXXX")
    SECRETS+=("$pwfile")
    printf '%s\n' "$password" > "$pwfile"
    [ "$OWNER" = "$(id -un)" ] || chown "$OWNER" "$pwfile"
    if ! as_owner "$PG_BINDIR/initdb" -D "$DATA" -U solvanta --pwfile="$pwfile" --auth=scram-sha-256 \
        --encoding=UTF8 --no-locale >> "$LOG" 2>&1; then
        rm -f "$pwfile"
        as_owner rm -rf "$DATA"
        fail "initdb failed; see $LOG"
    fi
    rm -f "$pwfile"
    echo "include_if_exists = 'solvanta.conf'" >> "$DATA/postgresql.conf"
}

# Starts the server on the port; 0 when it runs, 1 when the port was taken, else fails.
try_start() {
    local port=$1 before
    write_settings "$port"
    before=$(stat -c %s "$LOG")
    # A session of its own: a Ctrl+C meant for the caller's terminal does not shut it down.
    if as_owner setsid -w "$PG_BINDIR/pg_ctl" start -D "$DATA" -l "$LOG" -w -t 60 > /dev/null 2>&1 9<&-; then
        return 0
    fi
    if tail -c +"$((before + 1))" "$LOG" | grep -q 'Address already in use'; then
        return 1
    fi
    fail "the server did not start; see $LOG"
}

start_cluster() {
    local port=$PORT attempt
    chmod 0700 "$DIR"
    if [ "$OWNER" != "$(id -un)" ]; then
        chown "$OWNER" "$DIR"
        as_owner test -w "$DIR" -a -x "$DIR" ||
            fail "$OWNER cannot reach $DIR; choose a folder outside other users' homes"
    fi
    [ -e "$LOG" ] || (umask 077 && : > "$LOG")
    [ "$OWNER" = "$(id -un)" ] || chown "$OWNER" "$LOG"

    if [ ! -f "$DATA/PG_VERSION" ]; then
        [ ! -e "$DATA" ] || [ -z "$(ls -A "$DATA")" ] || fail "$DATA is not a PostgreSQL data folder"
        init_cluster
    fi
    [ -s "$DIR/password" ] || fail "no $DIR/password for the cluster in $DATA"

    if running; then
        # Already up (another caller started it): report where it listens.
        port=$(sed -n 4p "$DATA/postmaster.pid")
    elif [ -n "$port" ]; then
        try_start "$port" || fail "port $port on 127.0.0.1 is taken"
    else
        # The port of the last run first, so that the URL stays the same where it can.
        port=$(sed -n 's|^postgresql://solvanta@127\.0\.0\.1:\([0-9]*\)/solvanta$|\1|p' "$DIR/url" 2> /dev/null || true)
        for attempt in $(seq 20); do
            [ -n "$port" ] || port=$((20000 + RANDOM % 40000))
            if try_start "$port"; then break; fi
            port=""
            [ "$attempt" -lt 20 ] || fail "found no free port to start on"
        done
    fi

    local pgpass url
    pgpass=$(mktemp "$DIR/.pgpass.XXXXXX")
    SECRETS+=("$pgpass")
    printf '127.0.0.1:%s:*:solvanta:%s\n' "$port" "$(cat "$DIR/password")" > "$pgpass"
    if ! env -u PGSERVICE -u PGSERVICEFILE -u PGOPTIONS PGPASSFILE="$pgpass" PGCONNECT_TIMEOUT=10 \
        "$PG_BINDIR/psql" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U solvanta -d postgres \
        >> "$LOG" 2>&1 <<'SQL'; then
SELECT 'CREATE DATABASE solvanta' WHERE NOT EXISTS (SELECT FROM pg_database WHERE datname = 'solvanta')
\gexec
SQL
        rm -f "$pgpass"
        fail "could not create the database solvanta; see $LOG"
    fi
    rm -f "$pgpass"
    url="postgresql://solvanta@127.0.0.1:$port/solvanta"
    printf '%s\n' "$url" > "$DIR/url"
    printf '%s\n' "$url"
}

remove_cluster() {
    [ -e "$DIR" ] || return 0
    # Only a folder this script made: a mistyped DIR must not delete anything else.
    if [ -n "$(ls -A "$DIR")" ] && [ ! -f "$DATA/PG_VERSION" ] && [ ! -f "$DIR/password" ]; then
        fail "$DIR does not hold a cluster; not removing it"
    fi
    stop_cluster
    rm -rf -- "$DIR"
}

# One caller at a time per folder.
with_lock() {
    if [ -d "$DIR" ]; then
        exec 9< "$DIR"
        flock 9
    fi
    "$@"
}

case $COMMAND in
start)
    mkdir -p -- "$DIR" || fail "cannot make $DIR"
    with_lock start_cluster
    ;;
stop) with_lock stop_cluster ;;
remove) with_lock remove_cluster ;;
esac
