#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window with the real Japanese input method: fcitx5 with Mozc, through the Qt 6
frontend. Types with real X key events, with the input method on and off, and reads
the three boxes through AT-SPI.

    input_method.py <bransoli executable> <path of fcitx5's Qt 6 frontend plugin>

input_method.sh provides the private bus and the running fcitx5."""

import os
import subprocess
import sys
import time

import pyatspi
from atspi_tree import descendants, find_application

failures = []


def fail(what):
    print("FAIL:", what)
    failures.append(what)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def input_method(on):
    subprocess.run(["fcitx5-remote", "-o" if on else "-c"], check=True)
    # 2: active (Mozc), 1: inactive (the keyboard)
    want = "2" if on else "1"
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        if subprocess.run(["fcitx5-remote"], capture_output=True, text=True).stdout.strip() == want:
            return
        time.sleep(0.05)
    fail(f"fcitx5 did not turn the input method {'on' if on else 'off'}")


class Window:
    def __init__(self, app):
        boxes = {}
        for node in descendants(app):
            if node.getRole() == pyatspi.ROLE_TEXT:
                boxes[node.name] = node
        self.salary = boxes["社会保険など控除後の給与"]
        self.dependents = boxes["扶養家族の数"]
        self.result = boxes["税額"]
        self.choices = {node.name: node for node in descendants(app)
                        if node.getRole() == pyatspi.ROLE_RADIO_BUTTON}

    @staticmethod
    def text(box):
        return box.queryText().getText(0, -1)

    def texts(self):
        return (self.text(self.salary), self.text(self.dependents), self.text(self.result))

    def expect(self, what, salary, dependents, result, settle=0.6):
        """Waits up to 5 s for the three texts; then, so that a late change is
        caught too, checks that they stay for settle seconds."""
        want = (salary, dependents, result)
        deadline = time.monotonic() + 5
        while self.texts() != want and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(settle)
        got = self.texts()
        if got != want:
            fail(f"{what}: boxes (salary, dependents, result) are {got}, expected {want}")

    def spouse(self, name):
        action = self.choices[name].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
        deadline = time.monotonic() + 5
        while not self.choices[name].getState().contains(pyatspi.STATE_CHECKED):
            if time.monotonic() > deadline:
                fail(f"{name} was never chosen")
                return
            time.sleep(0.05)

    def focus(self, box):
        """Focuses the box and selects its whole text, so that typing replaces it.
        (Not with Ctrl+A: its control character would reset the result.)"""
        box.queryComponent().grabFocus()
        deadline = time.monotonic() + 5
        while not box.getState().contains(pyatspi.STATE_FOCUSED):
            if time.monotonic() > deadline:
                fail(f"{box.name} never took the focus")
                return
            time.sleep(0.05)
        box.queryText().setSelection(0, 0, box.queryText().characterCount)


def main():
    program_path, frontend = sys.argv[1], sys.argv[2]
    env = dict(os.environ, QT_IM_MODULE="fcitx", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([program_path], env=env)
    try:
        app = find_application("Quilmark")
        if app is None:
            fail("the program never appeared on the accessibility bus")
            return report()
        with open(f"/proc/{program.pid}/maps") as maps:
            if os.path.realpath(frontend) not in maps.read():
                fail(f"the program has not loaded fcitx5's Qt 6 frontend {frontend}")
                return report()
        # Now and then openbox leaves a new window inactive; a user would click it.
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid),
             "--name", "^Bransoli$"], capture_output=True, text=True, timeout=20).stdout.split()
        if not window:
            fail("no window captioned Bransoli")
            return report()
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=True, timeout=20)
        w = Window(app)
        w.expect("start", "0", "0", "0", settle=0)

        # Input method off: the keys are typed as they are.
        w.focus(w.salary)
        input_method(False)
        type_text("300000")
        key("Return")
        w.expect("typed with the input method off, then Enter", "300000", "0", "13070")

        # On: the composition (preedit) is not typed, so the result stays and the
        # box does not count it; Backspace edits the composition, not the box.
        w.focus(w.salary)
        key("End")  # the caret after 300000, two bytes left
        input_method(True)
        type_text("aiueo")
        w.expect("composing あいうえお", "300000", "0", "13070")
        key("BackSpace")
        w.expect("Backspace while composing", "300000", "0", "13070")
        # The Enter that commits あいうえ is no Calculate; the commit is typed text
        # (the result goes to 0) cut to the two bytes left: あ.
        key("Return")
        w.expect("Enter committing あいうえ", "300000あ", "0", "0")

        # Backspace that empties the composition ends it without reaching the box;
        # the next Enter is the box's again, and calculates (with a spouse: 10530).
        w.focus(w.salary)
        input_method(False)
        type_text("300000")
        key("Return")
        w.expect("300000 again", "300000", "0", "13070")
        w.spouse("あり")
        w.focus(w.salary)
        key("End")
        input_method(True)
        type_text("a")
        key("BackSpace")
        w.expect("あ composed and erased", "300000", "0", "13070")
        key("Return")
        w.expect("Enter after the composition ended", "300000", "0", "10530")

        # A commit never splits a character: one byte left, a converted candidate
        # (two bytes) does not go in, though it still counts as typing.
        w.focus(w.salary)
        input_method(False)
        type_text("1234567")
        key("Return")
        w.expect("1234567 then Enter", "1234567", "0", "167020")
        key("End")
        input_method(True)
        type_text("zei")
        key("space")  # convert: Mozc shows its first candidate
        w.expect("converting ぜい", "1234567", "0", "167020")
        key("Return")
        w.expect("committing the candidate", "1234567", "0", "0")
        # Where it fits, the chosen candidate goes in whole.
        w.focus(w.dependents)
        type_text("zei")
        key("space", "Return")
        w.expect("candidate committed into the dependents box", "1234567", "税", "0")

        # A commit at the start of a box is cut, not the user's digits after it:
        # 税額 at Home of 123456 leaves room for 税 alone.
        w.focus(w.salary)
        input_method(False)
        type_text("123456")
        key("Home")
        input_method(True)
        type_text("zeigaku")
        key("space")  # convert: Mozc's first candidate is 税額
        key("Return")
        w.expect("committing 税額 at the start of 123456", "税123456", "税", "0")

        # Full-width digits: the leading-integer rule reads none of them. The salary
        # box takes four of the six (its eight bytes); the Enter that commits them
        # is no Calculate, the next one is.
        w.focus(w.dependents)
        type_text("1")
        key("Return")
        w.expect("committing １ into the dependents box", "税123456", "１", "0")
        w.focus(w.salary)
        type_text("300000")
        key("Return")
        w.expect("committing ３０００００", "３０００", "１", "0")
        key("Return")
        w.expect("Calculate with full-width digits", "0", "0", "0")
        input_method(False)
        return report()
    finally:
        program.terminate()
        program.wait(10)


def report():
    if not failures:
        print("input method: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
