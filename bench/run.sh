#!/usr/bin/env bash
# The benchmark: zorvane, xclock -digital -update 1 and an empty Qt window
# (the toolkit's floor), one after the other on a private Xvfb with openbox,
# under the same conditions. Prints a table, or JSON with --json.
#   bench/run.sh [--long] [--json] [--seconds N] [--warmup N] [--rules] [--face LINES] [--zorvane-only] [--minute]
#                [--places N]
# --rules gives each of the 450 entries a time-zone rule (Asia/Kolkata, the
# entries' own +5:30), so the run measures the clock following a rule.
# --face gives zorvane's file a [Face] section of those lines ("Size=400",
# "Seconds=0;Date=1", ";" between lines); a face without seconds is counted
# over a whole minute, from its 30th second, so that one minute falls in it.
# --zorvane-only measures zorvane alone and prints its JSON lines.
# --minute counts any face over a whole minute, as one without seconds is.
# --places N shows N (at most 8) more places beneath the clock, entries
# other than the clock's own.
# A run with none of --long, --json, --rules, --face, --zorvane-only and
# --places writes its table to bench/README.md.
# Each run is measured after a warm-up of 65 s: a digit label keeps an image
# of each text it has shown (the hours' and minutes' are made just after the
# first paint), so a clock's first minute also makes its 60 seconds' images,
# and what a clock costs is what it costs after that, all day.
source "$(dirname "$0")/../scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth openbox x11-apps libx11-dev libxdamage-dev \
  libbenchmark-dev python3 valgrind
build >/dev/null

SECONDS_EACH=60; WARMUP=65; LONG=0; JSON=0; RULES=0; FACE=""; ONLY=0; MINUTE=0; PLACES=0; STARTED="$(date +%s)"
while [ $# -gt 0 ]; do
  case "$1" in
    --long) LONG=1; SECONDS_EACH=600 ;;
    --json) JSON=1 ;;
    --seconds) SECONDS_EACH="$2"; shift ;;
    --warmup) WARMUP="$2"; shift ;;
    --rules) RULES=1 ;;
    --face) FACE="$2"; shift ;;
    --zorvane-only) ONLY=1 ;;
    --minute) MINUTE=1 ;;
    --places) PLACES="$2"; shift ;;
  esac
  shift
done

work="$(mktemp -d)"
cleanup() { kill "${WM:-}" "${XVFB:-}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
XVFB=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -c 8 "$work/display" | tr -dc 0-9)"
openbox --sm-disable >/dev/null 2>&1 &
WM=$!
sleep 1

# zorvane runs from a folder of its own, with a full 450-entry zone table.
mkdir -p "$work/zorvane"
cp "$BUILD/zorvane" "$work/zorvane/"
python3 - "$work/zorvane/zorvane.INI" "$RULES" "$FACE" "$PLACES" <<'PY'
import sys
rows = "".join(f"{i}=+05 50 Zone number {i}\r\n" for i in range(450))
rules = "[TimeZoneRules]\r\n" + "".join(f"{i}=Asia/Kolkata\r\n" for i in range(450)) if sys.argv[2] == "1" else ""
face = "[Face]\r\n" + "".join(line + "\r\n" for line in sys.argv[3].split(";")) if sys.argv[3] else ""
entries = [i for i in range(450) if i != 7][:int(sys.argv[4])]  # 7 is the clock's own
places = ("[MorePlaces]\r\nTotal=%d\r\n" % len(entries) + "".join(f"{k}={e}\r\n" for k, e in enumerate(entries))
          if entries else "")
open(sys.argv[1], "w", newline="").write(
    "[Settings]\r\nTop=20\r\nLeft=20\r\n[Timezone]\r\nArea=7\r\n[TimeZoneTable]\r\nTotal=450\r\n" + rows + rules + face
    + places)
PY

probe="$BUILD/bench/zorvane_probe"
run() { # name, then the command
  local name="$1"; shift
  for i in 1 2 3 4 5; do "$probe" --startup-only --cwd "$work/zorvane" -- "$@"; done > "$work/$name.start"
  for i in 1 2; do
    "$probe" --seconds "$SECONDS_EACH" --warmup "$WARMUP" --cwd "$work/zorvane" --server-pid "$XVFB" -- "$@"
  done > "$work/$name.run"
}
run zorvane "$work/zorvane/zorvane"
if [ "$ONLY" = 0 ]; then
  run xclock xclock -digital -update 1
  run empty "$BUILD/bench/bench_empty_window"
fi

# A second's own work, counted rather than timed: callgrind counts the
# instructions a program runs in user space and the pages of code they run
# in, the same from run to run whatever else the machine does. It counts
# 40 s after the warm-up, from the 5th to the 45th second of a minute, so
# that no new minute falls in it; a face without seconds does its work at
# the minute, so it is counted over one whole minute.
COUNT_FROM=5; COUNT_S=40
case ";$FACE;" in *";Seconds=0;"*) MINUTE=1 ;; esac
if [ "$MINUTE" = 1 ]; then COUNT_FROM=30; COUNT_S=60; fi
count() { # name, then the command
  local name="$1"; shift
  (cd "$work/zorvane" && exec valgrind --tool=callgrind --dump-instr=yes \
    --callgrind-out-file="$work/$name.cg" "$@" >/dev/null 2>&1) &
  local pid=$!
  sleep "$((WARMUP + 10))" # valgrind's start is slow: the warm-up counts from the first paint
  while [ "$((10#$(date +%S)))" -ne "$COUNT_FROM" ]; do sleep 0.2; done
  callgrind_control -z "$pid" >/dev/null 2>&1
  sleep "$COUNT_S"
  callgrind_control -d "$pid" >/dev/null 2>&1
  callgrind_control -k "$pid" >/dev/null 2>&1 || true
  wait "$pid" 2>/dev/null || true
  python3 "$(dirname "$0")/code_pages.py" "$(ls -S "$work/$name".cg.* | head -n 1)" "$COUNT_S" > "$work/$name.pages"
}
for name in zorvane xclock empty; do echo '{"instructions_per_s": NaN, "code_pages": NaN}' > "$work/$name.pages"; done
if [ "$LONG" = 0 ]; then
  count zorvane "$work/zorvane/zorvane"
  if [ "$ONLY" = 0 ]; then
    count xclock xclock -digital -update 1
    count empty "$BUILD/bench/bench_empty_window"
  fi
fi
if [ "$ONLY" = 1 ]; then
  cat "$work/zorvane.start" "$work/zorvane.run" "$work/zorvane.pages"
  exit 0
fi

# The table on the terminal (or JSON); a full run also writes it, with the
# method, to bench/README.md.
report=(--work "$work" --seconds "$SECONDS_EACH" --warmup "$WARMUP" --started "$STARTED")
if [ "$JSON" = 1 ]; then report+=(--json); fi
if [ "$LONG" = 1 ]; then report+=(--long); fi
if [ "$JSON" = 0 ] && [ "$LONG" = 0 ] && [ "$RULES" = 0 ] && [ -z "$FACE" ] && [ "$PLACES" = 0 ]; then report+=(--readme "$(dirname "$0")/README.md"); fi
python3 "$(dirname "$0")/report.py" "${report[@]}"
