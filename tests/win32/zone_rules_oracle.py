#!/usr/bin/env python3
"""The tz database's answers for the Windows zone test, worked out here on
Linux from the system's zoneinfo (Python's zoneinfo, which shares no code
with the program), then handed to the Windows test under Wine.

    zone_rules_oracle.py EMULATOR TEST_EXE STARTER_TABLE [gtest arguments]

Each case is a zone, a UTC instant, the offset in force then (minutes east),
the local hour and minute, and the next change of the clocks after it: the
minute before, the last second before, the first second after and the minute
after every change of the year, around New Year, and instants decades ahead.
The file's lines:
"id instant offset hh:mm next", next "-" where none comes before the end of
the year after the instant's.

The starter table's rules go to the test too, one id a line, for it to
check that Windows finds a zone for each.
"""
import datetime
import os
import subprocess
import sys
import tempfile
import zoneinfo

ZONES = [
    "Europe/Berlin", "America/New_York",
    "Australia/Sydney", "America/Santiago",  # southern years
    "Australia/Lord_Howe",                   # a half-hour change
    "America/Nuuk",                          # a change named at a negative hour
    "Europe/Dublin",                         # daylight time in winter
    "Asia/Kathmandu",                        # +5:45, no change
    "Asia/Gaza", "Africa/Casablanca",        # moving rules
]
YEAR = 2026
AROUND_CHANGE_S = [-60, -1, 0, 60]
# New Year's Eve, when the local year of zones east of UTC has turned and
# of those west has not: each year's rules are the year's own.
NEW_YEAR_S = [-12 * 3600, -1, 0, 12 * 3600]
AHEAD = [(2046, 1), (2046, 7), (2076, 1), (2076, 7)]  # (year, month): the 15th at noon UTC
DAY_S = 86400  # these zones change their clocks at most once a day


def offset_minutes(zone, t):
    local = datetime.datetime.fromtimestamp(t, zone)
    return int(local.utcoffset().total_seconds()) // 60, local


def first_change_after(zone, t, end):
    """The first second after t, before end, whose offset differs from t's."""
    now = offset_minutes(zone, t)[0]
    step = t
    while step < end:
        nxt = min(step + DAY_S, end)
        if offset_minutes(zone, nxt)[0] != now:
            lo, hi = step, nxt  # offset(lo) is t's, offset(hi) is not
            while hi - lo > 1:
                mid = (lo + hi) // 2
                lo, hi = (mid, hi) if offset_minutes(zone, mid)[0] == now else (lo, mid)
            return hi
        step = nxt
    return None


def year_start(year):
    return int(datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc).timestamp())


def instants(zone):
    changes = []
    t, end = year_start(YEAR), year_start(YEAR + 1)
    while (change := first_change_after(zone, t, end)) is not None:
        changes.append(change)
        t = change
    out = [c + d for c in changes for d in AROUND_CHANGE_S] or [year_start(YEAR) + 180 * DAY_S]
    out += [year_start(YEAR + 1) + d for d in NEW_YEAR_S]
    return out + [int(datetime.datetime(y, m, 15, 12, tzinfo=datetime.timezone.utc).timestamp()) for y, m in AHEAD]


def case_lines():
    lines = []
    for zone_id in ZONES:
        zone = zoneinfo.ZoneInfo(zone_id)
        for t in instants(zone):
            offset, local = offset_minutes(zone, t)
            utc_year = datetime.datetime.fromtimestamp(t, datetime.timezone.utc).year
            nxt = first_change_after(zone, t, year_start(utc_year + 2))
            lines.append(f"{zone_id} {t} {offset} {local:%H:%M} {'-' if nxt is None else nxt}\n")
    return lines


def starter_rules(path):
    """The values of the table's [TimeZoneRules] section."""
    ids, section = [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                section = line[1:line.find("]")].strip().lower()
            elif section == "timezonerules" and "=" in line and not line.startswith(";"):
                ids.append(line.split("=", 1)[1].strip() + "\n")
    return ids


def windows_path(path):
    return "Z:" + path.replace("/", "\\")  # Wine's drive Z: is the Unix root


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    emulator, exe, starter = sys.argv[1:4]
    with tempfile.TemporaryDirectory(prefix="zorvane-zones-") as folder:
        cases, rules = os.path.join(folder, "cases.txt"), os.path.join(folder, "starter_rules.txt")
        with open(cases, "w", encoding="ascii") as f:
            f.writelines(case_lines())
        with open(rules, "w", encoding="utf-8") as f:
            f.writelines(starter_rules(starter))
        env = dict(os.environ, ZORVANE_ZONE_CASES=windows_path(cases), ZORVANE_STARTER_RULES=windows_path(rules))
        sys.exit(subprocess.run([emulator, exe, *sys.argv[4:]], env=env).returncode)


if __name__ == "__main__":
    main()
