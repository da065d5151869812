#!/usr/bin/env python3
"""The memory target's measurement: peak resident memory of the game on its tour through the
menus into level 45 and back twice (minigolf_memory_tour) against an empty SDL2 + GL ES 3.0
window (minigolf_empty_window), run in turns in the same minutes; medians of RUNS each.

  LP_NUM_THREADS=2 taskset -c 0,1 bench/memory_tour.py BUILD [RUNS]"""
import os
import re
import statistics
import subprocess
import sys

build = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"), SDL_AUDIODRIVER="dummy")
empty, tour = [], []
for _ in range(runs):
    for program, values in (("minigolf_empty_window", empty), ("minigolf_memory_tour", tour)):
        out = subprocess.run([os.path.join(build, program)], env=env, capture_output=True, text=True).stdout
        peak = re.search(r"peak resident ([0-9.]+) MiB", out)
        if not peak or "FAILED" in out:
            sys.exit(f"{program} failed:\n{out}")
        values.append(float(peak.group(1)))
load = open("/proc/loadavg").read().split()[:3]
print(f"{runs} runs each, load average now {' '.join(load)}")
print(f"empty window  peak resident median {statistics.median(empty):6.1f} MiB ({min(empty):.1f}-{max(empty):.1f})")
print(f"memory tour   peak resident median {statistics.median(tour):6.1f} MiB ({min(tour):.1f}-{max(tour):.1f})")
print(f"above the empty window: {statistics.median(tour) - statistics.median(empty):.1f} MiB (target: 18 at most)")
