#!/usr/bin/env bash
# Shows the client's tray icon on a virtual display with a tray host (trayer, an XEmbed tray), makes the
# local sandbox's background service report the tunnel up, and saves what the desktop then shows under
# out/tray/: the notification, the tray menu, and the command line's --status.
#
#   tools/desktop/tray_screenshot.sh        # needs a build (scripts/build), Xvfb, trayer and xdotool
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${OSTREL_BUILD_DIR:-$root/build}
out=$root/out/tray
api_port=8797
service_port=33347
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.txt

home=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

display=:$((300 + $$ % 500))
Xvfb "$display" -screen 0 900x600x24 -nolisten tcp &
pids+=($!)
export DISPLAY=$display
sleep 1
# A light panel along the top with the tray at its right end.
trayer --edge top --align right --widthtype request --height 28 --transparent false --tint 0xdddddd \
    --SetDockType false --distance 0 &
pids+=($!)

"$build/tools/sandbox/ostrel-sandbox" --data "$home/sandbox" --api-port "$api_port" \
    --service-port "$service_port" --ad off --update off >/dev/null 2>&1 &
pids+=($!)
sleep 2

host=127.0.0.1:$api_port
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=xcb
export OSTREL_API_HOSTS="$host,$host,$host,$host,$host" OSTREL_SERVICE_URL=http://127.0.0.1:$service_port
export OSTREL_CRASH_ENDPOINT=http://127.0.0.1:$api_port/sandbox/reports LC_ALL=C.UTF-8
"$build/src/ostrel" >"$out/client.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool search --name '^Ostrel$' >/dev/null 2>&1 && break; sleep 0.2; done
sleep 3
import -window root "$out/window_and_tray.png"

# The menu: a right click on the icon at the tray's right end; Escape closes it again.
panel=$(xdotool search --onlyvisible --class trayer | tail -1)
read -r x y width height < <(xdotool getwindowgeometry --shell "$panel" | awk -F= \
    '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
xdotool mousemove $((x + width - height / 2)) $((y + height / 2)) click 3
sleep 1
import -window root "$out/menu.png"
xdotool key Escape
sleep 1

# The background service starts proxying (as after a start): the client notices within a second.
curl -s -X POST -H 'Content-Type: application/json' --data '{"proxy": "sandbox", "username": "script"}' \
    "http://127.0.0.1:$service_port/enable_proxy" >/dev/null
sleep 2
import -window root "$out/notification.png"
"$build/src/ostrel" --status >"$out/status.txt" 2>&1 || true
echo "Saved in $out: window_and_tray.png, menu.png, notification.png, status.txt"
