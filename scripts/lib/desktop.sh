# The headless desktop of scripts/faults and scripts/soak, all in the scratch folder $t: a private session
# bus that starts no service by itself, an unlocked GNOME keyring on it as the Secret Service, an X server,
# the sandbox, this build's background service, and the real client signed in at the sandbox. Every process
# started here is listed in $t/pids and ended by stop_desktop, which the script traps on EXIT. Source it
# after scripts/lib/stack.sh, with $root, $build and $t set.

# Runs the calling script again inside its own session bus (once): no service is started on demand, so a
# keyring that was ended stays gone.
enter_private_bus() {
    [ -n "${OSTREL_PRIVATE_BUS:-}" ] && return 0
    local config
    config=$(mktemp)
    cat >"$config" <<'XML'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
XML
    OSTREL_PRIVATE_BUS=$config exec dbus-run-session --config-file="$config" -- "$@"
}

started() { echo "$1" >>"$t/pids"; }

# Ends every process this desktop started, the newest first, and waits for the children among them.
stop_desktop() {
    [ -f "$t/pids" ] || return 0
    local pid
    for pid in $(tac "$t/pids"); do kill "$pid" 2>/dev/null || true; done
    for pid in $(tac "$t/pids"); do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -f "$t/pids" "${OSTREL_PRIVATE_BUS:-}"
}

export_user_folders() {
    export HOME=$t/home XDG_CONFIG_HOME=$t/home/config XDG_STATE_HOME=$t/home/state
    export XDG_DATA_HOME=$t/home/data XDG_CACHE_HOME=$t/home/cache XDG_RUNTIME_DIR=$t/home/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    settings_file=$XDG_CONFIG_HOME/Ostrel/Ostrel.conf
}

secret_service_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}

# An unlocked keyring with its files in $t/keyring (so that a restarted keyring holds the same entries).
start_keyring() {
    mkdir -p -m 700 "$t/keyring"
    printf 'keyring-password\n' | env -u DISPLAY HOME="$t/keyring" XDG_DATA_HOME="$t/keyring" \
        XDG_RUNTIME_DIR="$t/keyring" gnome-keyring-daemon --foreground --unlock --components=secrets \
        >>"$t/keyring.log" 2>&1 &
    keyring_pid=$!
    started "$keyring_pid"
    for _ in $(seq 100); do secret_service_owned && return 0; sleep 0.05; done
    echo "the keyring did not start; see $t/keyring.log" >&2
    return 1
}

stop_keyring() {
    kill "$keyring_pid" 2>/dev/null || true
    wait "$keyring_pid" 2>/dev/null || true
    for _ in $(seq 100); do secret_service_owned || return 0; sleep 0.05; done
}

start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$t/display" 2>>"$t/xvfb.log" &
    started $!
    for _ in $(seq 100); do [ -s "$t/display" ] && break; sleep 0.05; done
    [ -s "$t/display" ] || { echo "Xvfb did not start; see $t/xvfb.log" >&2; return 1; }
    export DISPLAY=:$(cat "$t/display") QT_QPA_PLATFORM=xcb
}

# The sandbox and the background service. A service that the client starts by itself (it does when it finds
# none) goes through $t/start-service, which lists it too.
start_backends() {
    start_sandbox "$t/sandbox" "$t/sandbox.log"
    started "$sandbox_pid"
    sandbox_certificate=$t/sandbox/tls/regions.pem
    choose_socks_ports "$XDG_STATE_HOME"
    start_service "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR" "$t/service.log"
    started "$service_pid"
    printf '#!/bin/sh\necho $$ >>"%s"\nexec "%s" "$@"\n' "$t/pids" "$build/daemon/ostrel-service" \
        >"$t/start-service"
    chmod +x "$t/start-service"
    local host=127.0.0.1:$api_port
    export OSTREL_API_HOSTS="$host,$host,$host,$host,$host" OSTREL_SERVICE_URL=http://127.0.0.1:$service_port
    export OSTREL_SERVICE_PORT_FILE=$XDG_RUNTIME_DIR/ostrel/running_port OSTREL_SERVICE_INSTALLER=$t/start-service
    export OSTREL_CRASH_ENDPOINT=http://127.0.0.1:$api_port/sandbox/reports SSL_CERT_FILE=$sandbox_certificate
    export LC_ALL=C.UTF-8 QT_LOGGING_RULES="*.debug=false"
}

