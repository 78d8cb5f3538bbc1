#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The key rows of the shared behaviour cases (ui/core/testing/BehaviourCases.h) end
to end under Wine: one bransoli.exe for the rows in turn (started afresh after a row
that failed), each key pressed by xdotool on a German keyboard layout, whose third
level (AltGr) types characters of its own, and the window read back from outside
with box_probe.exe.

A row that leaves the salary box as it was proves first that its key arrived: End
follows it, and the row is read once the caret has reached the end of the box.

Runs on an X server of its own (scripts/with-desktop.sh), whose layout it sets.

  key_rows.py <wine-run.sh> <bransoli.exe> <box_probe.exe> <key_rows_json.exe>
              <artifacts> <locale>
"""

import json
import os
import sys

from runner import (Probe, arguments, ending, key, key_row_left_out, run, run_rows, start, stop,
                    wait_for)

wine_run, exe, box_probe, rows_exe, artifacts, locale = arguments()
BOXES = ("Edit_Kyuuyo", "Edit_FuyouCnt", "Edit_Zeigaku")
# A program under Wine on a busy machine handles a key within seconds.
KEY_SECONDS = 15
probe = Probe(wine_run, box_probe)


def focus():
    for box in BOXES:
        if probe.ask("box", box).get("focused") == "1":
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
        """A program with the focus in the salary box: a fresh one goes there by Tab
        from the result box, where its first focus is; a kept one back from where
        the last row left it."""
        if self.program:
            where = focus()
            if where == "Edit_Zeigaku":
                key("Tab")
            elif where == "Edit_FuyouCnt":
                key("shift+Tab")
            elif where != "Edit_Kyuuyo":
                self.end()
        if not self.program:
            self.program, self.window = start(wine_run, exe, probe, 60)
            key("Tab")
        return wait_for(focus, lambda v: v == "Edit_Kyuuyo", KEY_SECONDS) == "Edit_Kyuuyo"


def check(session, start_state, row):
    if not session.salary_box():
        return [f"set-up: Tab left the focus in {focus()}, not in the salary box"]
    # Set-up, as BehaviourCases.h describes it (Ctrl+A first: a kept program's box
    # holds the last row's text).
    key("ctrl+a")
    run("xdotool", "type", "--delay", "80", "1300000")
    key("Return", "Home", "Delete")
    start = (start_state["start_box"], "0", start_state["start_result"])
    got = wait_for(lambda: probe.ask("box", "Edit_Kyuuyo"),
                   lambda v: (v.get("text"), v.get("caret"), v.get("result")) == start,
                   KEY_SECONDS)
    if (got.get("text"), got.get("caret"), got.get("result")) != start:
        return [f"set-up: {got}"]

    key(row["keys"])
    faults = []
    if row["focus"] == "Edit_Kyuuyo":
        # The marker: End after the key, so the caret at the end means the key has
        # been handled, whatever it did.
        key("End")
        wanted = (row["box"], str(len(row["box"])))
        got = wait_for(lambda: probe.ask("box", "Edit_Kyuuyo"),
                       lambda v: (v.get("text"), v.get("caret")) == wanted, KEY_SECONDS)
        if (got.get("text"), got.get("caret")) != wanted:
            faults.append(f"salary box {got.get('text')!r} caret {got.get('caret')}, "
                          f"expected {wanted!r}")
    else:
        wait_for(focus, lambda v: v == row["focus"], KEY_SECONDS)
    after = probe.ask("box", "Edit_Kyuuyo")
    if after.get("text") != row["box"]:
        faults.append(f"salary box {after.get('text')!r}, expected {row['box']!r}")
    if after.get("result") != row["result"]:
        faults.append(f"result {after.get('result')!r}, expected {row['result']!r}")
    where = focus()
    if where != row["focus"]:
        faults.append(f"focus in {where}, expected {row['focus']}")
    opened = probe.ask("dialogs").get("dialogs", "0") != "0"
    if opened != row["message"]:
        faults.append("a message box opened" if opened else "no message box opened")
    if faults:
        run("import", "-window", "root",
            os.path.join(artifacts, f"win32-key-{row['name']}.png"), check=False)
    return faults


def main():
    lines = [line for line in run(wine_run, rows_exe).splitlines() if line.strip()]
    start_state, rows = json.loads(lines[0]), [json.loads(line) for line in lines[1:]]
    run("setxkbmap", "de")
    session = Session()

    def row_in_session(row):
        """The row's faults; after a fault the next row starts a fresh program."""
        try:
            faults = check(session, start_state, row)
        except AssertionError as error:
            faults = [f"broke off: {error}"]
        if faults:
            try:
                session.end()
            except AssertionError as error:
                faults.append(f"broke off: {error}")
        return faults

    status = run_rows(rows, row_in_session, f"key rows under Wine ({locale})", key_row_left_out)
    return ending(status, session.end, probe.close)


if __name__ == "__main__":
    sys.exit(main())
