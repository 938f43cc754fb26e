#!/usr/bin/env python3
"""End-to-end tests of the Windows program under Wine: the real zorvane.exe
beside a settings file, on the private X display that scripts/test-windows.sh
starts (with openbox), driven with xdotool and wmctrl as a user would, and
read through the Windows API by win32_probe.exe.

    e2e_win32.py EXE PROBE [session|hostile|rules|endings|command_line|portable|places] [ZIP]

The portable part runs the program from the portable zip ZIP instead of EXE.

Every wait is for a condition, with a deadline; none sleeps a fixed time.
"""
import datetime
import glob
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
import zoneinfo

from zone_rules_oracle import windows_path

EXE = PROBE = ZIP = None
PREFIX_S = 180      # a fresh Wine prefix takes 10 to 20 s on an idle machine
START_S = 60        # Wine starts a program in a second or two; a 50 MB file takes longer
CHANGE_S = 10       # a reaction to one input
WATCH_WAKE_UPS_S = 121  # at least two minutes begin in it
MOST_WAKE_UPS = 20      # two minutes' wake-ups under Wine, and room
QUIET_S = 1             # no wake-up for this long: the program is at rest
CLICK_ATTEMPTS = 3  # clicks on a menu or box before it counts as not taken
CLICK_TAKES_S = 3   # a click taken shows in well under a second
DRAG_STEPS = 6      # pointer moves between the press and the release of a drag
TABLE = (b"[TimeZoneTable]\r\nTotal=3\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
         b"2=+09 75 Eucla\r\n")
OFFSETS = {"India": 5.5, "Newfoundland": -3.5, "Eucla": 9.75}
# Entries with a time-zone rule. Sydney's fixed offset is wrong on purpose:
# a face that shows Sydney's time can only have it from the rule.
RULED_TABLE = (b"[TimeZoneTable]\r\nTotal=3\r\n0=+00 00 Sydney\r\n1=+05 75 Kathmandu\r\n2=+01 00 Atlantis\r\n"
               b"[TimeZoneRules]\r\n0=Australia/Sydney\r\n1=Asia/Kathmandu\r\n2=Atlantis/Capital\r\n")


def local_clock(hour, minute, offset):
    """The clock's arithmetic for offsets that are exact in binary."""
    h = math.trunc(offset)
    d = math.trunc((offset - h) * 60)
    m = minute + d
    if d:
        if m > 59:
            m, h = m - 60, h + 1
        if m < 0:
            m, h = m + 60, h - 1
    hh = h + hour
    hh = hh - 24 if hh > 23 else hh + 24 if hh < 0 else hh
    return "%02d:" % hh, "%02d:" % m


def run(args, **kw):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60, **kw)


def probe(*args):
    out = run(["wine", PROBE, *args]).stdout.decode("utf-8", "replace")
    return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)


def rect(text):
    return [int(v) for v in text.split()]


def wait_for(what, condition, timeout):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.1)  # polling interval, not a wait for the program


