#!/usr/bin/env python3
"""The benchmark's report, from the measurements bench/run.sh leaves in its
work folder (NAME.start, NAME.run and NAME.pages for zorvane, xclock and
the empty window, one JSON object a line): the table on standard output, or
JSON; with --readme, the method and the table written to that file.

    report.py --work DIR --seconds N --warmup N [--json] [--long] [--readme FILE]
"""
import argparse
import datetime
import json
import os
import platform
import statistics
import sys

PROGRAMS = ("zorvane", "xclock", "empty")

COLUMNS = [("mapped_ms", "mapped ms"), ("first_paint_ms", "1st paint ms"), ("rss_mb", "RSS MB"),
           ("pss_mb", "PSS MB"), ("cpu_ms_per_min", "CPU ms/min"), ("server_cpu_ms_per_min", "X CPU ms/min"),
           ("total_cpu_ms_per_min", "sum ms/min"), ("wakeups_per_s", "wake-ups/s"),
           ("threads", "threads"), ("phase_median_ms", "phase med"), ("phase_p99_ms", "phase p99"),
           ("phase_max_ms", "phase max"), ("silent_s", "0-repaint s"), ("doubled_s", "2+-repaint s"),
           ("pixels_per_s", "pixels/s"), ("instructions_per_s", "instr/s"), ("code_pages", "code pages")]

METHOD = """\
# Benchmark

    bench/run.sh            # 60 s per run after 65 s of warm-up; --long for 10 minutes of phase counts, --json for machines

A run with neither `--long` nor `--json` writes this file anew, with its
table below; `bench/report.py` makes the table from what the run measured.

## Method

It installs what it needs (xvfb, openbox, x11-apps for xclock, the X and
X Damage development files, Google Benchmark, python3, valgrind), starts its
own Xvfb with openbox and runs `zorvane` (with a 450-entry zone table),
`xclock -digital -update 1` and an empty Qt window with three labels and a
1000 ms timer (the toolkit's floor), one after the other, twice each. The
probe (`bench/probe.cpp`) watches the window through X Damage: start-up to
the window mapped and to its first paint (median of 5 starts), RSS and PSS
after the warm-up, CPU time over the run (the scheduler's nanosecond
account, all threads) for the program and for the X server, wake-ups per
second over all threads (voluntary context switches: a preemption by the
scheduler is not a wake-up), each repaint's phase in milliseconds
past the whole UTC second, seconds with no repaint or with two or more, and
the repainted pixels per second. Each run is measured after the warm-up: a
digit label keeps an image of each text it has shown in the X server (the
hours' and the minutes' are made just after the first paint, the seconds'
as they first show), so its first minute also makes those images, and the
figures are what the clock costs after that. Then each program runs once more under callgrind,
which counts a second's instructions and pages of code
(`bench/code_pages.py`). `build/bench/bench_core` holds the
micro-benchmarks of the zone-table load and one tick's arithmetic.
`build/bench/bench_places`, run on its own, measures finding a place in the
Qt window on the offscreen platform with a 450-entry table: the CPU time of
the first opening of "New Place..." (the tz database's tables read, every
zone's offset now, the dialog and its rows), and the time of each key typed
into the zone list's filter, the list's rows hidden and shown included.

Phase is milliseconds past the whole UTC second at which the X server
reported the repaint; the ratio rows divide zorvane's figures by the other
program's. "X CPU" is the X server's CPU time over the same window,
measured as the program's is; "sum" adds the two. "instr/s" and "code
pages" are counted by callgrind over 40 s after the warm-up (from the 5th
to the 45th second of a minute, so that no new minute falls in it): the
instructions the program runs in user space each second, and the distinct
4 KiB pages of code they run in. They are the same from run to run,
whatever else the machine does; the X server and the kernel are not in
them. The last row is the physical floor of a clock that shows seconds: one
wake-up and one repaint of the seconds' two digits a second. The CPU
figures of a virtual machine shared with other work vary by about ±20 %
from run to run; the counted ones do not.
"""


def load(path):
    with open(path) as f:
        return [json.loads(line) for line in f if line.strip()]


