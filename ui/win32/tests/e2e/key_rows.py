#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The key rows of the shared behaviour cases (ui/core/testing/BehaviourCases.h) end
to end under Wine: one bransoli.exe for the rows in turn (started afresh after a row that failed), each
key pressed by
xdotool on a German keyboard layout, whose third level (AltGr) types characters of
its own, and the window read back from outside with box_probe.exe.

A row that leaves the salary box as it was proves first that its key arrived: End
follows it, and the row is read once the caret has reached the end of the box.

Runs on an X server of its own (scripts/with-desktop.sh), whose layout it sets.

  key_rows.py <wine-run.sh> <bransoli.exe> <box_probe.exe> <key_rows_json.exe>
              <artifacts> <locale>
"""

import json
import os
import subprocess
import sys
import time

from runner import arguments, ask, key, lost_sight, run, start, stop

wine_run, exe, box_probe, rows_exe, artifacts, locale = arguments()
BOXES = ("Edit_Kyuuyo", "Edit_FuyouCnt", "Edit_Zeigaku")


def probe(*what):
    return ask(wine_run, box_probe, *what)


def wait_for(read, done, seconds=15.0):
    """Reads until done(value) holds; the last value read."""
    deadline = time.monotonic() + seconds
    value = read()
    while not done(value) and time.monotonic() < deadline:
        time.sleep(0.2)
        value = read()
    return value


def focus():
    for box in BOXES:
        if probe("box", box).get("focused") == "1":
            return box
    return "elsewhere"


class Session:
    """The running program, kept from row to row while they pass."""

    def __init__(self):
        self.program = self.window = None

    def end(self):
        if self.program:
            program, window = self.program, self.window
            self.program = self.window = None
            stop(program, window)

    def salary_box(self):
        """A program with the focus in the salary box: a fresh one goes there from the
        result box, where its first focus is; a kept one back from where the last row
        left it."""
        if self.program:
            where = focus()
            if where == "Edit_Zeigaku":
                key("Tab")
            elif where == "Edit_FuyouCnt":
                key("shift+Tab")
            elif where != "Edit_Kyuuyo":
                self.end()
        if not self.program:
            self.program, self.window = start(wine_run, exe, 30)
            # Keys go where Wine has put the focus: the result box, once it is there.
            wait_for(lambda: probe("box", "Edit_Zeigaku").get("focused"), lambda v: v == "1")
            # Wine can drop a key that comes as its window takes the focus: Tab again
            # until it has reached the salary box.
            for _ in range(6):
                key("Tab")
                if wait_for(focus, lambda v: v == "Edit_Kyuuyo", 3) == "Edit_Kyuuyo":
                    break
        return wait_for(focus, lambda v: v == "Edit_Kyuuyo", 5) == "Edit_Kyuuyo"


def check(session, start_state, row):
    if not session.salary_box():
        return [f"set-up: the focus is in {focus()}"]
    # Set-up, as BehaviourCases.h describes it (Ctrl+A first: a kept program's box
    # holds the last row's text).
    key("ctrl+a")
    run("xdotool", "type", "--delay", "80", "1300000")
    key("Return", "Home", "Delete")
    start = (start_state["start_box"], "0", start_state["start_result"])
    got = wait_for(lambda: probe("box", "Edit_Kyuuyo"),
                   lambda v: (v.get("text"), v.get("caret"), v.get("result")) == start)
    if (got.get("text"), got.get("caret"), got.get("result")) != start:
        return [f"set-up: {got}"]

    key(row["keys"])
    faults = []
    if row["focus"] == "Edit_Kyuuyo":
        # The marker: End after the key, so the caret at the end means the key has
        # been handled, whatever it did.
        key("End")
        wanted = (row["box"], str(len(row["box"])))
        got = wait_for(lambda: probe("box", "Edit_Kyuuyo"),
                       lambda v: (v.get("text"), v.get("caret")) == wanted)
        if (got.get("text"), got.get("caret")) != wanted:
            faults.append(f"salary box {got.get('text')!r} caret {got.get('caret')}, "
                          f"expected {wanted!r}")
    else:
        wait_for(focus, lambda v: v == row["focus"])
    after = probe("box", "Edit_Kyuuyo")
    if after.get("text") != row["box"]:
        faults.append(f"salary box {after.get('text')!r}, expected {row['box']!r}")
    if after.get("result") != row["result"]:
        faults.append(f"result {after.get('result')!r}, expected {row['result']!r}")
    where = focus()
    if where != row["focus"]:
        faults.append(f"focus in {where}, expected {row['focus']}")
    opened = probe("dialogs").get("dialogs", "0") != "0"
    if opened != row["message"]:
        faults.append("a message box opened" if opened else "no message box opened")
    if faults:
        run("import", "-window", "root",
            os.path.join(artifacts, f"win32-key-{row['name']}.png"), check=False)
    return faults


def attempt(session, start_state, row):
    """The row's faults, a step that could not go on among them; after a fault the
    next row starts a fresh program."""
    try:
        faults = check(session, start_state, row)
    except (AssertionError, subprocess.SubprocessError) as error:
        faults = [f"broke off: {error}"]
        if session.program and lost_sight(error, session.program, session.window):
            faults = [f"probe: {error}"]
    if faults:
        try:
            session.end()
        except (AssertionError, subprocess.SubprocessError) as error:
            faults.append(f"broke off: {error}")
    return faults


lines = [line for line in run(wine_run, rows_exe).splitlines() if line.strip()]
start_state, rows = json.loads(lines[0]), [json.loads(line) for line in lines[1:]]
run("setxkbmap", "de")
only = os.environ.get("BRANSOLI_ROWS")  # a part of the row names, to run a few
failed = ran = 0
session = Session()
for row in rows:
    if only and only not in row["name"]:
        continue
    if row["reach"] != "everywhere":
        why = "the desktop takes the key" if row["reach"] == "desktop-key" else \
            "no layout here makes it"
        print(f"in-process only {row['name']}: {why}")
        continue
    ran += 1
    faults = attempt(session, start_state, row)
    # Now and then a program under Wine takes no key at all though it is the active
    # window with the X focus: such a set-up starts the row again, once, with a fresh
    # program, and says so; so does a row on which box_probe lost sight of the form.
    if faults and faults[0].startswith(("set-up", "probe")):
        print(f"again {row['name']}: {faults[0]}")
        faults = attempt(session, start_state, row)
    print(f"{'FAIL' if faults else 'ok  '} {row['name']} ({row['keys']})")
    for fault in faults:
        print(f"     {fault}")
    failed += bool(faults)
try:
    session.end()
except (AssertionError, subprocess.SubprocessError) as error:
    print(f"FAIL at the end: {error}")
    failed += 1
print(f"{ran} key rows under Wine ({locale}), {failed} failed")
if ran == 0:  # an empty table, or a BRANSOLI_ROWS that names no row, checks nothing
    print(f"FAIL: no row ran: {len(rows)} rows in the table, BRANSOLI_ROWS={only!r}")
sys.exit(1 if failed or ran == 0 else 0)
