"""Start-up of the Windows program under Wine next to Wine's own winver.exe and the bare Qt
window of the same cross build, runs alternating: wall time from `wine PROGRAM` to its window on
the X desktop, timed through the X server."""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "windows"))
from wine_desktop import Timing, desktop, wine  # noqa: E402

GAME, BARE, PREFIX = sys.argv[1], sys.argv[2], sys.argv[3]
RUNS = int(os.environ.get("BENCH_STARTS", "20"))
PROGRAMS = (("winver.exe", "winver.exe", "About Wine 8.0"), ("bare Qt window", BARE, "Bare"),
            ("game", GAME, "Bafík"))


def start_up(session, timing, program, title):
    began = time.monotonic()
    process = session.start(program)
    try:
        shown, _ = timing.wait_for_title(title, timeout=60)
        return (shown - began) * 1000
    finally:
        process.kill()
        process.wait()
        # The next start finds no window of this one.
        while True:
            try:
                timing.wait_for_title(title, timeout=0.05)
            except AssertionError:
                break


def main():
    with desktop() as screen, wine(screen, PREFIX) as session:
        timing = Timing(screen)
        times = {name: [] for name, _, _ in PROGRAMS}
        for _, program, title in PROGRAMS:  # the first start of each warms the file cache
            start_up(session, timing, program, title)
        for _ in range(RUNS):
            for name, program, title in PROGRAMS:
                times[name].append(start_up(session, timing, program, title))
    print(f"Start-up under Wine, `wine PROGRAM` to its window, median of {RUNS} runs each, ms\n")
    print("| program | median | min | max |")
    print("|---|---|---|---|")
    for name, values in times.items():
        print(f"| {name} | {statistics.median(values):.1f} | {min(values):.1f} | "
              f"{max(values):.1f} |")
    winver = statistics.median(times["winver.exe"])
    print(f"\ngame / winver.exe: {statistics.median(times['game']) / winver:.2f}; "
          f"bare Qt window / winver.exe: {statistics.median(times['bare Qt window']) / winver:.2f}")


if __name__ == "__main__":
    main()
