#!/usr/bin/env bash
# Runs a windowed program in a real X window on a virtual display and prints its swap rate
# (tools/swap_probe/swap_probe.c). Any Xvfb already serving DISPLAY is used as it is.
#   tools/swap_probe/run.sh BUILD_DIR SECONDS [program arguments...]
#   DISPLAY=:26 LP_NUM_THREADS=2 taskset -c 0,1 tools/swap_probe/run.sh build 13 --level 45
set -euo pipefail
build="$1"
duration="$2"
shift 2
export DISPLAY="${DISPLAY:-:99}"
started=""
if ! xdpyinfo >/dev/null 2>&1 && ! [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ]; then
  Xvfb "$DISPLAY" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
  started=$!
  trap 'kill "$started"' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
fi
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LD_PRELOAD="${SWAP_PROBE_LIB:-$build/libswap_probe.so}" \
  timeout -s INT "$duration" "$build/minigolf" "$@" 2>&1 | grep '^swap probe:' || true
