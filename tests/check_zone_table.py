#!/usr/bin/env python3
"""Checks the shipped starter zone table against this machine's time-zone
database: every UTC offset some place keeps at some hour of this year has an
entry, and every entry is one the program reads cleanly.

    check_zone_table.py TABLE
"""
import datetime
import re
import sys
import zoneinfo

MAX_ENTRIES = 450
ENTRY = re.compile(r"^([+-])(\d\d) (00|25|50|75) (\S.*\S|\S)$")


def offsets_in_use(year):
    """Minutes east of UTC, from every zone of zone1970.tab, sampled hourly."""
    used = {}
    with open("/usr/share/zoneinfo/zone1970.tab", encoding="utf-8") as tab:
        zones = [l.split("\t")[2].strip() for l in tab if l.strip() and not l.startswith("#")]
    start = datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc)
    hours = (datetime.datetime(year + 1, 1, 1, tzinfo=datetime.timezone.utc) - start) // datetime.timedelta(hours=1)
    for zone in zones:
        tz = zoneinfo.ZoneInfo(zone)
        for h in range(hours):
            m = int(tz.utcoffset(start + datetime.timedelta(hours=h)).total_seconds()) // 60
            used.setdefault(m, zone)
    return used


def read_table(path):
    """The entries in key order, failing on anything the program would misread."""
    data = open(path, "rb").read()
    text = data.decode("cp1252")  # names are ASCII or Windows-1252
    lines = text.splitlines()
    section = lines.index("[TimeZoneTable]")
    values = {}
    for line in lines[section + 1:]:
        if line.startswith("["):
            break
        key, _, value = line.partition("=")
        if key in values:
            fail(f"key {key} twice")
        values[key] = value
    total = int(values.pop("Total"))
    if sorted(values, key=int) != [str(i) for i in range(total)]:
        fail(f"keys are not 0 to {total - 1}")
    return [values[str(i)] for i in range(total)]


def minutes_of(entry):
    m = ENTRY.match(entry)
    if not m:
        fail(f"not a clean entry: {entry!r}")
    sign, hours, hundredths, _ = m.groups()
    if sign == "-" and hours == "00":
        fail(f"-00 loses its sign: {entry!r}")
    minutes = int(hours) * 60 + int(hundredths) * 60 // 100
    return -minutes if sign == "-" else minutes


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    entries = read_table(sys.argv[1])
    if not 0 < len(entries) <= MAX_ENTRIES:
        fail(f"{len(entries)} entries")
    offsets = [minutes_of(e) for e in entries]
    if offsets != sorted(offsets):
        fail("not sorted by offset")
    names = [e[7:] for e in entries]
    if len(set(names)) != len(names):
        fail(f"names used twice: {sorted({n for n in names if names.count(n) > 1})}")
    year = datetime.date.today().year
    missing = {m: zone for m, zone in offsets_in_use(year).items() if m not in offsets}
    if missing:
        fail("offsets in use in %d without an entry (run scripts/make_zone_table.py): %s" % (
            year, ", ".join(f"UTC{m / 60:+g} ({zone})" for m, zone in sorted(missing.items()))))
    print(f"{len(entries)} entries cover every offset in use in {year}")


if __name__ == "__main__":
    main()
