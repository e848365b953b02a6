"""Start-up and memory of the whole program next to the bare window, runs alternating: the time
from the launch to the first frame painted and sent (the program tells it on the steady clock,
bafik's app/first_paint_exit.cpp), the time to the end of the process beside it, and the resident
set a while after the start. Prints tables, then fails where the game runs past a bound: its
median start-up more than 1.05 times the bare window's, its median resident set more than 1.08
times."""

import os
import statistics
import subprocess
import sys
import time

GAME, BARE = sys.argv[1], sys.argv[2]
RUNS = int(os.environ.get("BENCH_STARTS", "20"))
MEMORY_RUNS = int(os.environ.get("BENCH_MEMORY_RUNS", "5"))
SETTLE = float(os.environ.get("BENCH_MEMORY_SECONDS", "3"))
START_BOUND, MEMORY_BOUND = 1.05, 1.08


def as_read_from_disk(executable):
    """Drops the program's file from the page cache, so that it comes back as an installed
    program's does, read from the disk: the kernel maps a file's pages into a process a large
    folio at a time (up to a megabyte here), and a file that the linker has just written is held
    in other folios than one read, which moves the resident set by hundreds of KiB."""
    descriptor = os.open(executable, os.O_RDONLY)
    try:
        os.fsync(descriptor)
        os.posix_fadvise(descriptor, 0, 0, os.POSIX_FADV_DONTNEED)
    finally:
        os.close(descriptor)


def start_up(executable):
    """Milliseconds from the launch to the first frame and to the end of the process."""
    env = dict(os.environ, BAFIK_EXIT_AFTER_FIRST_PAINT="1")
    began = time.monotonic_ns()
    done = subprocess.run([executable], env=env, check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True)
    ended = time.monotonic_ns()
    shown = int(done.stdout.split()[-1])
    return (shown - began) / 1e6, (ended - began) / 1e6


def resident_kib(executable):
    """The resident set and its peak, KiB, SETTLE seconds after the launch."""
    process = subprocess.Popen([executable], stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE)
        found = {}
        with open(f"/proc/{process.pid}/status") as status:
            for line in status:
                key = line.split(":")[0]
                if key in ("VmRSS", "VmHWM"):
                    found[key] = int(line.split()[1])
        return found["VmRSS"], found["VmHWM"]
    finally:
        process.kill()
        process.wait()


def row(name, values, unit=""):
    return (f"| {name} | {statistics.median(values):.1f}{unit} | {min(values):.1f}{unit} | "
            f"{max(values):.1f}{unit} |")


def main():
    programs = (("bare window", BARE), ("game", GAME))
    frames = {BARE: [], GAME: []}
    ends = {BARE: [], GAME: []}
    for executable in (GAME, BARE):
        as_read_from_disk(executable)
        start_up(executable)  # the first start of each warms the file cache
    for run in range(RUNS):
        for _, executable in programs if run % 2 == 0 else programs[::-1]:
            frame, end = start_up(executable)
            frames[executable].append(frame)
            ends[executable].append(end)
    print(f"Start-up, median of {RUNS} launches each, alternating, ms\n")
    print("| from the launch | median | min | max |")
    print("|---|---|---|---|")
    for name, executable in programs:
        print(row(f"{name}, to its first frame", frames[executable]))
    for name, executable in programs:
        print(row(f"{name}, to the end of its process", ends[executable]))
    start = statistics.median(frames[GAME]) / statistics.median(frames[BARE])
    ratios = [game / bare for game, bare in zip(frames[GAME], frames[BARE])]
    print(f"\ngame / bare, to the first frame: {start:.3f} (bound {START_BOUND}; launch by "
          f"launch {min(ratios):.2f} to {max(ratios):.2f}); to the end of the process: "
          f"{statistics.median(ends[GAME]) / statistics.median(ends[BARE]):.3f}\n")

    resident = {BARE: [], GAME: []}
    peak = {BARE: [], GAME: []}
    for run in range(MEMORY_RUNS):
        for _, executable in programs if run % 2 == 0 else programs[::-1]:
            now, most = resident_kib(executable)
            resident[executable].append(now)
            peak[executable].append(most)
    print(f"Resident set {SETTLE:g} s after the launch, median of {MEMORY_RUNS} launches each, "
          "alternating, KiB\n")
    print("| program | resident | min | max | peak |")
    print("|---|---|---|---|---|")
    for name, executable in programs:
        values = resident[executable]
        print(f"| {name} | {statistics.median(values):.0f} | {min(values)} | {max(values)} | "
              f"{statistics.median(peak[executable]):.0f} |")
    memory = statistics.median(resident[GAME]) / statistics.median(resident[BARE])
    print(f"\ngame / bare: {memory:.3f} (bound {MEMORY_BOUND}; peak "
          f"{statistics.median(peak[GAME]) / statistics.median(peak[BARE]):.3f})")

    past = [what for what, ratio, bound in (("start-up", start, START_BOUND),
                                            ("resident memory", memory, MEMORY_BOUND))
            if ratio > bound]
    if past:
        print(f"\npast its bound: {', '.join(past)}")
    return 1 if past else 0


if __name__ == "__main__":
    sys.exit(main())
