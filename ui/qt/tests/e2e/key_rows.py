#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The key rows of the shared behaviour cases (BehaviourCases.h, written as JSON by
key_rows_json), end to end on the real program: each key pressed by xdotool on a
German keyboard layout, whose third level (AltGr) types characters of its own, into
a fresh program per row; the boxes, the focus and any message box read back through
AT-SPI, so reading sends no keys.

A row that leaves the salary box as it was proves first that its key arrived: End
follows it, and the row is read once the caret has reached the end of the box.

    key_rows.py <bransoli executable> <key_rows_json executable>

Needs an X server of its own with a window manager, and a D-Bus session bus
(key_rows.sh provides all three): the layout is the display's."""

import json
import os
import subprocess
import sys
import time

import pyatspi
from atspi_tree import descendants, find_application

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../scripts"))
from e2e_rows import key_row_left_out, run_rows, wait_for as wait_until  # noqa: E402

BOX_NAMES = {
    "Edit_Kyuuyo": "社会保険など控除後の給与",
    "Edit_FuyouCnt": "扶養家族の数",
    "Edit_Zeigaku": "税額",
}


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def wait_for(read, wanted, seconds=10.0):
    """Polls read() until it gives wanted; the last value read."""
    return wait_until(read, lambda value: value == wanted, seconds, 0.05)


def start(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8")
    process = subprocess.Popen([program], env=env)
    found = subprocess.run(
        ["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
         str(process.pid), "--name", "^Bransoli$"], capture_output=True, text=True)
    if not found.stdout.split():
        process.kill()
        raise RuntimeError("no window captioned Bransoli")
    window = found.stdout.split()[0]
    active = lambda: subprocess.run(["xdotool", "getactivewindow"], capture_output=True,  # noqa: E731
                                    text=True).stdout.strip()
    if wait_for(active, window) != window:
        process.kill()
        raise RuntimeError("the window never became active")
    app = find_application("Quilmark")
    if app is None:
        process.kill()
        raise RuntimeError("the program never appeared on the accessibility bus")
    boxes = {}
    deadline = time.monotonic() + 10
    while len(boxes) < 3 and time.monotonic() < deadline:
        for node in descendants(app):
            for name, label in BOX_NAMES.items():
                if node.name == label and node.getRole() == pyatspi.ROLE_TEXT:
                    boxes[name] = node
        time.sleep(0.05)
    if len(boxes) < 3:
        process.kill()
        raise RuntimeError("the boxes are missing on the accessibility bus")
    return process, app, boxes


def stop(process):
    xdotool("key", "alt+F4")
    try:
        code = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise RuntimeError("the program did not end after Alt+F4")
    if code != 0:
        raise RuntimeError(f"exit code {code}")


def text(box):
    return box.queryText().getText(0, -1)


def focused(boxes):
    for name, box in boxes.items():
        if box.getState().contains(pyatspi.STATE_FOCUSED):
            return name
    return "elsewhere"


def message_open(app):
    return any(node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
               and node.getState().contains(pyatspi.STATE_SHOWING) for node in app)


def run_row(program, start_state, row):
    process, app, boxes = start(program)
    try:
        salary, result = boxes["Edit_Kyuuyo"], boxes["Edit_Zeigaku"]
        # Set-up, as BehaviourCases.h describes it.
        xdotool("key", "Tab")
        if wait_for(lambda: focused(boxes), "Edit_Kyuuyo") != "Edit_Kyuuyo":
            raise RuntimeError("Tab did not reach the salary box")
        xdotool("type", "--delay", "30", "1300000")
        xdotool("key", "Return")
        if wait_for(lambda: text(result), start_state["start_result"]) != \
                start_state["start_result"]:
            raise RuntimeError(f"set-up: the result box shows {text(result)!r}")
        xdotool("key", "--delay", "30", "Home", "Delete")
        started = (start_state["start_box"], 0)
        got = wait_for(lambda: (text(salary), salary.queryText().caretOffset), started)
        if got != started:
            raise RuntimeError(f"set-up: the salary box holds {got!r}")

        xdotool("key", row["keys"])
        faults = []
        if row["focus"] == "Edit_Kyuuyo":
            # The marker: End after the key, so the caret at the end means the key
            # has been handled, whatever it did.
            xdotool("key", "End")
            wanted = (row["box"], len(row["box"]))
            got = wait_for(lambda: (text(salary), salary.queryText().caretOffset), wanted)
            if got != wanted:
                faults.append(f"salary box {got!r}, expected {wanted!r}")
        else:
            got = wait_for(lambda: focused(boxes), row["focus"])
            if got != row["focus"]:
                faults.append(f"focus in {got}, expected {row['focus']}")
            if text(salary) != row["box"]:
                faults.append(f"salary box {text(salary)!r}, expected {row['box']!r}")
        if text(result) != row["result"]:
            faults.append(f"result {text(result)!r}, expected {row['result']!r}")
        if focused(boxes) != row["focus"]:
            faults.append(f"focus in {focused(boxes)}, expected {row['focus']}")
        if message_open(app) != row["message"]:
            faults.append("a message box opened" if not row["message"] else "no message box")
        return faults
    finally:
        stop(process)


def main():
    program, table = sys.argv[1:3]
    lines = subprocess.run([table], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    start_state, rows = json.loads(lines[0]), [json.loads(line) for line in lines[1:]]
    subprocess.run(["setxkbmap", "de"], check=True)
    return run_rows(rows, lambda row: run_row(program, start_state, row), "key rows end to end",
                    key_row_left_out)


if __name__ == "__main__":
    sys.exit(main())