# The pid of the background service answering now (the one started here, or one the client started).
current_service() { ss -ltnpH "sport = :$(cat "$OSTREL_SERVICE_PORT_FILE")" | grep -o 'pid=[0-9]*' | head -1 | cut -d= -f2; }

# A new sandbox account for the client of these folders, with region $1 chosen.
sign_up() { "$build/tools/sandbox_user/ostrel-sandbox-user" "${1:-us-free}" >>"$t/sign-up.log" 2>&1; }

# Runs a command that may wait long (the client's commands wait up to minutes) so that a signal to the
# script is taken at once: bash runs a trap only once the command in the foreground has ended.
interruptible() {
    "$@" &
    wait $!
}

ostrel() { interruptible "$build/src/ostrel" "$@"; }

# Starts the client in its window and waits until it answers on its instance socket.
start_client() {
    "$build/src/ostrel" >>"$t/client.out" 2>&1 &
    client_pid=$!
    started "$client_pid"
    for _ in $(seq 300); do
        ostrel --status >/dev/null 2>&1 && break
        kill -0 "$client_pid" 2>/dev/null || break
        sleep 0.1
    done
    ostrel --status >/dev/null 2>&1 || { echo "the client did not start; see $t/client.out" >&2; return 1; }
    # The splash screen checks the stored sign-in with the remote service: the main screen follows.
    for _ in $(seq 100); do
        ostrel --status 2>/dev/null | grep -q 'Not signed in' || break
        sleep 0.2
    done
    sleep "${OSTREL_SETTLE_SECONDS:-2}"
}

client_window() { xdotool search --sync --onlyvisible --pid "$client_pid" --name '^Ostrel$' 2>/dev/null | head -1; }

# Keys to the client's window, as a user types them: `press KEY...` (xdotool names).
press() {
    local window
    window=$(client_window)
    [ -n "$window" ] || return 1
    xdotool windowfocus --sync "$window" key --delay 60 "$@"
}

# Quits the client as a user does (Ctrl+Q) and sets client_exit to its exit status (124: it did not end).
quit_client() {
    press ctrl+q || true
    client_exit=124
    for _ in $(seq 150); do
        kill -0 "$client_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$client_pid" 2>/dev/null; then
        kill -KILL "$client_pid" 2>/dev/null || true
        wait "$client_pid" 2>/dev/null || true
    else
        client_exit=0
        wait "$client_pid" || client_exit=$?
    fi
}

# `ostrel --status`, timed: sets status_text and status_ms; false when it failed or took longer than a second.
timed_status() {
    local start=$EPOCHREALTIME code=0
    status_text=$(timeout 5 "$build/src/ostrel" --status 2>&1) || code=$?
    status_ms=$(awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%d", (e - s) * 1000 }')
    [ "$code" -eq 0 ] && [ "$status_ms" -le 1000 ]
}
state_now() { timed_status >/dev/null || true; sed -n 's/^State: //p' <<<"$status_text"; }

# Fetches a page of the sandbox by a name only its regions know: true when it came through the tunnel.
fetch_through_tunnel() {
    curl -s --max-time "${1:-10}" -o /dev/null --socks5-hostname "127.0.0.1:$socks5_port" \
        "http://sandbox.test:$api_port/sandbox/codes.json"
}

admin() { curl -s -o /dev/null -X POST "http://127.0.0.1:$api_port/sandbox/admin/$1"; }
