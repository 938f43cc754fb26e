#!/usr/bin/env python3
"""Writes the table of IANA zone ids and the Windows zones that keep their
time, as C++ initialisers, from CLDR's windowsZones.xml (and CLDR's list of
each zone's other names, so that America/Nuuk finds the zone CLDR lists as
America/Godthab).

Every mapZone row counts: the territory-neutral ("001") row names a Windows
zone's main place, the territory rows the other places that keep its time,
several ids to a row. An id that two rows give different Windows zones is an
error, as is a Windows zone with no territory-neutral row.

    scripts/make_windows_zones.py WINDOWS_ZONES_XML BCP47_TIMEZONE_XML OUTPUT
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


def c_string(text):
    # Zone ids and Windows zone names are plain ASCII without quotes.
    if not text.isascii() or '"' in text or "\\" in text:
        sys.exit(f"unexpected characters in {text!r}")
    return f'"{text}"'


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    zones = with_other_names(windows_zones(sys.argv[1]), sys.argv[2])
    lines = [f"// Made by scripts/make_windows_zones.py from {sys.argv[1]}; do not edit.\n"]
    # Sorted by byte, for a binary search.
    for zone_id in sorted(zones, key=lambda z: z.encode()):
        lines.append(f"{{{c_string(zone_id)}, {c_string(zones[zone_id])}}},\n")
    with open(sys.argv[3], "w", encoding="ascii") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()
