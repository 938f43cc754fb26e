#!/usr/bin/env python3
"""What a screen reader finds in a running program, through AT-SPI: the
end-to-end accessibility test runs this on its private session bus and
reads the JSON it prints.

  atspi_probe.py tree PID [--no-rows]        every object of the program (with --no-rows, no list rows)
  atspi_probe.py names PID COUNT TIMEOUT     the name changes announced until the
                                             panel has had COUNT names
  atspi_probe.py focus PID ROLE NAME TIMEOUT prints "ready", then waits for that
                                             object to be given the focus
  atspi_probe.py action PID ROLE NAME ACTION does an object's action

Exit status 2: the program did not appear on the accessibility bus;
3: what was waited for did not happen in time.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

PID = 0  # the program looked at


def find_app(pid, wait_s=15):
    deadline = time.monotonic() + wait_s
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.1)
    sys.exit(2)


def describe(acc, path):
    acc.clear_cache()  # read what the program says now
    role = acc.getRoleName()
    states = sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())
    entry = {"path": path, "role": role, "states": states}
    if role == "list item" and "showing" not in states:
        return entry  # the many rows out of sight: only that they are
    entry.update({"name": acc.name, "description": acc.description, "actions": [], "extents": None,
                  "children": acc.childCount})
    try:
        action = acc.queryAction()
        entry["actions"] = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        entry["extents"] = [e.x, e.y, e.width, e.height]
    except NotImplementedError:
        pass
    return entry


def walk(acc, path, out, rows):
    entry = describe(acc, path)
    out.append(entry)
    if entry["role"] == "list" and not rows:
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, f"{path}/{i}", out, rows)


def tree(pid, rows):
    app = find_app(pid)
    out = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None:
            walk(window, str(i), out, rows)
    print(json.dumps(out))


def listen(kind, on_event, timeout_s):
    """Runs until on_event returns True, or exits with status 3 at the timeout."""
    def handler(event):
        try:
            if event.source.get_process_id() == PID and on_event(event):
                pyatspi.Registry.stop()
        except GLib.Error:
            pass

    pyatspi.Registry.registerEventListener(handler, kind)
    timed_out = []
    GLib.timeout_add(int(timeout_s * 1000), lambda: timed_out.append(1) or pyatspi.Registry.stop() or False)
    print("ready", flush=True)
    pyatspi.Registry.start()
    if timed_out:
        sys.exit(3)


def names(pid, count, timeout_s):
    """The name changes announced until the panel has had count names."""
    find_app(pid)
    seen, panel = [], set()

    def on_name(event):
        # The event names the object; its name is read from it, as a reader does.
        event.source.clear_cache()
        seen.append({"role": event.source.getRoleName(), "name": event.source.name})
        if seen[-1]["role"] == "panel":
            panel.add(seen[-1]["name"])
        return len(panel) >= count

    listen("object:property-change:accessible-name", on_name, timeout_s)
    print(json.dumps(seen))


def focus(pid, role, name, timeout_s):
    """Waits for the object with this role and name to be given the focus."""
    find_app(pid)
    got = {}

    def on_focus(event):
        source = event.source
        if event.detail1 != 1 or source.getRoleName() != role or source.name != name:
            return False
        got.update(describe(source, ""))
        parent = source.parent
        got["parent"] = describe(parent, "") if parent is not None else None
        return True

    listen("object:state-changed:focused", on_focus, timeout_s)
    print(json.dumps(got))


def action(pid, role, name, wanted):
    stack = [find_app(pid)]
    while stack:
        acc = stack.pop()
        if acc is None:
            continue
        if acc.getRoleName() == role and acc.name == name:
            act = acc.queryAction()
            for i in range(act.nActions):
                if act.getName(i) == wanted:
                    print(json.dumps({"done": bool(act.doAction(i))}))
                    return
        if acc.getRoleName() != "list":
            stack.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
    print(json.dumps({"done": False}))


def main():
    global PID
    command, pid = sys.argv[1], int(sys.argv[2])
    PID = pid
    if command == "tree":
        tree(pid, "--no-rows" not in sys.argv[3:])
    elif command == "names":
        names(pid, int(sys.argv[3]), float(sys.argv[4]))
    elif command == "focus":
        focus(pid, sys.argv[3], sys.argv[4], float(sys.argv[5]))
    elif command == "action":
        action(pid, *sys.argv[3:6])


if __name__ == "__main__":
    main()
