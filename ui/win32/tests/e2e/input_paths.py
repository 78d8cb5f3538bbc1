#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The shared input-path table (ui/core/testing/InputPaths.h) end to end under Wine:
bransoli.exe started afresh for each row, driven with real X events from xdotool (keys,
the clipboard through xclip, a right click and a click on the menu's Paste), and read
back from outside with box_probe.exe.

Rows left out, each for its reason: the primary selection and drops from another
program (Linux's; the table marks them), insertion at the caret by assistive
technology (Windows' accessibility sets a box's whole value), and an input method's
commit of the table's words (the window tests commit them through the input context;
win32_input_method types through fcitx5 with Mozc), and typing a character off the
keyboard layout (xdotool maps it to a spare key for a moment, which Wine's keyboard
mapping does not follow reliably, and which unsettles the next program's keys; the
window tests type it, and a Japanese user types it through the input method).

  input_paths.py <wine-run.sh> <bransoli.exe> <box_probe.exe> <input_paths_json.exe>
                 <artifacts> <locale>
"""

import json
import os
import subprocess
import sys
import time

wine_run, exe, box_probe, rows_exe, artifacts, locale = sys.argv[1:7]
if not os.environ.get("DISPLAY"):
    print("no X display: run under scripts/with-desktop.sh", file=sys.stderr)
    sys.exit(77)
os.environ["LANG"] = os.environ["LC_ALL"] = locale
os.makedirs(artifacts, exist_ok=True)

SKIPPED = {"accessible-insert": "Windows' accessibility sets a box's whole value",
           "commit": "committed in the window tests; win32_input_method types through Mozc"}


def run(*command, check=True):
    """The command's output; with check, a failure says its code and what it printed."""
    done = subprocess.run(command, capture_output=True, text=True)
    if check and done.returncode != 0:
        named = " ".join(os.path.basename(part) for part in command)
        raise AssertionError(f"{named} ended with code {done.returncode}: "
                             f"out {done.stdout!r}, err {done.stderr!r}")
    return done.stdout


def probe(*what):
    values = {}
    for line in run(wine_run, box_probe, *what).splitlines():
        name, _, value = line.partition("=")
        values[name] = value
    return values


def xdotool(*args):
    run("xdotool", *args)
    time.sleep(0.3)


def key(*names):
    xdotool("key", "--delay", "80", *names)


def type_text(text):
    xdotool("type", "--delay", "80", "--", text)


def set_clipboard(text):
    # xclip stays behind to serve the selection: not on the test's output, which it
    # would hold open.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.2)


def right_click(box):
    x, y, w, h = map(int, probe("box", box)["screen"].split(","))
    xdotool("mousemove", str(x + w - 8), str(y + h // 2), "click", "3")
    menu = probe("menu")
    if "paste" not in menu:
        raise AssertionError("a right click opened no menu")
    return menu


def step(box, action, text):
    if action == "type":
        type_text(text)
    elif action == "ctrl-v":
        set_clipboard(text)
        key("ctrl+v")
    elif action == "shift-insert":
        set_clipboard(text)
        key("shift+Insert")
    elif action == "menu-paste-click":
        set_clipboard(text)
        x, y = right_click(box)["paste"].split(",")
        xdotool("mousemove", x, y)
        xdotool("click", "1")
    elif action == "menu-paste-key":
        set_clipboard(text)
        right_click(box)
        key("p")
    elif action == "menu-escape":
        right_click(box)
        key("Escape")
    elif action == "undo":
        key("ctrl+z")
    elif action == "tab-out-and-back":
        key("Tab")
        key("shift+Tab")
    else:
        raise AssertionError(f"no way to {action} on Windows")


def start():
    program = subprocess.Popen([wine_run, exe])
    try:
        window = run("timeout", "30", "xdotool", "search", "--sync", "--onlyvisible",
                     "--name", "^Bransoli$").split()[0]
    except AssertionError:
        program.terminate()
        program.wait()
        raise AssertionError("no window within 30 s of the start")
    return program, window


def settle(window):
    # Active for the window manager, then holding the X input focus, which follows.
    for _ in range(100):
        if run("xdotool", "getactivewindow", check=False).strip() == window and \
                run("xdotool", "getwindowfocus", check=False).strip() == window:
            break
        time.sleep(0.1)
    # Keys go where Wine has put the focus: the result box, once it is there.
    for _ in range(20):
        if probe("box", "Edit_Zeigaku").get("focused") == "1":
            break
        time.sleep(0.2)


def stop(program, window):
    run("wmctrl", "-i", "-c", window, check=False)
    try:
        status = program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        # Not left behind for the next row, which looks for the one window by class.
        program.terminate()
        program.wait()
        raise AssertionError("the program had not ended 20 s after its window was closed")
    if status != 0:
        raise AssertionError(f"the program ended with exit code {status}")


def check(row):
    program, window = start()
    try:
        settle(window)
        box = row["box"]
        # Wine can drop a key that comes as its window takes the focus, however
        # settled both look: Tab again until it has reached the salary box.
        for _ in range(6):
            key("Tab")
            if probe("box", "Edit_Kyuuyo").get("focused") == "1":
                break
            time.sleep(1)
        type_text(row["salary"])
        if box == "Edit_FuyouCnt":
            key("Tab")
            type_text(row["before"])
        key("Return", *(["shift+Tab"] if box == "Edit_Zeigaku" else []))
        key("Home", *["Right"] * row["caret"], *["shift+Right"] * row["selected"])
        before = probe("box", box)
        tax = before["result"]
        if before["text"] != row["before"] or before["focused"] != "1" or tax == "0":
            return [f"set-up: {before}"]
        for s in row["steps"]:
            step(box, s["action"], s["text"])
        after = probe("box", box)
        result = after["result"]
        wanted = {"text": row["after"], "caret": str(row["caret_after"]),
                  "selection": ",".join(map(str, row["selection_after"]))}
        faults = [f"{name}: {after.get(name)!r}, expected {value!r}"
                  for name, value in wanted.items() if after.get(name) != value]
        if box != "Edit_Zeigaku" and (result == "0") != row["resets"]:
            faults.append(f"result box {result!r}: {'a' if row['resets'] else 'no'} reset expected")
        if faults:
            run("import", "-window", "root",
                os.path.join(artifacts, f"win32-input-{row['name']}.png"), check=False)
        return faults
    finally:
        stop(program, window)


def attempt(row):
    """The row's faults, a step that could not go on among them."""
    try:
        return check(row)
    except (AssertionError, subprocess.SubprocessError) as error:
        return [f"broke off: {error}"]


rows = [json.loads(line) for line in run(wine_run, rows_exe).splitlines() if line.strip()]
failed = ran = 0
for row in rows:
    actions = {s["action"] for s in row["steps"]}
    reasons = [SKIPPED[a] for a in actions if a in SKIPPED]
    if any(s["action"] == "type" and not s["text"].isascii() for s in row["steps"]):
        reasons.append("a character off the keyboard layout")
    if row["linux_only"] or reasons:
        print(f"skip {row['name']}: {'Linux only' if row['linux_only'] else reasons[0]}")
        continue
    ran += 1
    faults = attempt(row)
    # Now and then a program under Wine takes no key at all, however long it is
    # given, though it is the active window with the X focus: such a set-up starts
    # the row again with a fresh program, once, and says so.
    if faults and faults[0].startswith("set-up"):
        print(f"again {row['name']}: {faults[0]}")
        faults = attempt(row)
    print(f"{'FAIL' if faults else 'ok  '} {row['name']}")
    for fault in faults:
        print(f"     {fault}")
    failed += bool(faults)
print(f"{ran} rows under Wine ({locale}), {failed} failed")
sys.exit(1 if failed else 0)
