#!/usr/bin/env python3
"""Reads a callgrind profile made with --dump-instr=yes and prints, as JSON,
the instructions it counted and the distinct 4 KiB pages of code they ran
in, with the pages of each library. Over a stretch of seconds in which every
second does the same work, the pages are those one second runs in.

    code_pages.py PROFILE SECONDS
"""
import collections
import json
import sys


def addresses(path):
    """(object, instruction address) of every cost line of a function's
    own; the lines for calls are left out, as their cost is spent elsewhere."""
    names, obj, address, call = {}, "?", 0, False
    for line in open(path, errors="replace"):
        line = line.rstrip("\n")
        if not line:
            continue
        key, _, rest = line.partition("=")
        if key in ("ob", "cob") and rest.startswith("("):
            ident, _, name = rest.partition(")")
            if name.strip():
                names[ident] = name.strip()
            if key == "ob":
                obj = names.get(ident, rest)
            continue
        if key == "calls":
            call = True
            continue
        if line[0] not in "0123456789+-*":
            continue
        fields = line.split()
        position = fields[0]
        if position.startswith("0x"):
            address = int(position, 16)
        elif position[0] in "+-":
            step = int(position[1:], 0)
            address += step if position[0] == "+" else -step
        if call:  # the inclusive cost of a call, already counted in the callee
            call = False
            continue
        yield obj, address


def main():
    path, seconds = sys.argv[1], float(sys.argv[2])
    pages = collections.defaultdict(set)
    for obj, address in addresses(path):
        pages[obj].add(address >> 12)
    instructions = next(int(l.split()[1]) for l in open(path) if l.startswith(("summary:", "totals:")))
    by_library = {obj.rsplit("/", 1)[-1]: len(p) for obj, p in sorted(pages.items(), key=lambda i: -len(i[1]))}
    print(json.dumps({"instructions_per_s": instructions / seconds,
                      "code_pages": sum(by_library.values()), "by_library": by_library}))


main()
