#!/usr/bin/env bash
# The reference service as a small cluster on this machine: builds like scripts/run.sh, then starts
# a private PostgreSQL (127.0.0.1:5433), two service instances on it (127.0.0.1:8788 and :8789) and
# HAProxy in front of them on 127.0.0.1:8787, where the app looks for the service. Runs until
# Ctrl+C, which stops all of them; the database stays for the next run.
# Options are the service's, given to both instances:   scripts/run-cluster.sh --centre-size 40
# (--reset goes to the first instance only: the second would wipe what the first laid down).
#
# SOLVANTA_CLUSTER_DIR overrides the cluster's folder, SOLVANTA_CLUSTER_PORT its port.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
ME=run-cluster
API=/Api/MApp_ServicesApi
# No data and no token: what balancers ask.
HEALTH=/health
FRONT_PORT=8787
INSTANCE_PORTS=(8788 8789)
PG_PORT=${SOLVANTA_CLUSTER_PORT:-5433}

fail() {
    echo "$ME: $*" >&2
    exit 1
}

for arg in "$@"; do
    case $arg in
    --port | --port=* | --host | --host=* | --allow-remote | --db | --db=* | --db-password-file | \
        --db-password-file=* | --copy-to | --copy-to=*)
        fail "${arg%%=*} is set by this script; run build/service/solvanta-service for other set-ups"
        ;;
    esac
done
command -v haproxy > /dev/null || [ -x /usr/sbin/haproxy ] || fail "no haproxy; run scripts/setup-debian.sh"
HAPROXY=$(command -v haproxy || echo /usr/sbin/haproxy)

# shellcheck source=scripts/ccache.sh
source scripts/ccache.sh
BUILD=${BUILD_DIR:-build}
# shellcheck disable=SC2086 # LAUNCHER is empty or one option
cmake -S . -B "$BUILD" -G Ninja $LAUNCHER -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANTA_BUILD_TESTS=OFF \
    -DSOLVANTA_BUILD_BENCH=OFF > /dev/null
cmake --build "$BUILD" -j "$(nproc)"
SERVICE=$(realpath "$BUILD/service/solvanta-service")
[ -x "$SERVICE" ] || fail "no $BUILD/service/solvanta-service (configured with SOLVANTA_BUILD_SERVICE=OFF?)"

if [ "$(id -u)" -eq 0 ]; then
    # PostgreSQL runs as an unprivileged account, which cannot reach /root: the cluster lives in
    # that account's own data folder instead of root's.
    OWNER=${SOLVANTA_CLUSTER_USER:-postgres}
    OWNER_HOME=$(getent passwd "$OWNER" | cut -d: -f6) || fail "no account $OWNER (set SOLVANTA_CLUSTER_USER)"
    CLUSTER=${SOLVANTA_CLUSTER_DIR:-$OWNER_HOME/.local/share/Solvanta/cluster}
    if [ ! -d "$CLUSTER" ]; then
        (cd / && runuser -u "$OWNER" -- mkdir -p "$CLUSTER") ||
            fail "$OWNER cannot make $CLUSTER; set SOLVANTA_CLUSTER_DIR to a folder it can reach"
    fi
else
    CLUSTER=${SOLVANTA_CLUSTER_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Solvanta/cluster}
fi

HAPROXY_PID=""
INSTANCE_PIDS=()
declare -A PORT_OF
CLUSTER_STARTED=""

