#!/usr/bin/env python3
"""Fails when a project include does not name its file from the source root.

Every quoted include must be a path from the root ("core/clock.h") that
exists, or a file the build makes under generated/, or a moc file; a bare
name could pick another folder's header of the same name.
"""
import pathlib, re, sys

root = pathlib.Path(sys.argv[1])
SOURCE_FOLDERS = ("app", "bench", "core", "fuzz", "platform", "settings", "tests", "ui", "win32", "window", "zones")
GENERATED = {"generated/zorvane_version.h", "generated/windows_zone_table.inc", "generated/place_tables.inc"}
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

faults = []
for folder in SOURCE_FOLDERS:
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inc") and not path.name.endswith(".rc.in"):
            continue
        for name in include.findall(path.read_text(encoding="utf-8")):
            if name.endswith(".moc") or name in GENERATED or (root / name).is_file():
                continue
            faults.append(f"{path.relative_to(root)}: \"{name}\" is not a path from the source root")
print("\n".join(faults) if faults else "every include names its folder from the root")
sys.exit(1 if faults else 0)