class Clock:
    """One run of the program in a folder of its own."""

    def __init__(self, ini, folder=None, keep_stderr=False):
        """folder: another clock's, to run a second copy there; keep_stderr:
        its standard error is kept for stderr()."""
        self.owns_folder = folder is None
        self.folder = folder or tempfile.mkdtemp(prefix="zorvane-e2e-")
        self.ini_path = os.path.join(self.folder, "zorvane.INI")
        self.before = ini if ini is not None else read_file(self.ini_path)
        if folder is None:
            shutil.copy(EXE, os.path.join(self.folder, "zorvane.exe"))
        if ini is not None:
            with open(self.ini_path, "wb") as f:
                f.write(ini)
        self.err = tempfile.TemporaryFile() if keep_stderr else subprocess.DEVNULL
        self.process = subprocess.Popen(["wine", "zorvane.exe"], cwd=self.folder,
                                        stdout=subprocess.DEVNULL, stderr=self.err)

    def wake_ups(self):
        """The voluntary context switches of the program, all its threads:
        each is a wake-up from a wait."""
        total, found = 0, False
        for pid in filter(str.isdigit, os.listdir("/proc")):
            comm = read_file(f"/proc/{pid}/comm")  # None: the process ended meanwhile
            if (comm or b"").strip() != b"zorvane.exe" or \
                    os.path.realpath(f"/proc/{pid}/cwd") != os.path.realpath(self.folder):
                continue
            found = True
            for status in glob.glob(f"/proc/{pid}/task/*/status"):
                line = re.search(rb"^voluntary_ctxt_switches:\s*(\d+)", read_file(status) or b"", re.M)
                total += int(line.group(1)) if line else 0
        assert found, "no zorvane.exe process runs in " + self.folder
        return total

    def wait_quiet(self):
        """Waits until the program has not woken for QUIET_S (a clock woken
        every second never rests so long); returns its wake-ups so far."""
        def quiet():
            count = self.wake_ups()
            time.sleep(QUIET_S)  # the span without a wake-up is the condition
            return count if self.wake_ups() == count else None
        return wait_for("%d s without a wake-up" % QUIET_S, quiet, CHANGE_S)

    def stderr(self):
        self.err.seek(0)
        return self.err.read().decode("utf-8", "replace")

    def face(self):
        return probe("face")

    def wait_face(self, what, condition, timeout=CHANGE_S):
        def check():
            f = self.face()
            return f if f.get("window") == "found" and condition(f) else None
        return wait_for(what, check, timeout)

    def center(self, name, face):
        left, top, width, height = rect(face[name + ".rect"])
        return left + width // 2, top + height // 2

    def xdo(self, *args):
        run(["xdotool", *[str(a) for a in args]])

    def open_menu(self):
        # Under Wine a click that comes while the last menu is still
        # closing is now and then lost; a user clicks again, and so does this.
        for attempt in range(CLICK_ATTEMPTS):
            face = self.wait_face("the clock to be active, no menu open",
                                  lambda f: f["active"] == "1" and f["menu"] == "0")
            x, y = self.center("Panel1", face)
            self.xdo("mousemove", x, y, "click", 3)
            try:
                return self.wait_face("the context menu", lambda f: f["menu"] == "1", CLICK_TAKES_S)
            except AssertionError:
                if attempt == CLICK_ATTEMPTS - 1:
                    raise

    def choose(self, *keys):
        self.open_menu()
        for key in keys:
            self.xdo("key", key)

    def click(self, window, name, *how):
        left, top, width, height = rect(window[name + ".rect"])
        self.xdo("mousemove", left + width // 2, top + height // 2, "click", *how, 1)

    def answer(self, what, find, button="child.1"):
        """Clicks a button of a box until the box goes: a click on a box
        that has only just shown is now and then lost under Wine."""
        for _ in range(CLICK_ATTEMPTS):
            box = find()
            if box.get("window") != "found":
                return
            self.click(box, button)
            try:
                return wait_for(what + " answered", lambda: find().get("window") != "found", CLICK_TAKES_S)
            except AssertionError:
                pass
        raise AssertionError("no click on %s was taken" % what)

    def wait_dialog(self, caption="Color", child=None):
        # The dialog's window exists before its controls: wait for the one
        # the test is going to use as well.
        return wait_for("the %s dialog" % caption, lambda: (lambda d: d if d.get("window") == "found" and (
            child is None or child + ".rect" in d) else None)(probe("dialog", caption)), CHANGE_S)

    def screen_place(self):
        """The clock's X window and where the X server shows it: id, left, top."""
        ids = run(["xdotool", "search", "--onlyvisible", "--name", "^Zorvane$"]).stdout.split()
        if len(ids) != 1:
            return None
        shell = run(["xdotool", "getwindowgeometry", "--shell", ids[0]]).stdout.decode()
        geometry = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
        return ids[0], int(geometry["X"]), int(geometry["Y"])

    def wait_place_known(self, expected):
        """Waits until Windows' idea of where the clock is agrees with the
        screen, after the window was made anew without a title bar (so its
        outer edge is its X window's).

        Wine 8 now and then reads a new window's place from a configure event
        it handles after the window manager has put the window into its frame
        and before it has moved the frame there from 0,0: the clock is shown
        in its place, but Wine holds it at 0,0, and nothing from openbox
        mends this. The harness then checks that the X server shows the
        window where the program put it, and tells Wine that place."""
        def agreed():
            face, place = self.face(), self.screen_place()
            if face.get("window") != "found" or not place:
                return None
            return face if rect(face["outer"])[:2] == list(place[1:]) else None
        try:
            return wait_for("Wine to know the clock's place", agreed, CLICK_TAKES_S)
        except AssertionError:
            place = self.screen_place()
            if not place or list(place[1:]) != expected:
                raise AssertionError("the window is shown at %s, not at %s" % (place and place[1:], expected))
            probe("place", *(str(v) for v in expected))
            return wait_for("Wine to be told the clock's place", agreed, CHANGE_S)

    def shown_at(self):
        """Where the X server shows the clock's X window: left, top."""
        place = self.screen_place()
        return place and place[1:]

    def drag_by_caption(self, face, dx, dy):
        """Drags the window by its caption, from where face says it is, by
        dx, dy: the outer left and top it was dragged from. A loaded machine
        now and then loses a drag and the window does not follow the pointer;
        a user whose window did not follow drags again, and so does this.
        Wine takes the window's new place only at the release, so whether it
        follows is asked of the X server, by how far its window moved."""
        left, top = rect(face["outer"])[:2]
        shown = wait_for("the clock on the screen", self.shown_at, CHANGE_S)
        offset = (shown[0] - left, shown[1] - top)  # the X window's corner from the outer one

        def agreed(f):
            outer = rect(f["outer"])
            return self.shown_at() == (outer[0] + offset[0], outer[1] + offset[1])
        for attempt in range(CLICK_ATTEMPTS):
            left, top, width, _ = rect(face["outer"])
            x, y = left + width // 3, top + 8  # on the caption
            self.xdo("mousemove", x, y, "mousedown", 1)
            for step in range(1, DRAG_STEPS + 1):
                self.xdo("mousemove", x + dx * step // DRAG_STEPS, y + dy * step // DRAG_STEPS)
            moved = (left + offset[0] + dx, top + offset[1] + dy)
            try:
                wait_for("the window to follow the drag", lambda: self.shown_at() == moved, CLICK_TAKES_S)
                followed = True
            except AssertionError:
                followed = False
            self.xdo("mouseup", 1)
            if followed:
                return left, top
            print("drag %d not followed: the window is shown at %s" % (attempt, self.shown_at()), file=sys.stderr)
            # The next drag starts where Windows and the X server agree the window is.
            face = self.wait_face("Wine to know the clock's place", agreed)
        raise AssertionError("the window did not follow %d drags by its caption" % CLICK_ATTEMPTS)

    def close_from_window_manager(self):
        run(["wmctrl", "-F", "-c", "Zorvane"])
        return self.wait_exit()

    def wait_exit(self, timeout=30):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end")

    def ini(self):
        with open(self.ini_path, "rb") as f:
            return f.read()

    def kept_but_the_eight_values(self):
        before = os.path.join(self.folder, "before.INI")
        with open(before, "wb") as f:
            f.write(self.before or b"")
        return probe("closed", before, self.ini_path).get("closed")

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.owns_folder:
            shutil.rmtree(self.folder, ignore_errors=True)


def shows_time_of(face, zone):
    """Hour and minute are the zone's for the UTC time the probe read, or
    for the second before (the face may not have ticked yet)."""
    return shows_offset(face, OFFSETS[zone])


def shows_offset(face, offset):
    hour, minute, second = (int(v) for v in face["utc"].split())
    now = hour * 3600 + minute * 60 + second
    for t in (now, now - 1):
        t %= 86400
        if (face["lblHour"], face["lblMin"]) == local_clock(t // 3600, t // 60 % 60, offset):
            return True
    return False


def rule_offset(zone_id):
    """The offset in force now by the tz database here on Linux, in hours."""
    now = datetime.datetime.now(datetime.timezone.utc)
    return zoneinfo.ZoneInfo(zone_id).utcoffset(now).total_seconds() / 3600


def value_of(ini, section, key):
    current = None
    for line in ini.decode("latin-1").splitlines():
        line = line.strip()
        if line.startswith("["):
            current = line[1:line.rfind("]")].strip().lower()
        elif current == section.lower() and "=" in line and line.split("=", 1)[0].strip().lower() == key.lower():
            return line.split("=", 1)[1].strip()
    return None


class Clocks(unittest.TestCase):
    """Tests that start clocks, each ended after its test."""

    def setUp(self):
        self.clocks = []

    def tearDown(self):
        for c in self.clocks:
            c.end()

    def start(self, ini):
        clock = Clock(ini)
        self.clocks.append(clock)
        return clock


class Session(Clocks):
    """A user's session with the clock, start to close."""

    def test_a_day_with_the_clock(self):
        ini = (b"; my clock\r\n[Settings]\r\nTop = 120 \r\nLeft=140\r\nTitleBar=1\r\n\r\n" + TABLE +
               b"; the end\r\n")
        clock = self.start(ini)
        face = clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
        self.assertEqual(rect(face["outer"])[:2], [140, 120], "the saved place")
        self.assertEqual(rect(face["outer"])[3], 95, "the outer height with the title bar at 96 dpi")
        self.assertEqual(face["titlebar"], "1")
        self.assertEqual(face["lblQTH"], "India")
        self.assertEqual(face["rows"], "450")
        self.assertEqual((face["row.0"], face["row.1"], face["row.2"]), ("India", "Newfoundland", "Eucla"))
        self.assertEqual(face["selected"], "-1")
        self.assertTrue(shows_time_of(clock.wait_face("a tick", lambda f: shows_time_of(f, "India")), "India"))

        clock.choose("z")
        face = clock.wait_face("the list open", lambda f: f["client"] == "200 325")
        self.assertEqual(face["SelPfx"], "India")
        left, top, width, _ = rect(face["ListBox1.rect"])
        row_height = int(face["rowHeight"])
        clock.xdo("mousemove", left + width // 3, top + 2 + row_height * 2 + row_height // 2, "click", 1)
        face = clock.wait_face("Eucla chosen", lambda f: f["lblQTH"] == "Eucla" and f["client"] == "200 70")
        clock.wait_face("Eucla's time", lambda f: shows_time_of(f, "Eucla"), 3)

        x, y = clock.center("Panel1", face)
        clock.xdo("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, 1)
        clock.wait_face("the title bar gone", lambda f: f["titlebar"] == "0")
        face = clock.wait_place_known([140, 120])
        self.assertEqual(rect(face["outer"])[1:2] + rect(face["outer"])[3:], [120, 70], "kept place, clock height")

        clock.choose("o")
        clock.wait_face("stays on top", lambda f: f["ontop"] == "1")
        self.assertEqual(clock.wait_place_known([140, 120])["outer"], face["outer"], "the same place and size")
        clock.choose("a", "r")  # Appearance, Raised
        clock.choose("i")
        about = wait_for("the About window", lambda: (lambda a: a if a.get("window") == "found" else None)(
            probe("about")), CHANGE_S)
        self.assertEqual(about["owned"], "1", "above the clock, owned by it")
        self.assertEqual(about["focus"], "2", "the focus on OK")
        texts = [v for k, v in about.items() if k.endswith(".text")]
        self.assertIn("Zorvane", texts)
        self.assertIn("https://www.example.org/zorvane", texts)
        clock.xdo("key", "Escape")
        wait_for("the About window closed", lambda: probe("about").get("window") == "none", CHANGE_S)

        clock.choose("c", "t")  # Color, Text: cancelled, nothing changes
        dialog = clock.wait_dialog()
        self.assertEqual(dialog["owned"], "1", "above the clock, owned by it")
        self.assertEqual([dialog["child.%d.text" % i] for i in (706, 707, 708)], ["0", "0", "0"],
                         "the current text color preselected: black")
        clock.xdo("key", "Escape")
        wait_for("the color dialog closed", lambda: probe("dialog", "Color").get("window") == "none", CHANGE_S)
        clock.choose("c", "b")  # Color, Background: red
        clock.click(clock.wait_dialog(child="child.719"), "child.719")  # define custom colors: the red, green and blue fields
        dialog = wait_for("the color fields", lambda: (lambda d: d if d.get("window") == "found" and rect(
            d["child.706.rect"])[0] < sum(rect(d["outer"])[::2]) else None)(probe("dialog", "Color")), CHANGE_S)
        for field, value in (("706", "255"), ("707", "0"), ("708", "0")):
            clock.click(dialog, "child." + field, "--repeat", 2, "--delay", 60)
            clock.xdo("type", "--delay", 30, value)
        wait_for("red in the fields", lambda: [probe("dialog", "Color").get("child.%d.text" % i)
                                               for i in (706, 707, 708)] == ["255", "0", "0"], CHANGE_S)
        clock.click(dialog, "child.1")  # OK
        wait_for("the color dialog closed", lambda: probe("dialog", "Color").get("window") == "none", CHANGE_S)

        self.assertEqual(clock.close_from_window_manager(), 0)
        after = clock.ini()
        self.assertEqual(clock.kept_but_the_eight_values(), "kept")
        expected = {("Settings", "Top"): "120", ("Settings", "Left"): "140", ("Settings", "OnTop"): "1",
                    ("Settings", "TitleBar"): "0", ("Settings", "Appearance"): "3", ("Timezone", "Area"): "2",
                    ("Colors", "Background"): "255", ("Colors", "Text"): "0"}
        for (section, key), value in expected.items():
            self.assertEqual(value_of(after, section, key), value, section + "/" + key)
        self.assertIn(TABLE + b"; the end\r\n", after, "the zone table byte for byte")

    def test_a_move_by_the_title_bar_is_kept(self):
        clock = self.start(b"[Settings]\r\nTop=200\r\nLeft=300\r\n" + TABLE)
        face = clock.wait_face("the clock to be active", lambda f: f["active"] == "1", START_S)
        left, top = clock.drag_by_caption(face, 90, 70)
        clock.wait_face("the window moved", lambda f: rect(f["outer"])[:2] == [left + 90, top + 70])
        self.assertEqual(clock.close_from_window_manager(), 0)
        after = clock.ini()
        self.assertEqual((value_of(after, "Settings", "Left"), value_of(after, "Settings", "Top")),
                         (str(left + 90), str(top + 70)))
        self.assertEqual(clock.kept_but_the_eight_values(), "kept")

    def test_tab_then_arrows_choose_zones_unseen(self):
        clock = self.start(b"[Timezone]\r\nArea=2\r\n" + TABLE)
        clock.wait_face("the clock to be active", lambda f: f["active"] == "1", START_S)
        clock.xdo("key", "Down")  # the focus is on the panel: nothing happens
        clock.xdo("key", "Tab", "Down")  # the list has it now: row 0 is chosen, the list stays hidden
        face = clock.wait_face("the first row chosen", lambda f: f["lblQTH"] == "India" and f["selected"] == "0")
        self.assertEqual(face["client"], "200 70")
        clock.xdo("key", "Down")
        clock.wait_face("the next row chosen", lambda f: f["lblQTH"] == "Newfoundland")
        # The size keys step the face while the list has the focus too.
        clock.xdo("key", "ctrl+equal")
        clock.wait_face("125 % by Ctrl+plus", lambda f: f["client"] == "250 88")
        clock.xdo("key", "ctrl+KP_Subtract")
        clock.wait_face("100 % by Ctrl+minus", lambda f: f["client"] == "200 70")
        # And Ctrl with the wheel over the open list, which the list passes on.
        clock.choose("z")
        face = clock.wait_face("the list open", lambda f: f["client"] == "200 325")
        clock.xdo("mousemove", *clock.center("ListBox1", face), "keydown", "ctrl", "click", "4", "keyup", "ctrl")
        clock.wait_face("125 % by Ctrl and the wheel, the list closed", lambda f: f["client"] == "250 88")
        self.assertEqual(clock.close_from_window_manager(), 0)
        self.assertEqual(value_of(clock.ini(), "Timezone", "Area"), "1")

    def test_no_settings_file(self):
        clock = self.start(None)
        face = clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
        self.assertEqual(rect(face["outer"]), [20, 20, 200, 95])
        self.assertEqual((face["titlebar"], face["ontop"], face["lblQTH"]), ("1", "0", ""))
        self.assertEqual(clock.close_from_window_manager(), 0)
        self.assertEqual(clock.ini(), b"[Settings]\r\nTop=20\r\nLeft=20\r\nOnTop=0\r\nTitleBar=1\r\nAppearance=0\r\n"
                                      b"[Timezone]\r\nArea=0\r\n[Colors]\r\nBackground=16776960\r\nText=0\r\n")

    def test_a_failed_save_is_shown_and_keeps_the_file(self):
        ini = b"[Settings]\r\nTop=30\r\n" + TABLE
        clock = self.start(ini)
        os.chmod(clock.ini_path, 0o444)  # Wine shows the file as read-only
        clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
        run(["wmctrl", "-F", "-c", "Zorvane"])
        box = wait_for("the error box", lambda: (lambda b: b if b.get("window") == "found" else None)(
            probe("box")), CHANGE_S)
        path = "Z:" + clock.ini_path.replace("/", "\\")
        self.assertIn("nach %s kann nicht geschrieben werden." % path,
                      [v for k, v in box.items() if k.endswith(".text")])
        clock.answer("the error box", lambda: probe("box"))  # OK
        self.assertEqual(clock.wait_exit(), 0)
        self.assertEqual(clock.ini(), ini)

    def test_120_dpi(self):
        set_dpi(120)
        try:
            clock = self.start(b"[Settings]\r\nTitleBar=0\r\n" + TABLE)
            face = clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
            self.assertEqual(face["dpi"], "120")
            self.assertEqual(face["client"], "250 80", "SizeExtra 5: the clock's client area")
            clock.choose("z")
            clock.wait_face("the list open", lambda f: f["client"] == "300 425")
            x, y = clock.center("Panel1", clock.face())
            clock.xdo("mousemove", x, 40 + rect(clock.face()["outer"])[1], "click", "--repeat", 2, "--delay", 80, 1)
            face = clock.wait_face("the title bar back", lambda f: f["titlebar"] == "1")
            self.assertEqual(rect(face["outer"])[2:], [300, 110], "the list's width, the title bar's height")
            self.assertEqual(clock.close_from_window_manager(), 0)
        finally:
            set_dpi(96)

    def test_face_by_keys_at_144_dpi(self):
        """At 144 dpi a 200 % face is twice the 144-dpi clock; 100 % from the
        menu by keys shrinks it from its corner, and "&Seconds" off leaves
        hh:mm. (Wine shows one resolution for every monitor: a move to a
        monitor of another scale is not something it can show.)"""
        set_dpi(144)
        try:
            clock = self.start(b"[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=0\r\n[Timezone]\r\nArea=0\r\n"
                               b"[Face]\r\nSize=200\r\n" + TABLE)
            face = clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
            self.assertEqual(face["dpi"], "144")
            self.assertEqual(face["client"], "500 160", "the clock's 250 x 80 at 144 dpi, twice")
            corner = rect(face["outer"])[:2]
            # "&Size" is the first of two items on "s": the key selects it, Right opens it.
            clock.choose("s", "Right", "Return")
            face = clock.wait_face("the design's size", lambda f: f["client"] == "250 80")
            self.assertEqual(rect(face["outer"])[:2], corner)
            clock.choose(*["Down"] * 7, "Return")  # "&Seconds", the seventh item
            face = clock.wait_face("the face without seconds", lambda f: ":" not in f["lblMin"])
            self.assertTrue(shows_time_of({**face, "lblMin": face["lblMin"] + ":"}, "India"), face)
            # Over two minutes it wakes for the minutes: each wake-up is a few
            # waits on Wine's server (7 in two minutes here, where with
            # seconds it is over 150). The pointer leaves the clock first, as
            # a user's does: over it, the hint's check for the pointer leaving
            # wakes the program ten times a second. Leaving takes the program
            # a burst of waits of its own (11 here, and near 30 on another
            # machine), so the count starts once that burst is over.
            clock.xdo("mousemove", 1000, 900)
            before = clock.wait_quiet()
            time.sleep(WATCH_WAKE_UPS_S)  # the count over a span of time is what is measured
            self.assertLessEqual(clock.wake_ups() - before, MOST_WAKE_UPS)
            face = clock.face()
            self.assertTrue(shows_time_of({**face, "lblMin": face["lblMin"] + ":"}, "India"), face)
            self.assertEqual(clock.close_from_window_manager(), 0)
            self.assertIn(b"[Face]\r\nSize=100\r\nHours=24\r\nSeconds=0\r\nDate=0\r\n", clock.ini())
        finally:
            for c in self.clocks:
                c.end()  # the prefix's resolution changes only with no program of it running
            set_dpi(96)


def set_dpi(dpi):
    run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
         str(dpi), "/f"])
    run(["wineserver", "-w"])


def garbage(size, seed):
    r = random.Random(seed)
    return bytes(r.randrange(256) for _ in range(size))


def many_zones(total):
    return b"[TimeZoneTable]\nTotal=" + total + b"\n" + b"".join(
        b"%d=+01 00 Zone %d\n" % (i, i) for i in range(460))


def big_file(size):
    line = b"; a long diary of zones and times, kept by hand over the years\r\n"
    head = TABLE + b"[Notes]\r\n"
    return head + line * ((size - len(head)) // len(line) + 1)


HOSTILE = [
    ("empty", b"", False),
    ("binary garbage", garbage(4096, 7), False),
    ("NUL in names and values",
     b"[Settings]\nTop=4\x000\n[TimeZoneTable]\nTotal=2\n0=+01 00 Na\x00me\n1=+02\x00 00 X\n[Sett\x00ings]\nLeft=9\n",
     False),
    ("50 MB", big_file(50 << 20), False),
    ("1 MB single line", b"[Settings]\nTop=" + b"7" * (1 << 20) + b"\n" + TABLE, False),
    ("Total max", many_zones(b"2147483647"), True),
    ("Total -1", many_zones(b"-1"), False),
    ("Total abc", many_zones(b"abc"), False),
    ("300-character names", b"[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+01 00 " + b"N" * 300 + b"\n", False),
    ("markup and controls", b"[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=2\n0=+01 00 <b>bold</b><img src=x> "
     b"\x07\x1b[31m\n1=+01 00 <script>x</script>\t\x01\n", False),
    ("invalid UTF-8", b"[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+01 00 \xC3\x28 \xFF\xFE \xE2\x82\n", False),
    ("UTF-8 mark", b"\xEF\xBB\xBF" + TABLE + b"[Settings]\r\nTop=50\r\n", False),
    ("UTF-16", "\ufeff[Settings]\r\nTop=50\r\n[TimeZoneTable]\r\nTotal=1\r\n0=+03 00 \u041c\u043e\u0441\u043a\u0432\u0430\r\n"
     .encode("utf-16-le"), False),
    ("CRLF and LF mixed", b"[Settings]\r\nTop=50\nLeft=60\r\n\n[Colors]\nText=255\r\n" + TABLE, False),
    ("duplicates", b"[Settings]\nTop=50\nTop=70\n[settings]\nLeft=3\n[Timezone]\nArea=1\n[TIMEZONE]\nArea=2\n" + TABLE,
     False),
    ("Area -1", b"[Timezone]\nArea=-1\n" + TABLE, False),
    ("Area 450", b"[Timezone]\nArea=450\n" + TABLE, False),
    ("Area 451", b"[Timezone]\nArea=451\n" + TABLE, False),
    ("Area max", b"[Timezone]\nArea=2147483647\n" + TABLE, False),
    ("colors out of range", b"[Colors]\nBackground=0x7FFFFFFF\nText=-1\n" + TABLE, False),
    ("far off screen", b"[Settings]\nTop=100000\nLeft=-100000\n" + TABLE, False),
    ("Appearance 261", b"[Settings]\nAppearance=261\n" + TABLE, False),
]


class Hostile(unittest.TestCase):
    """Hostile settings files: no crash, no hang, the window on screen and
    ticking, and at the close the file kept but for the eight values."""

    def test_hostile_files(self):
        for name, ini, error_box in HOSTILE:
            with self.subTest(name):
                clock = Clock(ini)
                try:
                    self.run_one(clock, error_box)
                finally:
                    clock.end()

    def run_one(self, clock, error_box):
        if error_box:
            box = wait_for("the error box", lambda: (lambda b: b if b.get("window") == "found" else None)(
                probe("box")), START_S)
            self.assertIn("Der Index der Liste \u00fcberschreitet das Maximum (450)",
                          [v for k, v in box.items() if k.endswith(".text")])
            clock.answer("the error box", lambda: probe("box"))  # OK
        face = clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
        left, top, width, height = rect(face["outer"])
        sw, sh = rect(face["screen"])
        self.assertTrue(left < sw and top < sh and left + width > 0 and top + height > 0, "on the screen")
        first = face["lblSec"]
        clock.wait_face("a tick", lambda f: f["lblSec"] != first, 5)
        self.assertEqual(clock.close_from_window_manager(), 0)
        self.assertEqual(clock.kept_but_the_eight_values(), "kept")


class Rules(unittest.TestCase):
    """Entries with a time-zone rule, read through Windows' zones: the face
    shows the offset the rule gives now, the file is kept, and --zones
    lists each entry's rule and offset now."""

    INI = b"[Settings]\r\nTop=100\r\nLeft=100\r\n[Timezone]\r\nArea=0\r\n" + RULED_TABLE

    def test_zones_listing(self):
        folder = tempfile.mkdtemp(prefix="zorvane-e2e-")
        try:
            shutil.copy(EXE, os.path.join(folder, "zorvane.exe"))
            ini_path = os.path.join(folder, "zorvane.INI")
            with open(ini_path, "wb") as f:
                f.write(self.INI)
            out = run(["wine", "zorvane.exe", "--zones"], cwd=folder)
            self.assertEqual(out.returncode, 0)
            rows = {line.split()[1]: line.split()[2:] for line in out.stdout.decode().splitlines()
                    if line.split()[:1] in (["0"], ["1"], ["2"])}
            sydney = round(rule_offset("Australia/Sydney") * 60)
            self.assertEqual(rows["Sydney"][:3], ["+00:00", "Australia/Sydney", "%+03d:%02d" % divmod(sydney, 60)])
            self.assertEqual(rows["Kathmandu"], ["+05:45", "Asia/Kathmandu", "+05:45", "none", "known"])
            self.assertEqual(rows["Atlantis"], ["+01:00", "Atlantis/Capital", "+01:00", "unknown", "zone"])
            with open(ini_path, "rb") as f:
                self.assertEqual(f.read(), self.INI, "the listing writes nothing")
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_ruled_entry_chosen(self):
        clock = Clock(self.INI)
        try:
            face = clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
            self.assertEqual(face["lblQTH"], "Sydney")
            clock.wait_face("Sydney's time by its rule", lambda f: shows_offset(f, rule_offset("Australia/Sydney")))
            self.assertEqual(clock.close_from_window_manager(), 0)
            self.assertEqual(clock.kept_but_the_eight_values(), "kept")
        finally:
            clock.end()
class Places(unittest.TestCase):
    """A typed filter over the zone list chosen by Enter, and a place of
    Windows' own zones added by keyboard."""

    def test_filter_then_a_place_of_the_systems_zones(self):
        clock = Clock(b"[Settings]\r\nTitleBar=0\r\n" + TABLE)
        try:
            clock.wait_face("the clock to be active", lambda f: f["active"] == "1", START_S)
            clock.choose("z")
            clock.wait_face("the list open", lambda f: f["client"] == "200 325")
            clock.xdo("type", "--delay", "50", "eucl")
            face = clock.wait_face("the rows narrowed", lambda f: f["rows"] == "2")
            self.assertEqual((face.get("row.0"), face.get("row.1")), ("Eucla", "New Place..."))
            clock.xdo("key", "Return")
            clock.wait_face("Eucla chosen", lambda f: f["lblQTH"] == "Eucla" and f["client"] == "200 70")

            clock.choose("n")
            clock.wait_dialog("New Place", "child.15")
            clock.xdo("type", "--delay", "50", "kathmandu")
            clock.xdo("key", "Return")
            clock.wait_face("Kathmandu's time", lambda f: f["lblQTH"] == "Kathmandu" and shows_offset(f, 5.75))
            ini = clock.ini()
            self.assertIn(b"[TimeZoneTable]\r\nTotal=4\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
                          b"2=+09 75 Eucla\r\n3=+05 75 Kathmandu\r\n", ini)
            self.assertTrue(ini.endswith(b"\r\n[TimeZoneRules]\r\n3=Asia/Kathmandu\r\n"), ini)
            self.assertEqual(clock.close_from_window_manager(), 0)
            self.assertEqual(value_of(clock.ini(), "Timezone", "Area"), "3")
        finally:
            clock.end()


def read_file(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


class Endings(unittest.TestCase):
    """Choices kept as they are made, the end of a session, and two copies
    on one file."""

    def setUp(self):
        self.clocks = []

    def tearDown(self):
        for c in reversed(self.clocks):
            c.end()

    def start(self, ini, folder=None, keep_stderr=False):
        clock = Clock(ini, folder, keep_stderr)
        self.clocks.append(clock)
        return clock

    def test_choices_on_disk_and_the_end_of_the_session(self):
        ini = b"; my clock\r\n[Settings]\r\nTop=150\r\nLeft=160\r\nTitleBar=1\r\n" + TABLE
        clock = self.start(ini)
        face = clock.wait_face("the clock to be active", lambda f: f["active"] == "1", START_S)
        x, y = clock.center("Panel1", face)
        clock.xdo("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, 1)
        clock.wait_face("the title bar gone", lambda f: f["titlebar"] == "0")
        wait_for("the choice on disk", lambda: value_of(clock.ini(), "Settings", "TitleBar") == "0", CHANGE_S)
        self.assertEqual(clock.kept_but_the_eight_values(), "kept")
        self.assertEqual(probe("endsession").get("endsession"), "ended")
        self.assertEqual(clock.wait_exit(), 0)
        after = clock.ini()
        self.assertEqual(clock.kept_but_the_eight_values(), "kept")
        self.assertEqual((value_of(after, "Settings", "TitleBar"), value_of(after, "Settings", "Top")), ("0", "150"))

    def test_a_failed_save_at_the_end_of_the_session(self):
        """The log-off ends the clock without a box nobody would answer: one
        line on standard error, status 1, the file as it was."""
        ini = b"[Settings]\r\nTop=150\r\nLeft=160\r\nTitleBar=1\r\n" + TABLE
        clock = self.start(ini, keep_stderr=True)
        face = clock.wait_face("the clock to be active", lambda f: f["active"] == "1", START_S)
        os.chmod(clock.ini_path, 0o444)  # Wine shows the file as read-only
        x, y = clock.center("Panel1", face)
        clock.xdo("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, 1)
        clock.wait_face("the title bar gone", lambda f: f["titlebar"] == "0")
        self.assertEqual(probe("endsession").get("endsession"), "ended")
        self.assertEqual(clock.wait_exit(), 1)  # a box would hold it until the test gives up
        self.assertEqual(clock.ini(), ini)
        path = "Z:" + clock.ini_path.replace("/", "\\")
        self.assertEqual(clock.stderr().count("zorvane: nach %s kann nicht geschrieben werden" % path), 1,
                         clock.stderr())

    def test_two_copies_on_one_file(self):
        ini = b"[Settings]\r\nTop=100\r\nLeft=200\r\nTitleBar=1\r\n" + TABLE
        first = self.start(ini)
        first.wait_face("the first clock", lambda f: f["visible"] == "1", START_S)
        second = self.start(None, first.folder)
        own = os.path.join(first.folder, "zorvane-2.INI")
        made = wait_for("the second clock's own file", lambda: read_file(own), START_S)
        self.assertIn(TABLE, made, "made from the first file, its zone table included")
        self.assertEqual((value_of(made, "Settings", "Top"), value_of(made, "Settings", "Left")), ("132", "232"),
                         "a little below and right of the first")
        self.assertEqual(first.ini(), ini, "the first clock's file untouched")
        second.end()  # killed: its file is the next copy's
        third = self.start(None, first.folder)
        wait_for("the third clock's window", lambda: third.process.poll() is None and len(
            run(["xdotool", "search", "--onlyvisible", "--name", "^Zorvane$"]).stdout.split()) >= 2, START_S)
        third.end()
        self.assertFalse(os.path.exists(os.path.join(first.folder, "zorvane-3.INI")), "the killed clock's file taken")
        self.assertEqual(read_file(own), made)


# Zones whose Windows rules differ from the tz database's, at some times or
# under Wine 8's copy of them: their rules must be found, their offset now is
# not compared. test_zone_rules_win32.cpp compares the first four in depth.
WINDOWS_DIFFERS = {
    "America/Nuuk": "Wine 8 keeps Greenland at -02 all year",
    "America/Santiago": "Windows cannot say Chile's Sunday after the month's first day",
    "Asia/Gaza": "Windows repeats Palestine's last known year",
    "Africa/Casablanca": "Windows repeats Morocco's last known year",
    "Asia/Almaty": "Wine 8 keeps Almaty at +06; all of Kazakhstan keeps +05 since March 2024",
}


def offset_text(delta):
    minutes = round(delta.total_seconds() / 60)
    return "%s%02d:%02d" % ("-" if minutes < 0 else "+", abs(minutes) // 60, abs(minutes) % 60)


def table_of(ini):
    """(name, rule) of each entry of the settings file's zone table."""
    total = int(value_of(ini, "TimeZoneTable", "Total"))
    return [(value_of(ini, "TimeZoneTable", str(i))[7:], value_of(ini, "TimeZoneRules", str(i)))
            for i in range(total)]


class Portable(unittest.TestCase):
    """The portable zip as a Windows user gets it: unpacked into a folder
    and started there, with no other file, in a Wine prefix of its own that
    no other test has used."""

    @classmethod
    def setUpClass(cls):
        cls.shared_prefix = os.environ["WINEPREFIX"]
        cls.prefix = tempfile.mkdtemp(prefix="zorvane-wine-portable-")
        os.environ["WINEPREFIX"] = cls.prefix  # the clock's and the probe's
        for step in (["wineboot", "-i"], ["wineserver", "-w"]):
            subprocess.run(step, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=PREFIX_S, check=True)

    @classmethod
    def tearDownClass(cls):
        run(["wineserver", "-k"])
        os.environ["WINEPREFIX"] = cls.shared_prefix
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def setUp(self):
        self.unpacked = tempfile.mkdtemp(prefix="zorvane-unzipped-")
        with zipfile.ZipFile(ZIP) as archive:
            archive.extractall(self.unpacked)
            self.folder = os.path.join(self.unpacked, archive.namelist()[0])
        self.files = sorted(os.listdir(self.folder))
        self.assertEqual(self.files, ["LICENSE.txt", "README.txt", "zorvane.INI", "zorvane.exe"])
        self.table = read_file(os.path.join(self.folder, "zorvane.INI"))
        self.zones = table_of(self.table)

    def tearDown(self):
        shutil.rmtree(self.unpacked, ignore_errors=True)

    def test_first_start_shows_utc_and_the_close_keeps_the_table(self):
        clock = Clock(None, self.folder)
        try:
            face = clock.wait_face("the window", lambda f: f["visible"] == "1", START_S)
            self.assertEqual(face["lblQTH"], "UTC")
            self.assertEqual([face.get("row.%d" % i) for i in range(len(self.zones))], [n for n, _ in self.zones])
            clock.wait_face("UTC's time", lambda f: shows_offset(f, 0))
            self.assertEqual(clock.close_from_window_manager(), 0)
        finally:
            clock.end()
        after = clock.ini()
        self.assertEqual(clock.kept_but_the_eight_values(), "kept")
        self.assertIn(self.table[self.table.index(b"[TimeZoneTable]"):], after, "the zone table byte for byte")
        self.assertEqual(value_of(after, "Timezone", "Area"), "0")
        left = set(os.listdir(self.folder)) - set(self.files) - {"before.INI", "zorvane.INI.lock"}
        self.assertEqual(left, set(), "no other settings file beside the program")
        self.assertEqual(glob.glob(os.path.join(self.prefix, "drive_c/users/*/AppData/Roaming/Zorvane")), [],
                         "nothing in %APPDATA%: the copy runs portable")

    def test_zones_lists_the_whole_table_with_windows_rules(self):
        out = run(["wine", "zorvane.exe", "--zones"], cwd=self.folder)
        self.assertEqual(out.returncode, 0)
        lines = out.stdout.decode().splitlines()
        self.assertEqual(lines[0], "Settings file: " + windows_path(os.path.join(self.folder, "zorvane.INI")))
        now = datetime.datetime.strptime(lines[1], "Offsets now at %Y-%m-%d %H:%M UTC").replace(
            tzinfo=datetime.timezone.utc)
        rows = [re.split(r"\s{2,}", line.strip()) for line in lines[3:]]
        self.assertEqual([(r[0], r[1], r[3]) for r in rows],
                         [(str(i), name, rule) for i, (name, rule) in enumerate(self.zones)])
        for row in rows:
            rule, offset, change = row[3:]
            with self.subTest(rule):
                self.assertNotIn(change, ("unknown zone", "fixed"), "the rule found among Windows' zones")
                if rule not in WINDOWS_DIFFERS:
                    # The minute shown, up to its last second.
                    tz = zoneinfo.ZoneInfo(rule)
                    expected = {offset_text(tz.utcoffset(t)) for t in (now, now + datetime.timedelta(seconds=59))}
                    self.assertIn(offset, expected)
        self.assertEqual(read_file(os.path.join(self.folder, "zorvane.INI")), self.table, "the listing writes nothing")


class CommandLine(unittest.TestCase):
    """The options as on Linux: answered on the handles the program was
    started with, before any window."""

    def answer(self, *args):
        folder = tempfile.mkdtemp(prefix="zorvane-e2e-")
        exe = os.path.join(folder, "zorvane.exe")
        shutil.copy(EXE, exe)
        done = subprocess.run(["wine", exe, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=START_S, cwd=folder)
        shutil.rmtree(folder, ignore_errors=True)
        return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")

    def test_version(self):
        status, out, _ = self.answer("--version")
        self.assertEqual(status, 0)
        self.assertRegex(out, r"^Zorvane \d+\.\d+\n$")

    def test_help_names_the_settings_file(self):
        status, out, _ = self.answer("-h")
        self.assertEqual(status, 0)
        self.assertTrue(out.startswith("Usage: zorvane [OPTION]...\n"), out)
        self.assertRegex(out, r"Settings file: .*zorvane\.INI\n")

    def test_unknown_option(self):
        status, out, err = self.answer("--bogus")
        self.assertEqual(status, 2)
        self.assertEqual(out, "")
        # Wine may add lines of its own on the same handle: the program's
        # three are there, in order.
        self.assertIn("zorvane: unrecognized option '--bogus'\nUsage: zorvane [OPTION]...\n"
                      "Try 'zorvane --help' for more information.\n", err)


PLACES_TABLE = (b"[Timezone]\r\nArea=0\r\n[TimeZoneTable]\r\nTotal=4\r\n0=+00 00 Reykjavik\r\n"
                b"1=+09 00 Tokyo\r\n2=+05 50 India\r\n3=-12 00 Baker\r\n")
PLACE_ROW_HEIGHT = 18


class MorePlaces(Clocks):
    """More places beneath the clock, added from the keyboard."""

    def test_three_places_by_keyboard(self):
        clock = self.start(b"[Settings]\r\nTop=120\r\nLeft=140\r\nTitleBar=1\r\n" + PLACES_TABLE)
        face = clock.wait_face("the window", lambda f: f["visible"] == "1" and f["active"] == "1", START_S)
        start = rect(face["outer"])
        for i, name in enumerate(("Tokyo", "India", "Baker")):
            clock.xdo("key", "shift+F10")
            clock.wait_face("the context menu", lambda f: f["menu"] == "1")
            clock.xdo("key", "m", "a")  # "&More Places", "&Add..."
            face = clock.wait_face("the list open", lambda f: f["client"] == "200 %d" % (325 + i * PLACE_ROW_HEIGHT))
            left, top, width, _ = rect(face["ListBox1.rect"])
            row_height = int(face["rowHeight"])
            clock.xdo("mousemove", left + width // 3, top + 2 + row_height * (i + 1) + row_height // 2, "click", 1)
            face = clock.wait_face(name + " added", lambda f: f.get("place.%d" % i, "").startswith(name + ", ") and
                                   rect(f["outer"])[3] == start[3] + (i + 1) * PLACE_ROW_HEIGHT)
            self.assertEqual(rect(face["outer"])[:3], start[:3], "the corner and the width kept")
        rows = [face["place.%d" % i] for i in range(3)]
        utc = datetime.datetime.now(datetime.timezone.utc)
        for row, hours in zip(rows, (9, 5.5, -12)):
            there = utc + datetime.timedelta(hours=hours)
            day = (there.date() - utc.date()).days
            mark = "" if day == 0 else ", %+d day" % day
            self.assertRegex(row, r"^\w+, \d\d:\d\d" + mark.replace("+", "\\+") + "$")
        self.assertEqual(rect(face["place.2.rect"])[3], PLACE_ROW_HEIGHT)
        clock.choose("x")
        clock.wait_exit()
        saved = clock.ini()
        self.assertTrue(saved.endswith(b"[MorePlaces]\r\nTotal=3\r\n0=1\r\n1=2\r\n2=3\r\n"), saved)
        again = self.start(saved)
        face = again.wait_face("the places again", lambda f: "place.2" in f, START_S)
        self.assertEqual(rect(face["outer"])[3], start[3] + 3 * PLACE_ROW_HEIGHT)


if __name__ == "__main__":
    for needed in ("DISPLAY", "WINEPREFIX"):
        if not os.environ.get(needed):
            sys.exit(needed + " is not set: run the Windows tests through scripts/test-windows.sh")
    EXE, PROBE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    which = sys.argv[3] if len(sys.argv) > 3 else "session"
    ZIP = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else None
    parts = {"session": [Session], "hostile": [Hostile], "rules": [Rules], "endings": [Endings],
             "command_line": [CommandLine], "portable": [Portable], "places": [Places, MorePlaces]}
    suite = unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(part) for part in parts[which])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