# Stops what runs, the balancer first so that nothing reaches an instance on its way down.
stop_process() {
    local pid=$1
    kill -TERM "$pid" 2> /dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    [ -z "$HAPROXY_PID" ] || stop_process "$HAPROXY_PID"
    local pid
    for pid in "${INSTANCE_PIDS[@]}"; do
        stop_process "$pid"
    done
    if [ -n "$CLUSTER_STARTED" ]; then
        "$ROOT/scripts/pg-cluster.sh" stop "$CLUSTER" || status=1
        [ "$status" -ne 0 ] || echo "$ME: stopped; the data stays in $CLUSTER" >&2
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 0' INT TERM

# Waits until the address answers the health check, while the process runs.
wait_until_answering() {
    local pid=$1 port=$2 what=$3
    for _ in $(seq 600); do
        kill -0 "$pid" 2> /dev/null || fail "$what stopped at start (see above)"
        if curl -fsS --noproxy '*' --max-time 2 -o /dev/null "http://127.0.0.1:$port$HEALTH" 2> /dev/null; then
            return 0
        fi
        sleep 0.2
    done
    fail "$what did not answer on 127.0.0.1:$port within 2 minutes"
}

# Each line of an instance's output, marked with its port. The answered health checks (one a
# second to each) are left out: they would bury everything else.
show_as() {
    trap '' INT
    grep --line-buffered -v -F " GET $HEALTH 200 " | sed -u "s/^/[$1] /"
}

CLUSTER_STARTED=1
URL=$("$ROOT/scripts/pg-cluster.sh" start "$CLUSTER" "$PG_PORT")

# The first instance lays down the schema and the demo data alone; the second finds them there.
first=1
for port in "${INSTANCE_PORTS[@]}"; do
    args=()
    for arg in "$@"; do
        [ "$arg" != --reset ] || [ -n "$first" ] || continue
        args+=("$arg")
    done
    "$SERVICE" --port "$port" --db "$URL" --db-password-file "$CLUSTER/password" --trusted-proxy 127.0.0.1 \
        "${args[@]}" > >(show_as "$port") 2>&1 < /dev/null &
    INSTANCE_PIDS+=($!)
    PORT_OF[$!]=$port
    wait_until_answering "$!" "$port" "the instance on 127.0.0.1:$port"
    first=""
done

CONFIG=$CLUSTER/haproxy.cfg
{
    cat << EOF
# Written by scripts/run-cluster.sh at every start.
defaults
    mode http
    timeout connect 2s
    timeout client 30s
    timeout server 30s
    # Idle app connections end well before the instances' own 30 s, so a request never meets a
    # connection the instance is closing.
    timeout http-keep-alive 10s
    retries 3
    option redispatch
    retry-on conn-failure empty-response response-timeout

frontend solvanta
    bind 127.0.0.1:$FRONT_PORT
    default_backend instances

backend instances
    balance roundrobin
    option httpchk GET $HEALTH
    # An action is never sent twice: a POST is retried only when it could not be sent at all.
    http-request disable-l7-retry if METH_POST
    # The PROXY header names each app's address, which the instances trust from 127.0.0.1
    # (--trusted-proxy); checks send it too, as LOCAL.
    default-server check inter 1s fall 2 rise 1 send-proxy-v2 check-send-proxy
EOF
    for port in "${INSTANCE_PORTS[@]}"; do
        echo "    server instance-$port 127.0.0.1:$port"
    done
} > "$CONFIG.new"
mv -f "$CONFIG.new" "$CONFIG"
"$HAPROXY" -c -q -f "$CONFIG" || fail "HAProxy refuses $CONFIG"
"$HAPROXY" -db -f "$CONFIG" < /dev/null &
HAPROXY_PID=$!
wait_until_answering "$HAPROXY_PID" "$FRONT_PORT" "HAProxy"

echo "$ME: the service answers on http://127.0.0.1:$FRONT_PORT$API (HAProxy before instances on" \
    "127.0.0.1:${INSTANCE_PORTS[0]} and :${INSTANCE_PORTS[1]}, PostgreSQL $URL, data in $CLUSTER)" >&2
echo "$ME: run $BUILD/app/solvanta in another terminal; Ctrl+C here stops the service and the database" >&2

# Runs until Ctrl+C. One instance may stop: HAProxy sends everything to the other (it says when a
# server goes down or comes back on its own output).
running=("$HAPROXY_PID" "${INSTANCE_PIDS[@]}")
while :; do
    ended=""
    wait -n -p ended "${running[@]}" || true
    [ -n "$ended" ] || continue
    [ "$ended" != "$HAPROXY_PID" ] || fail "HAProxy stopped"
    remaining=()
    for pid in "${running[@]}"; do
        [ "$pid" = "$ended" ] || remaining+=("$pid")
    done
    running=("${remaining[@]}")
    [ "${#running[@]}" -gt 1 ] || fail "both instances stopped"
    echo "$ME: the instance on 127.0.0.1:${PORT_OF[$ended]} stopped; the other one answers alone" >&2
done
