#!/usr/bin/env python3
"""First painted frame: `minigolf --screenshot` prints "drawn N ms after start" (the process's
start to the first frame drawn); two builds in turns, RUNS each, medians.

  LP_NUM_THREADS=2 taskset -c 0,1 bench/first_frame.py OLD_BUILD NEW_BUILD [RUNS]"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

builds = sys.argv[1:3]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"), SDL_AUDIODRIVER="dummy")
times = {b: [] for b in builds}
with tempfile.TemporaryDirectory() as data:
    picture = os.path.join(data, "first.png")
    for turn in range(runs):
        for build in (builds if turn % 2 == 0 else builds[::-1]):
            out = subprocess.run([os.path.join(build, "minigolf"), "--data-dir", data, "--screenshot", picture,
                                  "--frames", "1"], env=env, capture_output=True, text=True).stdout
            drawn = re.search(r"drawn ([0-9]+) ms after start", out)
            if not drawn:
                sys.exit(f"{build}: no first frame:\n{out}")
            times[build].append(int(drawn.group(1)))
load = open("/proc/loadavg").read().split()[:3]
print(f"{runs} runs each in turns, load average now {' '.join(load)}")
for build, values in times.items():
    print(f"{build:12s} first frame median {statistics.median(values):5.0f} ms  ({' '.join(map(str, values))})")
