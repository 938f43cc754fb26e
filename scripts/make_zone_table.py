#!/usr/bin/env python3
"""Writes Zorvane's starter zone table from the system's time-zone database.

One entry for every UTC offset that some place uses at some time of the
given year (standard and summer time alike), more for well-known places, a
clear name for each. The program's offsets are fixed, so where a place
changes its clocks it gets two entries whose names say which half of the
year each is. Entries are "+hh hh name" (hours, then hundredths of an hour),
sorted by offset, at most 450.

    scripts/make_zone_table.py [--year YYYY] [OUTPUT]   (default data/zorvane.INI)
"""
import argparse
import datetime
import os
import sys
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"
MAX_ENTRIES = 450  # the zone list's rows
ONE_HOUR = datetime.timedelta(hours=1)

# Well-known places: the zone that keeps their time and the name shown.
PLACES = {
    "Pacific/Pago_Pago": "American Samoa",
    "Pacific/Niue": "Niue",
    "Pacific/Honolulu": "Hawaii",
    "Pacific/Tahiti": "Tahiti",
    "Pacific/Marquesas": "Marquesas Islands",
    "America/Anchorage": "Alaska",
    "America/Los_Angeles": "US & Canada Pacific",
    "America/Phoenix": "Arizona",
    "America/Denver": "US & Canada Mountain",
    "America/Chicago": "US & Canada Central",
    "America/Regina": "Saskatchewan",
    "America/Mexico_City": "Mexico City",
    "America/New_York": "US & Canada Eastern",
    "America/Havana": "Cuba",
    "America/Bogota": "Colombia",
    "America/Lima": "Peru",
    "America/Halifax": "Atlantic Canada",
    "America/Caracas": "Venezuela",
    "America/Puerto_Rico": "Puerto Rico",
    "America/Santiago": "Chile",
    "America/St_Johns": "Newfoundland",
    "America/Sao_Paulo": "Brasilia, Sao Paulo",
    "America/Argentina/Buenos_Aires": "Argentina",
    "America/Noronha": "Fernando de Noronha",
    "America/Nuuk": "Greenland (Nuuk)",
    "Atlantic/South_Georgia": "South Georgia",
    "Atlantic/Azores": "Azores",
    "Atlantic/Cape_Verde": "Cape Verde",
    "Europe/London": "London, Dublin, Lisbon",
    "Africa/Abidjan": "Accra, Dakar, Abidjan",
    "Africa/Casablanca": "Morocco",
    "Europe/Paris": "Central Europe",
    "Africa/Lagos": "Lagos, Kinshasa",
    "Europe/Athens": "Eastern Europe",
    "Europe/Kyiv": "Kyiv",
    "Africa/Cairo": "Egypt",
    "Africa/Johannesburg": "South Africa",
    "Africa/Maputo": "Harare, Maputo",
    "Asia/Jerusalem": "Israel",
    "Europe/Istanbul": "Turkey",
    "Europe/Moscow": "Moscow",
    "Europe/Minsk": "Minsk",
    "Asia/Riyadh": "Riyadh, Kuwait",
    "Africa/Nairobi": "Nairobi, Addis Ababa",
    "Asia/Tehran": "Iran",
    "Asia/Dubai": "Dubai, Muscat",
    "Europe/Samara": "Samara",
    "Asia/Kabul": "Afghanistan",
    "Asia/Karachi": "Pakistan",
    "Asia/Tashkent": "Tashkent",
    "Asia/Yekaterinburg": "Yekaterinburg",
    "Asia/Almaty": "Kazakhstan",
    "Asia/Kolkata": "India",
    "Asia/Colombo": "Sri Lanka",
    "Asia/Kathmandu": "Nepal",
    "Asia/Dhaka": "Bangladesh",
    "Asia/Yangon": "Myanmar",
    "Asia/Bangkok": "Bangkok, Hanoi",
    "Asia/Jakarta": "Jakarta",
    "Asia/Novosibirsk": "Novosibirsk",
    "Asia/Shanghai": "China",
    "Asia/Hong_Kong": "Hong Kong",
    "Asia/Singapore": "Singapore, Kuala Lumpur",
    "Asia/Manila": "Philippines",
    "Asia/Taipei": "Taiwan",
    "Australia/Perth": "Western Australia",
    "Australia/Eucla": "Eucla",
    "Asia/Tokyo": "Japan",
    "Asia/Seoul": "Korea",
    "Australia/Darwin": "Northern Territory (Darwin)",
    "Australia/Adelaide": "South Australia (Adelaide)",
    "Australia/Brisbane": "Queensland (Brisbane)",
    "Australia/Sydney": "Sydney, Melbourne",
    "Pacific/Guam": "Guam",
    "Pacific/Port_Moresby": "Papua New Guinea",
    "Asia/Vladivostok": "Vladivostok",
    "Australia/Lord_Howe": "Lord Howe Island",
    "Asia/Magadan": "Magadan",
    "Pacific/Noumea": "New Caledonia",
    "Pacific/Auckland": "New Zealand",
    "Pacific/Fiji": "Fiji",
    "Asia/Kamchatka": "Kamchatka",
    "Pacific/Chatham": "Chatham Islands",
    "Pacific/Tongatapu": "Tonga",
    "Pacific/Apia": "Samoa",
    "Pacific/Kiritimati": "Kiritimati (Line Islands)",
}

