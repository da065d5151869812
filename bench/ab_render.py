#!/usr/bin/env python3
"""Runs two builds' render benchmarks in turns on the same cores and prints each case's median
fps and CPU per frame (a shared machine's load swings more between minutes than between turns).

  LP_NUM_THREADS=2 taskset -c 0,1 bench/ab_render.py OLD_BUILD NEW_BUILD [RUNS] [FILTER]

RUNS defaults to 5, FILTER to the two cases the frame-rate targets name."""
import os
import re
import statistics
import subprocess
import sys

old, new = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
pattern = sys.argv[4] if len(sys.argv) > 4 else "RenderHeaviestCourse/smooth:1/scale:75|RenderLevelsScreen540x960/scale:60"
env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
results = {}  # (build, case) -> [(fps, cpu)]
for turn in range(runs):
    for build in ((old, new) if turn % 2 == 0 else (new, old)):
        out = subprocess.run([os.path.join(build, "minigolf_bench"), "--benchmark_filter=" + pattern],
                             env=env, capture_output=True, text=True).stdout
        for line in out.splitlines():
            fps = re.search(r"\bfps=([0-9.]+)", line)
            cpu = re.search(r"cpu_ms_per_frame=([0-9.]+)", line)
            if fps and cpu:
                results.setdefault((build, line.split()[0]), []).append((float(fps.group(1)), float(cpu.group(1))))
load = open("/proc/loadavg").read().split()[:3]
print(f"{runs} turns each, load average now {' '.join(load)}")
for (build, case), values in sorted(results.items(), key=lambda kv: (kv[0][1], kv[0][0] != old)):
    fps = [v[0] for v in values]
    cpu = [v[1] for v in values]
    print(f"{case:60s} {build:12s} fps median {statistics.median(fps):6.1f} ({min(fps):.1f}-{max(fps):.1f})"
          f"  CPU ms/frame median {statistics.median(cpu):5.2f} ({min(cpu):.2f}-{max(cpu):.2f})")
