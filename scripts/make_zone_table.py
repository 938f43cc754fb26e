#!/usr/bin/env python3
"""Writes Zorvane's starter zone table from the system's time-zone database.

One entry per place, each with its time-zone rule, so that the clock follows
the place's changes of the clocks: the well-known places, and more places
until every UTC offset that some place uses at some time of the given year
(standard and summer time alike) is the offset of some entry's rule then. An
entry is "+hh hh name" (hours, then hundredths of an hour) with the place's
standard offset, which a program reading only the table sees; its rule is
the same key in [TimeZoneRules]. Entry 0 is UTC, which a first start shows
(its Area is 0); the others follow sorted by offset, at most 450 in all.

    scripts/make_zone_table.py [--year YYYY] [OUTPUT]   (default data/zorvane.INI)
"""
import argparse
import collections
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

# Entry 0, no place's: (zone, name).
FIRST = ("Etc/UTC", "UTC")


def zones():
    """The zones of zone1970.tab, in its order."""
    with open(os.path.join(ZONEINFO, "zone1970.tab"), encoding="utf-8") as tab:
        for line in tab:
            if line.strip() and not line.startswith("#"):
                yield line.rstrip("\n").split("\t")[2]


def hours_of(year):
    t = datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc)
    end = datetime.datetime(year + 1, 1, 1, tzinfo=datetime.timezone.utc)
    while t < end:
        yield t
        t += ONE_HOUR


def offsets_in(zone, year):
    """The UTC offsets, in minutes, that zone keeps at some hour of year."""
    tz = zoneinfo.ZoneInfo(zone)
    return sorted({int(tz.utcoffset(t).total_seconds()) // 60 for t in hours_of(year)})


def standard_offset(zone, year):
    """The zone's standard offset in minutes: its offset less daylight time,
    as kept at most hours of year."""
    tz = zoneinfo.ZoneInfo(zone)
    kept = collections.Counter(int((tz.utcoffset(t) - tz.dst(t)).total_seconds()) // 60 for t in hours_of(year))
    return kept.most_common(1)[0][0]


def city_of(zone):
    return zone.rsplit("/", 1)[-1].replace("_", " ")


def entry_text(minutes, name):
    if minutes % 15:
        sys.exit(f"{name}: an offset of {minutes} minutes is no whole quarter hour")
    if -60 < minutes < 0:
        sys.exit(f"{name}: an offset between -1 h and 0 cannot be written (-00 loses its sign)")
    sign = "-" if minutes < 0 else "+"
    hours, rest = divmod(abs(minutes), 60)
    return f"{sign}{hours:02d} {rest * 100 // 60:02d} {name}"


def table(year):
    """(standard minutes, name, zone) for each entry: UTC, then the rest sorted."""
    by_zone = {zone: offsets_in(zone, year) for zone in zones()}
    chosen = [FIRST]
    for zone, label in PLACES.items():
        if zone not in by_zone:
            sys.exit(f"{zone} is no longer in zone1970.tab: choose another zone for {label}")
        chosen.append((zone, label))
    # Every offset in use is reached by some entry's rule, named after a
    # place that keeps it.
    covered = {m for zone, _ in chosen for m in offsets_in(zone, year)}
    for zone, offsets in by_zone.items():
        if not set(offsets) <= covered:
            chosen.append((zone, city_of(zone)))
            covered |= set(offsets)
    names = [name for _, name in chosen]
    doubles = {n for n in names if names.count(n) > 1}
    if doubles:
        sys.exit(f"names used twice: {sorted(doubles)}")
    if len(chosen) > MAX_ENTRIES:
        sys.exit(f"{len(chosen)} entries: the list holds {MAX_ENTRIES}")
    first, *rest = ((standard_offset(zone, year), name, zone) for zone, name in chosen)
    return [first] + sorted(rest)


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
        "; Zorvane's starter zone table: one entry per place, and every UTC offset in use somewhere in "
        f"{args.year} is some entry's.",
        f"; Made by scripts/make_zone_table.py from the time-zone database {tzdata_version()}.",
        "; Entries: sign and hours, blank, hundredths of an hour, blank, name (+05 50 India is UTC+5:30),",
        "; with the place's standard offset. [TimeZoneRules] names each entry's rule in the system's",
        "; time-zone database, which gives the offset in force, summer time included. Entry 0 is UTC,",
        "; the zone a first start shows; the others are sorted by offset.",
        "[TimeZoneTable]",
        f"Total={len(entries)}",
    ] + [f"{i}={entry_text(m, name)}" for i, (m, name, _) in enumerate(entries)]
    lines += ["[TimeZoneRules]"] + [f"{i}={zone}" for i, (_, _, zone) in enumerate(entries)]
    with open(args.output, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print(f"{args.output}: {len(entries)} entries, {len({m for m, _, _ in entries})} standard offsets")


if __name__ == "__main__":
    main()
