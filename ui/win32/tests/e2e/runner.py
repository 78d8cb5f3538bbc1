# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Windows end-to-end runners (input_paths.py, key_rows.py) share: their
arguments and environment, a command whose failure says what it printed, box_probe's
answers and when a failure is the probe's own, a key press, and starting and closing
the program."""

import os
import re
import subprocess
import sys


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


def run(*command, check=True):
    """The command's output; with check, a failure says its code and what it printed."""
    done = subprocess.run(command, capture_output=True, text=True)
    if check and done.returncode != 0:
        named = " ".join(os.path.basename(part) for part in command)
        raise AssertionError(f"{named} ended with code {done.returncode}: "
                             f"out {done.stdout!r}, err {done.stderr!r}")
    return done.stdout


ESCAPES = {"r": "\r", "n": "\n", "t": "\t"}


def parse(output):
    """box_probe's name=value lines; a value's backslash, tab and line breaks come
    escaped as in C."""
    values = {}
    for line in output.split("\n"):
        name, _, value = line.partition("=")
        values[name] = re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), value)
    return values


def ask(wine_run, box_probe, *what):
    """box_probe's answer. Now and then the probe's own process under Wine ends with
    code 1 having printed nothing, not even what it missed: such a run tells nothing
    of the program, so it is said and the probe asked again, up to twice."""
    for again in (True, True, False):
        done = subprocess.run([wine_run, box_probe, *what], capture_output=True, text=True)
        if done.returncode == 0 or done.stdout or done.stderr or not again:
            break
        print(f"     box_probe {' '.join(what)} ended with code {done.returncode} "
              "and printed nothing: asked again")
    if done.returncode != 0:
        raise AssertionError(f"box_probe {' '.join(what)} ended with code {done.returncode}: "
                             f"out {done.stdout!r}, err {done.stderr!r}")
    return parse(done.stdout)


def lost_sight(error, program, window):
    """Whether box_probe, not the program, failed: it found no form though the program
    still runs and its window is still on the X display. A row that breaks off so is
    started again, once, like one whose set-up failed."""
    return ("box_probe: no window of the form's class" in str(error)
            and program.poll() is None
            and window in run("xdotool", "search", "--name", "^Bransoli$", check=False).split())


def key(*names):
    run("xdotool", "key", "--delay", "80", *names)


def start(wine_run, exe, seconds):
    """The program started under Wine and its window's X id, shown within seconds."""
    program = subprocess.Popen([wine_run, exe])
    try:
        window = run("timeout", str(seconds), "xdotool", "search", "--sync", "--onlyvisible",
                     "--name", "^Bransoli$").split()[0]
    except AssertionError:
        program.terminate()
        program.wait()
        raise AssertionError(f"no window within {seconds} s of the start")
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
