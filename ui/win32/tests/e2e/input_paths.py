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

from runner import arguments, ask, key, lost_sight, parse, run, start, stop

wine_run, exe, box_probe, rows_exe, artifacts, locale = arguments()

SKIPPED = {"accessible-insert": "Windows' accessibility sets a box's whole value",
           "commit": "committed in the window tests; win32_input_method types through Mozc"}


def probe(*what):
    return ask(wine_run, box_probe, *what)


def xdotool(*args):
    run("xdotool", *args)


def type_text(text):
    xdotool("type", "--delay", "80", "--", text)


# A program under Wine on a busy machine handles a key, or sees the clipboard change,
# in seconds; one that has not done so within these has lost it.
KEY_SECONDS = 60


def wait_for(what, condition, seconds=KEY_SECONDS):
    """The first true value of condition(), polled; fails with what after seconds."""
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(what)
        time.sleep(0.1)
    return value


def set_clipboard(text):
    """xclip holds text in the X clipboard, once Windows programs see it there."""
    # xclip stays behind to serve the selection: not on the test's output, which it
    # would hold open.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wanted = text.replace("\r\n", "\n").replace("\n", "\r\n")  # Windows' line breaks
    wait_for(f"Wine's clipboard never showed {text!r}",
             lambda: probe("clipboard-text").get("text") in (text, wanted))


def handled(box, expected):
    """Waits until the program has handled every key sent to it so far, then returns
    the box as box_probe reads it. A probe's message is answered ahead of keys still
    queued, so the marker is a copy to the clipboard: the program handles keys in
    order, so once it owns a clipboard changed since, every earlier key has been
    handled. What is copied is the selection, or the character beside the caret,
    picked with Shift and an arrow and let go with the other arrow, so the box ends as
    it was. Ctrl+Insert copies and types no character (Ctrl+C types the character 3,
    which clears the result)."""
    text, caret, (start, end) = expected
    if start != end:
        keys, copied = ["ctrl+Insert"], text[start:end]
    elif caret > 0:
        keys, copied = ["shift+Left", "ctrl+Insert", "shift+Right"], text[caret - 1]
    else:
        keys, copied = ["shift+Right", "ctrl+Insert", "shift+Left"], text[:1]
    since = probe("clipboard")["sequence"]
    key(*keys)
    done = subprocess.run([wine_run, box_probe, "copied", since, box], capture_output=True,
                          text=True)
    state = parse(done.stdout)
    if done.returncode != 0:
        raise AssertionError(f"the program copied nothing (keys {'/'.join(keys)} with the box at "
                             f"{state}): a key was lost, or the box is not as expected")
    if state.get("copied") != copied:
        raise AssertionError(f"the copy of {copied!r} gave {state.get('copied')!r}: the box is "
                             f"at {state}")
    # The arrow that lets the copied character go may still be on its way: the box is
    # as expected once it has arrived, and no earlier state of the box matches.
    wanted = {"text": text, "caret": str(caret), "selection": f"{start},{end}"}
    deadline = time.monotonic() + KEY_SECONDS
    while not all(state.get(name) == value for name, value in wanted.items()) and \
            time.monotonic() < deadline:
        time.sleep(0.1)
        state = probe("box", box)
    return state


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


def check(row):
    try:
        program, window = start(wine_run, exe, KEY_SECONDS)
    except AssertionError as error:
        return [f"set-up: {error}"]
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
        caret = row["caret"] + row["selected"]
        try:
            before = handled(box, (row["before"], caret, (row["caret"], caret)))
        except AssertionError as error:
            return [f"set-up: {error}"]
        tax = before["result"]
        if before["text"] != row["before"] or before["focused"] != "1" or tax == "0":
            return [f"set-up: {before}"]
        for s in row["steps"]:
            step(box, s["action"], s["text"])
        after = handled(box, (row["after"], row["caret_after"], tuple(row["selection_after"])))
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
    except AssertionError as error:
        if lost_sight(error, program, window):
            return [f"probe: {error}"]
        raise
    finally:
        stop(program, window)


def attempt(row):
    """The row's faults, a step that could not go on among them."""
    try:
        return check(row)
    except (AssertionError, subprocess.SubprocessError) as error:
        return [f"broke off: {error}"]


rows = [json.loads(line) for line in run(wine_run, rows_exe).splitlines() if line.strip()]
only = os.environ.get("BRANSOLI_ROWS")  # a part of the row names, to run a few
failed = ran = 0
for row in rows:
    if only and only not in row["name"]:
        continue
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
    # given, though it is the active window with the X focus, or shows no window
    # within a minute on a busy machine: such a set-up starts the row again with a
    # fresh program, once, and says so; so does a row on which box_probe lost sight of
    # the form.
    if faults and faults[0].startswith(("set-up", "probe")):
        print(f"again {row['name']}: {faults[0]}")
        faults = attempt(row)
    print(f"{'FAIL' if faults else 'ok  '} {row['name']}")
    for fault in faults:
        print(f"     {fault}")
    failed += bool(faults)
print(f"{ran} rows under Wine ({locale}), {failed} failed")
# A table that came out empty, or with no row for Windows, or a BRANSOLI_ROWS that
# names none, checks nothing.
if ran == 0:
    print(f"FAIL: no row ran: {len(rows)} rows in the table, BRANSOLI_ROWS={only!r}")
sys.exit(1 if failed or ran == 0 else 0)
