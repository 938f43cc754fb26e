#!/usr/bin/env python3
"""Writes the table of IANA zone ids and the Windows zones that keep their
time, as C++ initialisers, from CLDR's windowsZones.xml, with the other
names CLDR lists for each zone (America/Nuuk for America/Godthab) and the
tz database's links (Europe/Kyiv for Europe/Kiev, a name newer than this
CLDR), so that every name the tz database has finds its zone.

Every mapZone row counts: the territory-neutral ("001") row names a Windows
zone's main place, the territory rows the other places that keep its time,
several ids to a row. An id that two rows give different Windows zones is an
error, as is a Windows zone with no territory-neutral row. A name that CLDR
maps is never given another zone through a link.

    scripts/make_windows_zones.py WINDOWS_ZONES_XML BCP47_TIMEZONE_XML TZDATA_ZI OUTPUT
"""
import sys
import xml.etree.ElementTree as ElementTree


def windows_zones(path):
    """{IANA id: Windows zone} from every mapZone row."""
    zones = {}
    neutral = set()
    named = set()
    for row in ElementTree.parse(path).getroot().iter("mapZone"):
        windows = row.get("other")
        named.add(windows)
        if row.get("territory") == "001":
            neutral.add(windows)
        for zone_id in row.get("type").split():
            if zones.setdefault(zone_id, windows) != windows:
                sys.exit(f"{path}: {zone_id} is given both {zones[zone_id]} and {windows}")
    if named - neutral:
        sys.exit(f"{path}: no territory-neutral row for {', '.join(sorted(named - neutral))}")
    return zones


def with_other_names(zones, path):
    """Adds every other name CLDR knows for a listed id."""
    added = dict(zones)
    for entry in ElementTree.parse(path).getroot().iter("type"):
        names = (entry.get("alias") or "").split()
        windows = {zones[n] for n in names if n in zones}
        if len(windows) > 1:
            sys.exit(f"{path}: the names {' '.join(names)} are given {', '.join(sorted(windows))}")
        if windows:
            for name in names:
                added.setdefault(name, next(iter(windows)))
    return added


def with_links(zones, path):
    """Adds the names the tz database links to a mapped zone, and the zone a
    mapped link names. "L TARGET LINK" lines in tzdata.zi."""
    links = []
    with open(path, encoding="utf-8") as zi:
        for line in zi:
            fields = line.split()
            if len(fields) == 3 and fields[0] == "L":
                links.append((fields[1], fields[2]))
    added = dict(zones)
    # A target unmapped takes the zone of its mapped links, where they agree.
    found = {}
    for target, link in links:
        if target not in zones and link in zones:
            found.setdefault(target, set()).add(zones[link])
    for target, windows in found.items():
        if len(windows) == 1:
            added[target] = next(iter(windows))
    for target, link in links:
        if link not in added and target in added:
            added[link] = added[target]
    return added


def c_string(text):
    # Zone ids and Windows zone names are plain ASCII without quotes.
    if not text.isascii() or '"' in text or "\\" in text:
        sys.exit(f"unexpected characters in {text!r}")
    return f'"{text}"'


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    zones = with_links(with_other_names(windows_zones(sys.argv[1]), sys.argv[2]), sys.argv[3])
    lines = [f"// Made by scripts/make_windows_zones.py from {sys.argv[1]}; do not edit.\n"]
    # Sorted by byte, for a binary search.
    for zone_id in sorted(zones, key=lambda z: z.encode()):
        lines.append(f"{{{c_string(zone_id)}, {c_string(zones[zone_id])}}},\n")
    with open(sys.argv[4], "w", encoding="ascii") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()
