"""The CPU time of the idle game next to its floor, runs alternating: the bare window still, with
one square drifting a pixel a tick, and with three squares drifting as the game's three clouds do
(the floor: bench/drifting_clouds.cpp), the game idle and in play. Each round gives the three-square
floor and the idle game the same seed, so that the squares take the clouds' paths; the rounds go
forwards and backwards in turn, so that a machine getting busier or quieter weighs on both alike.
Prints tables, then fails where the idle game takes more than 1.2 times the floor (the median of
the rounds' ratios)."""

import os
import statistics
import subprocess
import sys
import time

BENCH = sys.argv[1]
SECONDS = int(sys.argv[2]) if len(sys.argv) > 2 else 30
RUNS = int(os.environ.get("BENCH_CPU_RUNS", "3"))
BOUND = 1.2
NICE = os.environ.get("BENCH_NICE", "-5")

MODES = [
    ("bare", "bare window, still"),
    ("drift", "bare window, one square drifting"),
    ("clouds", "bare window, three squares drifting as the clouds (the floor)"),
    ("idle", "game, idle (clock and clouds going)"),
    ("play", "game, in play (a hit every 300 ms)"),
]
# The floor and the idle game next to each other in every round.
ORDER = ["clouds", "idle", "drift", "play", "bare"]


def niceness():
    """The measured processes' niceness prefix, if this user may raise their priority."""
    if not NICE or NICE == "0":
        return []
    tried = subprocess.run(["nice", "-n", NICE, "true"], capture_output=True, text=True)
    return ["nice", "-n", NICE] if tried.returncode == 0 and not tried.stderr else []


def measure(prefix, mode, seed):
    """The CPU in % of one core, the moves of the clouds or squares and the window's frames; None
    on a failure."""
    try:
        done = subprocess.run(prefix + [BENCH, "cpu", mode, str(SECONDS), str(seed)],
                              capture_output=True, text=True, timeout=SECONDS + 60)
        fields = [field.strip() for field in done.stdout.strip().splitlines()[-1].split("|")]
        return float(fields[3].rstrip(" %")), int(fields[4]), int(fields[5])
    except (subprocess.SubprocessError, IndexError, ValueError) as failure:
        print(f"  ({mode} failed: {failure})", file=sys.stderr)
        return None


def spread(values):
    return (f"{statistics.median(values):.3f} | {min(values):.3f} | {max(values):.3f}"
            if values else "| |")


def main():
    prefix = niceness()
    base_seed = int(os.environ.get("BENCH_SEED", str(time.time_ns() % 1_000_000_000)))
    cpu = {mode: [None] * RUNS for mode, _ in MODES}
    moves = {mode: [None] * RUNS for mode, _ in MODES}
    frames = {mode: [None] * RUNS for mode, _ in MODES}
    print(f"CPU time of one window over {SECONDS} s, % of one core, {RUNS} rounds, alternating "
          f"({' '.join(prefix) if prefix else 'normal priority'}; seeds {base_seed} + round)\n")
    print("| round | window | CPU | moves to another pixel | frames |")
    print("|---|---|---|---|---|")
    for run in range(RUNS):
        order = ORDER if run % 2 == 0 else ORDER[::-1]
        for mode in order:
            found = measure(prefix, mode, base_seed + run)
            if found is not None:
                cpu[mode][run], moves[mode][run], frames[mode][run] = found
            shown = "failed" if found is None else f"{found[0]:.3f} % | {found[1]} | {found[2]}"
            print(f"| {run + 1} | {mode} | {shown} |", flush=True)

    print(f"\n| window | {' | '.join(f'run {i + 1}' for i in range(RUNS))} | median | min | max |")
    print(f"|---|{'---|' * RUNS}---|---|---|")
    for mode, name in MODES:
        values = [value for value in cpu[mode] if value is not None]
        runs = " | ".join("" if value is None else f"{value:.3f}" for value in cpu[mode])
        print(f"| {name} | {runs} | {spread(values)} |")

    ratios = [idle / floor for idle, floor in zip(cpu["idle"], cpu["clouds"])
              if idle is not None and floor]
    if ratios:
        shown = ", ".join(f"{ratio:.2f}" for ratio in ratios)
        print(f"\nidle game / three-square floor, round by round: {shown} "
              f"(median {statistics.median(ratios):.2f}; bound {BOUND})")
    ones = [idle / floor for idle, floor in zip(cpu["idle"], cpu["drift"])
            if idle is not None and floor]
    if ones:
        print(f"idle game / one-square floor: median {statistics.median(ones):.2f}")
    pairs = [(moves["idle"][run], moves["clouds"][run]) for run in range(RUNS)
             if moves["idle"][run] is not None and moves["clouds"][run] is not None]
    if pairs:
        shown = ", ".join(f"{clouds} and {squares}" for clouds, squares in pairs)
        print(f"moves to another pixel, the clouds' and the squares', round by round: {shown}")
    if not ratios:
        print("\nno round measured both the idle game and the floor")
        return 1
    if statistics.median(ratios) > BOUND:
        print("\npast its bound: idle CPU")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
