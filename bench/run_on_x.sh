#!/usr/bin/env bash
# Builds the benchmarks and runs them all on a real X server (Xvfb) with a window
# manager (openbox), where every window title and repaint goes through the
# server as it does on a desktop. The screen is large enough to show a
# 4000x3000 picture whole. Arguments go to the benchmark program (by default
# five repetitions, their aggregates only), e.g. --benchmark_filter=Window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-8}" --target vomlix_bench vomlix_picture_memory >/dev/null

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (apt-get install -y xvfb openbox): no real X server to run on" >&2
  exit 1
fi

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given descriptor.
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 4200x3300x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$numberFile" ] && break
  sleep 0.1
done
number=$(cat "$numberFile")
rm -f "$numberFile"
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
echo "X server: Xvfb on $DISPLAY, screen 4200x3300x24"

if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  # The window manager is up once it has announced itself on the root window.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  echo "Window manager: openbox"
else
  echo "Window manager: none (openbox is not installed: apt-get install -y openbox)"
fi

export QT_QPA_PLATFORM=xcb
"$build/bench/vomlix_picture_memory"
[ $# -gt 0 ] || set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
"$build/bench/vomlix_bench" "$@"
