# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows edition's end-to-end driver, under the shared row runner
(scripts/e2e_rows.py): the runners' arguments and environment, box_probe serving
questions about the running program, a key press, and starting and closing the
program."""

import os
import queue
import re
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../scripts"))
from e2e_rows import expect_soon, key_row_left_out, run, run_rows, wait_for  # noqa: E402,F401  (the runners' imports)


def arguments():
    """wine-run.sh, bransoli.exe, box_probe.exe, the rows' exe, the artifacts folder and
    the locale, with the locale set and the folder made; exit 77 (skipped) without an X
    display."""
    wine_run, exe, box_probe, rows_exe, artifacts, locale = sys.argv[1:7]
    if not os.environ.get("DISPLAY"):
        print("no X display: run under scripts/with-desktop.sh", file=sys.stderr)
        sys.exit(77)
    os.environ["LANG"] = os.environ["LC_ALL"] = locale
    os.makedirs(artifacts, exist_ok=True)
    return wine_run, exe, box_probe, rows_exe, artifacts, locale


ESCAPES = {"r": "\r", "n": "\n", "t": "\t"}


def parse(lines):
    """box_probe's name=value lines; a value's backslash, tab and line breaks come
    escaped as in C."""
    values = {}
    for line in lines:
        name, _, value = line.rstrip("\n").partition("=")
        values[name] = re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), value)
    return values


class Probe:
    """One box_probe.exe serving questions for the whole run, whatever program is
    running: one Windows process started for the run, not one per question."""

    # Its own longest wait is a minute (a context menu, a copy): past this it hangs.
    SECONDS = 90

    def __init__(self, wine_run, box_probe):
        self.said = tempfile.TemporaryFile(mode="w+", encoding="utf-8")
        self.process = subprocess.Popen([wine_run, box_probe, "serve"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.said,
                                        encoding="utf-8", bufsize=1)
        # Its lines as they come, "" once it has ended: a wait for an answer has a
        # time limit, which a read of the pipe has not.
        self.lines = queue.Queue()
        self.broken = None
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put("")

    def ended(self, what):
        """An AssertionError for a probe that stopped answering, with what it said."""
        try:
            status = self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            # wine-run.sh passes a TERM on to the probe under it.
            self.process.terminate()
            status = f"{self.process.wait()} (ended: it answered nothing for {self.SECONDS} s)"
        self.said.seek(0)
        self.broken = AssertionError(f"box_probe ended, asked {what!r}, with code {status}; "
                                     f"it said {self.said.read()!r}")
        return self.broken

    def ask(self, *what, check=True):
        """The answer's values; with check, one that missed what it looked for fails."""
        question = " ".join(what)
        if self.broken:
            raise self.broken
        try:
            self.process.stdin.write(question + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise self.ended(question) from None
        lines = []
        while True:
            try:
                line = self.lines.get(timeout=self.SECONDS)
            except queue.Empty:
                line = ""
            if not line:
                raise self.ended(question)
            if line == ".\n":
                break
            lines.append(line)
        values = parse(lines)
        if check and "missed" in values:
            raise AssertionError(f"box_probe {question}: {values['missed']}")
        return values

    def close(self):
        """Ends the probe; it must end cleanly, having said nothing."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass  # it had ended: its code and what it said tell
        status = self.process.wait(timeout=20)
        self.said.seek(0)
        said = self.said.read()
        if status != 0 or said:
            raise AssertionError(f"box_probe ended with code {status}; it said {said!r}")


def key(*names):
    run("xdotool", "key", "--delay", "80", *names)


def start(wine_run, exe, probe, seconds):
    """The program started under Wine, and its window's X id once it holds the X input
    focus and Windows has made it the foreground window: keys that come before go to
    another window, or to whatever window Wine still takes for the foreground."""
    program = subprocess.Popen([wine_run, exe])
    try:
        window = run("timeout", str(seconds), "xdotool", "search", "--sync", "--onlyvisible",
                     "--name", "^Bransoli$").split()[0]
        # xdotool's keys go to the window with the X input focus, which follows the
        # window manager's activation a moment later. Now and then openbox leaves a new
        # window inactive on a busy machine: then it is activated, as a user would
        # click it (scripts/e2e-common.sh's wait_for_keyboard_focus does the same).
        def x_focus():
            return (run("xdotool", "getactivewindow", check=False).strip(),
                    run("xdotool", "getwindowfocus", check=False).strip())
        focused = wait_for(x_focus, lambda now: now == (window, window), 5)
        if focused != (window, window):
            run("xdotool", "windowactivate", window, check=False)
            focused = wait_for(x_focus, lambda now: now == (window, window), seconds)
        if focused != (window, window):
            raise AssertionError(f"the window {window} never held the X input focus: active "
                                 f"{focused[0]}, focus {focused[1]}")
        state = wait_for(lambda: probe.ask("box", "Edit_Zeigaku"),
                         lambda v: v.get("foreground") == "1" and v.get("focused") == "1",
                         seconds)
        if state.get("foreground") != "1" or state.get("focused") != "1":
            raise AssertionError(f"the window never became the foreground window with the "
                                 f"focus in the result box: {state}")
    except AssertionError as error:
        program.terminate()
        program.wait()
        raise AssertionError(f"start: {error}") from None
    return program, window


def stop(program, window):
    """Closes the window; the program must then end, with exit code 0, and not before."""
    if program.poll() is not None:
        raise AssertionError(f"the program had ended on its own, with exit code "
                             f"{program.returncode}, before its window was closed")
    run("wmctrl", "-i", "-c", window, check=False)
    try:
        status = program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        # Not left behind for the next start, which looks for the one window by name.
        program.terminate()
        program.wait()
        raise AssertionError("the program had not ended 20 s after its window was closed")
    if status != 0:
        raise AssertionError(f"the program ended with exit code {status}")


def ending(status, *steps):
    """The run's exit code once each closing step has run: one that fails fails the run."""
    for step in steps:
        try:
            step()
        except AssertionError as error:
            print(f"FAIL at the end: {error}")
            status = 1
    return status
