# The pieces shared by the scripts that run the whole product on this machine (scripts/bench, scripts/faults,
# scripts/soak): free ports, the sandbox's remote service with its regions, this build's background service,
# and figures of running processes. Source it after setting $build.

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
wait_for_port() { for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0; sleep 0.05; done; return 1; }

# start_sandbox DATA_DIR LOG: the sandbox's remote service and its regions on a free port, without the
# start-up advertisement and the update offer. Sets sandbox_pid and api_port.
start_sandbox() {
    api_port=$(free_port)
    "$build/tools/sandbox/ostrel-sandbox" --only api --data "$1" --api-port "$api_port" --ad off \
        --update off >>"$2" 2>&1 &
    sandbox_pid=$!
    wait_for_port "$api_port" || { echo "the sandbox did not start; see $2" >&2; return 1; }
}

# choose_socks_ports STATE_HOME: free SOCKS4, SOCKS5 and DNS ports for a background service that keeps its
# state there (it reads them at its start). Sets socks5_port.
choose_socks_ports() {
    socks5_port=$(free_port)
    mkdir -p "$1/ostrel"
    printf '{"socks4Port": %d, "socks5Port": %d, "dnsPort": %d}\n' "$(free_port)" "$socks5_port" \
        "$(free_port)" >"$1/ostrel/service.json"
}

# start_service STATE_HOME RUNTIME_DIR LOG: this build's background service with folders of its own,
# trusting the certificate of the sandbox's wss regions ($sandbox_certificate), on a free port. Sets
# service_pid and service_port.
start_service() {
    local port_file=$2/ostrel/running_port
    mkdir -p -m 700 "$2"
    rm -f "$port_file"
    XDG_STATE_HOME=$1 XDG_RUNTIME_DIR=$2 SSL_CERT_FILE=${sandbox_certificate:-} "$build/daemon/ostrel-service" \
        --port 0 2>>"$3" &
    service_pid=$!
    for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.05; done
    [ -s "$port_file" ] || { echo "the background service did not start; see $3" >&2; return 1; }
    service_port=$(cat "$port_file")
}

# The first child of process $1 running program $2 (by its name), empty when there is none.
child_named() { pgrep -P "$1" -x "$2" | head -1; }

# Processor ticks (user and system) of the processes `$@`.
cpu_ticks() { for pid in "$@"; do awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; done | awk '{ t += $1 } END { print t }'; }
resident_kb() { for pid in "$@"; do awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; done | awk '{ k += $1 } END { print k }'; }
open_fds() { for pid in "$@"; do ls "/proc/$pid/fd" | wc -l; done | awk '{ n += $1 } END { print n }'; }
