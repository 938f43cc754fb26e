#!/usr/bin/env python3
"""Checks the shipped starter zone table against this machine's time-zone
database: entry 0 is UTC and the others are sorted by offset, every entry
has a rule this database knows, its fixed offset is that rule's standard
offset, every UTC offset some place keeps at some hour of this year is the
offset of some entry's rule then, and every entry is one the program reads
cleanly.

    check_zone_table.py TABLE
"""
import collections
import datetime
import re
import sys
import zoneinfo

MAX_ENTRIES = 450
ENTRY = re.compile(r"^([+-])(\d\d) (00|25|50|75) (\S.*\S|\S)$")
ONE_HOUR = datetime.timedelta(hours=1)
FIRST = ("+00 00 UTC", "Etc/UTC")  # (entry, rule) of entry 0, which a first start shows (Area 0)


def hours_of(year):
    start = datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc)
    count = (datetime.datetime(year + 1, 1, 1, tzinfo=datetime.timezone.utc) - start) // ONE_HOUR
    return [start + h * ONE_HOUR for h in range(count)]


def minutes(delta):
    return int(delta.total_seconds()) // 60


def offsets_in_use(year):
    """Minutes east of UTC, from every zone of zone1970.tab, sampled hourly."""
    used = {}
    with open("/usr/share/zoneinfo/zone1970.tab", encoding="utf-8") as tab:
        zones = [l.split("\t")[2].strip() for l in tab if l.strip() and not l.startswith("#")]
    for zone in zones:
        tz = zoneinfo.ZoneInfo(zone)
        for t in hours_of(year):
            used.setdefault(minutes(tz.utcoffset(t)), zone)
    return used


def read_section(lines, name):
    """The keys and values of one section, failing on a key given twice."""
    if f"[{name}]" not in lines:
        fail(f"no section [{name}]")
    section = lines.index(f"[{name}]")
    values = {}
    for line in lines[section + 1:]:
        if line.startswith("["):
            break
        if line.startswith(";") or not line.strip():
            continue
        key, _, value = line.partition("=")
        if key in values:
            fail(f"[{name}]: key {key} twice")
        values[key] = value
    return values


def read_table(path):
    """(entry, rule) in key order, failing on anything the program would misread."""
    data = open(path, "rb").read()
    lines = data.decode("cp1252").splitlines()  # names are ASCII or Windows-1252
    values = read_section(lines, "TimeZoneTable")
    total = int(values.pop("Total"))
    keys = [str(i) for i in range(total)]
    if sorted(values, key=int) != keys:
        fail(f"keys are not 0 to {total - 1}")
    rules = read_section(lines, "TimeZoneRules")
    if sorted(rules, key=int) != keys:
        fail(f"[TimeZoneRules] does not give a rule for each of the entries 0 to {total - 1}")
    return [(values[k], rules[k]) for k in keys]


def minutes_of(entry):
    m = ENTRY.match(entry)
    if not m:
        fail(f"not a clean entry: {entry!r}")
    sign, hours, hundredths, _ = m.groups()
    if sign == "-" and hours == "00":
        fail(f"-00 loses its sign: {entry!r}")
    total = int(hours) * 60 + int(hundredths) * 60 // 100
    return -total if sign == "-" else total


def zone_of(rule):
    if not re.fullmatch(r"[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*", rule) or len(rule) > 32:
        fail(f"not a zone name the program accepts: {rule!r}")
    try:
        return zoneinfo.ZoneInfo(rule)
    except (zoneinfo.ZoneInfoNotFoundError, ValueError):
        fail(f"rule {rule!r} is not in this machine's time-zone database")


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    entries = read_table(sys.argv[1])
    if not 0 < len(entries) <= MAX_ENTRIES:
        fail(f"{len(entries)} entries")
    offsets = [minutes_of(e) for e, _ in entries]
    if entries[0] != FIRST:
        fail(f"entry 0 is {entries[0]!r}, not {FIRST!r}: a first start shows entry 0")
    if offsets[1:] != sorted(offsets[1:]):
        fail("the entries after the first are not sorted by offset")
    names = [e[7:] for e, _ in entries]
    if len(set(names)) != len(names):
        fail(f"names used twice: {sorted({n for n in names if names.count(n) > 1})}")
    halves = [n for n in names if re.search(r", (winter|summer)$", n)]
    if halves:
        fail(f"names of a half of the year, where the rule follows the whole year: {halves}")
    year = datetime.date.today().year
    hours = hours_of(year)
    reached = set()
    for (entry, rule), fixed in zip(entries, offsets):
        tz = zone_of(rule)
        standard = collections.Counter(minutes(tz.utcoffset(t) - tz.dst(t)) for t in hours).most_common(1)[0][0]
        if fixed != standard:
            fail(f"{entry!r}: the fixed offset is not {rule}'s standard offset, UTC{standard / 60:+g}")
        reached |= {minutes(tz.utcoffset(t)) for t in hours}
    missing = {m: zone for m, zone in offsets_in_use(year).items() if m not in reached}
    if missing:
        fail("offsets in use in %d that no entry's rule reaches (run scripts/make_zone_table.py): %s" % (
            year, ", ".join(f"UTC{m / 60:+g} ({zone})" for m, zone in sorted(missing.items()))))
    print(f"{len(entries)} entries, each with its rule, reach every offset in use in {year}")


if __name__ == "__main__":
    main()
