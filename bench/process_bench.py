"""Start-up and memory of the whole program next to the bare window, runs alternating: wall time
from launch to the first painted frame, and the peak resident set after 10 s."""

import os
import statistics
import subprocess
import sys
import time

GAME, BARE = sys.argv[1], sys.argv[2]
RUNS = int(os.environ.get("BENCH_STARTS", "20"))


def start_up(executable):
    env = dict(os.environ, BAFIK_EXIT_AFTER_FIRST_PAINT="1")
    began = time.perf_counter()
    subprocess.run([executable], env=env, check=True, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - began) * 1000


def peak_resident_kib(executable, seconds=10):
    process = subprocess.Popen([executable], stderr=subprocess.DEVNULL)
    try:
        time.sleep(seconds)
        with open(f"/proc/{process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    finally:
        process.kill()
        process.wait()
    raise RuntimeError("no peak resident size")


def main():
    times = {GAME: [], BARE: []}
    start_up(GAME), start_up(BARE)  # the first start of each warms the file cache
    for _ in range(RUNS):
        for executable in (GAME, BARE):
            times[executable].append(start_up(executable))
    game, bare = statistics.median(times[GAME]), statistics.median(times[BARE])
    print(f"Start-up to the first painted frame, median of {RUNS} runs each, ms\n")
    print("| program | median | min | max |")
    print("|---|---|---|---|")
    for name, executable in (("bare window", BARE), ("game", GAME)):
        values = times[executable]
        print(f"| {name} | {statistics.median(values):.1f} | {min(values):.1f} | "
              f"{max(values):.1f} |")
    print(f"\ngame / bare: {game / bare:.2f}\n")

    memory = {executable: peak_resident_kib(executable) for executable in (BARE, GAME)}
    print("Peak resident set after 10 s, KiB\n")
    print("| program | KiB |")
    print("|---|---|")
    print(f"| bare window | {memory[BARE]} |")
    print(f"| game | {memory[GAME]} |")
    print(f"\ngame / bare: {memory[GAME] / memory[BARE]:.2f}")


if __name__ == "__main__":
    main()