# Where the two halves of a place's year are not winter and summer.
HALVES = {
    ("Africa/Casablanca", 0): "Morocco, Ramadan",
    ("Africa/Casablanca", 60): "Morocco",
}

# Entries that are no place's.
EXTRA = [(0, "UTC")]


def zones():
    """The zones of zone1970.tab, in its order."""
    with open(os.path.join(ZONEINFO, "zone1970.tab"), encoding="utf-8") as tab:
        for line in tab:
            if line.strip() and not line.startswith("#"):
                yield line.rstrip("\n").split("\t")[2]


def offsets_in(zone, year):
    """The UTC offsets, in minutes, that zone keeps at some hour of year."""
    tz = zoneinfo.ZoneInfo(zone)
    t = datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc)
    end = datetime.datetime(year + 1, 1, 1, tzinfo=datetime.timezone.utc)
    found = set()
    while t < end:
        found.add(int(tz.utcoffset(t).total_seconds()) // 60)
        t += ONE_HOUR
    return sorted(found)


def city_of(zone):
    return zone.rsplit("/", 1)[-1].replace("_", " ")


def named(zone, label, offsets):
    """(minutes, name) for each offset the zone keeps."""
    if len(offsets) == 1:
        return [(offsets[0], label)]
    halves = ["winter", "summer"] if len(offsets) == 2 else [f"UTC{m:+}m" for m in offsets]
    return [(m, HALVES.get((zone, m), f"{label}, {half}")) for m, half in zip(offsets, halves)]


def entry_text(minutes, name):
    if minutes % 15:
        sys.exit(f"{name}: an offset of {minutes} minutes is no whole quarter hour")
    if -60 < minutes < 0:
        sys.exit(f"{name}: an offset between -1 h and 0 cannot be written (-00 loses its sign)")
    sign = "-" if minutes < 0 else "+"
    hours, rest = divmod(abs(minutes), 60)
    return f"{sign}{hours:02d} {rest * 100 // 60:02d} {name}"


def table(year):
    by_zone = {zone: offsets_in(zone, year) for zone in zones()}
    entries = list(EXTRA)
    for zone, label in PLACES.items():
        if zone not in by_zone:
            sys.exit(f"{zone} is no longer in zone1970.tab: choose another zone for {label}")
        entries += named(zone, label, by_zone[zone])
    # Every offset in use gets an entry, named after a place that keeps it.
    covered = {m for m, _ in entries}
    for zone, offsets in by_zone.items():
        for m, name in named(zone, city_of(zone), offsets):
            if m not in covered:
                entries.append((m, name))
                covered.add(m)
    names = [name for _, name in entries]
    doubles = {n for n in names if names.count(n) > 1}
    if doubles:
        sys.exit(f"names used twice: {sorted(doubles)}")
    if len(entries) > MAX_ENTRIES:
        sys.exit(f"{len(entries)} entries: the list holds {MAX_ENTRIES}")
    return sorted(entries)


def tzdata_version():
    try:
        with open(os.path.join(ZONEINFO, "tzdata.zi"), encoding="utf-8") as zi:
            first = zi.readline().split()
            return first[-1] if first[:2] == ["#", "version"] else "unknown"
    except OSError:
        return "unknown"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "data", "zorvane.INI"))
    parser.add_argument("--year", type=int, default=datetime.date.today().year)
    args = parser.parse_args()
    entries = table(args.year)
    lines = [
        "; Zorvane's starter zone table: every UTC offset in use somewhere in "
        f"{args.year}, standard and summer time.",
        f"; Made by scripts/make_zone_table.py from the time-zone database {tzdata_version()}.",
        "; Offsets are fixed: where a place changes its clocks, its name says which half of the year.",
        "; Entries: sign and hours, blank, hundredths of an hour, blank, name (+05 50 India is UTC+5:30).",
        "[TimeZoneTable]",
        f"Total={len(entries)}",
    ] + [f"{i}={entry_text(m, name)}" for i, (m, name) in enumerate(entries)]
    with open(args.output, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print(f"{args.output}: {len(entries)} entries, {len({m for m, _ in entries})} offsets")


if __name__ == "__main__":
    main()