def measured(work):
    rows = {}
    for name in PROGRAMS:
        starts, runs = load(f"{work}/{name}.start"), load(f"{work}/{name}.run")
        pages = load(f"{work}/{name}.pages")[0]
        mean = lambda k: statistics.mean(r[k] for r in runs)
        rows[name] = {
            "mapped_ms": statistics.median(s["mapped_ms"] for s in starts),
            "first_paint_ms": statistics.median(s["first_paint_ms"] for s in starts),
            "rss_mb": mean("rss_kib") / 1024, "pss_mb": mean("pss_kib") / 1024,
            "cpu_ms_per_min": mean("cpu_ms_per_min"), "server_cpu_ms_per_min": mean("server_cpu_ms_per_min"),
            "total_cpu_ms_per_min": mean("cpu_ms_per_min") + mean("server_cpu_ms_per_min"),
            "wakeups_per_s": mean("voluntary_per_s"),
            "threads": max(r["threads"] for r in runs),
            "phase_median_ms": mean("phase_median_ms"), "phase_p99_ms": mean("phase_p99_ms"),
            "phase_max_ms": max(r["phase_max_ms"] for r in runs),
            "silent_s": sum(r["seconds_without_repaint"] for r in runs),
            "doubled_s": sum(r["seconds_with_two_or_more"] for r in runs),
            "pixels_per_s": mean("pixels_per_s"),
            "instructions_per_s": pages["instructions_per_s"], "code_pages": pages["code_pages"],
        }
    for other in ("xclock", "empty"):
        rows[f"zorvane/{other}"] = {k: (rows["zorvane"][k] / rows[other][k] if rows[other][k] else float("nan"))
                                    for k in rows["zorvane"]}
    # The physical floor of a clock that shows seconds: one wake-up and one
    # repaint of the seconds' two digits (about 30 x 31 pixels) a second.
    limit = {k: float("nan") for k in rows["zorvane"]}
    limit.update({"wakeups_per_s": 1.0, "pixels_per_s": 30 * 31.0, "silent_s": 0, "doubled_s": 0})
    rows["limit"] = limit
    return rows


def table(rows, seconds, warmup, long_mode):
    cols = COLUMNS
    if long_mode:
        cols = [c for c in cols if c[0].startswith("phase") or c[0] in ("silent_s", "doubled_s")]

    def fmt(name, v):
        if isinstance(v, float) and v != v:
            return "–"
        return f"{v:.2f}" if "/" in name else (f"{v:.1f}" if isinstance(v, float) else str(v))

    lines = [f"{seconds} s per run after {warmup} s of warm-up, 2 runs each, start-up median of 5",
             "",
             "| program | " + " | ".join(c[1] for c in cols) + " |",
             "|---|" + "---|" * len(cols)]
    lines += [f"| {name} | " + " | ".join(fmt(name, r[c[0]]) for c in cols) + " |" for name, r in rows.items()]
    return "\n".join(lines) + "\n"


def readme(rows, seconds, warmup, started, ended):
    machine = f"{platform.node()}, {os.cpu_count()} processors, Xvfb 1280×1024 with openbox"
    when = f"{started:%Y-%m-%d, %H:%M} to {ended:%H:%M} UTC"
    return (METHOD + "\n## Latest run\n\n" + f"{when}, on {machine}: "
            + table(rows, seconds, warmup, False))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--work", required=True)
    p.add_argument("--seconds", type=int, required=True)
    p.add_argument("--warmup", type=int, required=True)
    p.add_argument("--json", action="store_true")
    p.add_argument("--long", action="store_true")
    p.add_argument("--readme")
    p.add_argument("--started", help="when the run began, as seconds since 1970 (default: the work folder's time)")
    a = p.parse_args()
    rows = measured(a.work)
    if a.json:
        nan_free = {n: {k: (None if isinstance(v, float) and v != v else v) for k, v in r.items()}
                    for n, r in rows.items()}
        print(json.dumps({"seconds": a.seconds, "rows": nan_free}, indent=2))
        return
    print(table(rows, a.seconds, a.warmup, a.long), end="")
    if a.readme:
        utc = datetime.timezone.utc
        started = datetime.datetime.fromtimestamp(float(a.started) if a.started else os.stat(a.work).st_mtime, utc)
        text = readme(rows, a.seconds, a.warmup, started, datetime.datetime.now(utc))
        temp = a.readme + ".new"
        with open(temp, "w") as f:
            f.write(text)
        os.replace(temp, a.readme)  # a run that fails half-way leaves the last table
        print(f"written to {a.readme}", file=sys.stderr)


if __name__ == "__main__":
    main()
