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

from runner import (Probe, arguments, ending, expect_soon, key, run, run_rows, start, stop,
                    wait_for)

wine_run, exe, box_probe, rows_exe, artifacts, locale = arguments()
probe = Probe(wine_run, box_probe)

SKIPPED = {"accessible-insert": "Windows' accessibility sets a box's whole value",
           "commit": "committed in the window tests; win32_input_method types through Mozc"}


def xdotool(*args):
    run("xdotool", *args)


def type_text(text):
    xdotool("type", "--delay", "80", "--", text)


# A program under Wine on a busy machine handles a key, or sees the clipboard change,
# in seconds; one that has not done so within these has lost it.
KEY_SECONDS = 60


def x_clipboard():
    """The X clipboard's text, "" while nobody answers for it."""
    try:
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              text=True, timeout=10).stdout
    except subprocess.TimeoutExpired:
        return ""


def set_clipboard(text):
    """xclip holds text in the X clipboard, once Windows programs see it there."""
    # xclip stays behind to serve the selection: not on the test's output, which it
    # would hold open.
    since = probe.ask("clipboard")["sequence"]
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Read while Wine was taking the X clipboard in, the Windows clipboard kept its old
    # text for good, now and then under load; that fits Wine giving up when another
    # process holds the clipboard open at that moment. So the probe opens it to read the
    # text only once it has changed, which it sees without opening it.
    expect_soon(f"Wine's clipboard never changed for {text!r}",
                lambda: probe.ask("clipboard")["sequence"] != since, KEY_SECONDS)
    wanted = text.replace("\r\n", "\n").replace("\n", "\r\n")  # Windows' line breaks
    expect_soon(f"Wine's clipboard never showed {text!r}",
                lambda: probe.ask("clipboard-text").get("text") in (text, wanted), KEY_SECONDS)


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
    since = probe.ask("clipboard")["sequence"]
    key(*keys)
    state = probe.ask("copied", since, box, check=False)
    if "missed" in state:
        raise AssertionError(f"the program copied nothing (keys {'/'.join(keys)} with the box at "
                             f"{state}): a key was lost, or the box is not as expected")
    if state.get("copied") != copied:
        raise AssertionError(f"the copy of {copied!r} gave {state.get('copied')!r}: the box is "
                             f"at {state}")
    # Wine hands a Windows program's copy on to the X clipboard a moment later, from a
    # thread of its own: xclip takes the X clipboard over only once the copy is there,
    # so that the two never cross.
    if copied:
        expect_soon(f"Wine never put the program's copy {copied!r} on the X clipboard",
                    lambda: x_clipboard() == copied, KEY_SECONDS)
    # The arrow that lets the copied character go may still be on its way: the box is
    # as expected once it has arrived, and no earlier state of the box matches.
    wanted = {"text": text, "caret": str(caret), "selection": f"{start},{end}"}
    if all(state.get(name) == value for name, value in wanted.items()):
        return state
    return wait_for(lambda: probe.ask("box", box),
                    lambda now: all(now.get(name) == value for name, value in wanted.items()),
                    KEY_SECONDS)


def right_click(box):
    x, y, w, h = map(int, probe.ask("box", box)["screen"].split(","))
    xdotool("mousemove", str(x + w - 8), str(y + h // 2), "click", "3")
    menu = probe.ask("menu")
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


def check(row):
    try:
        program, window = start(wine_run, exe, probe, KEY_SECONDS)
    except AssertionError as error:
        return [f"set-up: {error}"]
    try:
        box = row["box"]
        key("Tab")
        expect_soon("set-up: Tab never reached the salary box",
                    lambda: probe.ask("box", "Edit_Kyuuyo").get("focused") == "1", KEY_SECONDS)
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
    finally:
        stop(program, window)


def left_out(row):
    """Why a row does not run here, or None."""
    if row["linux_only"]:
        return "Linux only"
    actions = {s["action"] for s in row["steps"]}
    reasons = [SKIPPED[a] for a in actions if a in SKIPPED]
    if any(s["action"] == "type" and not s["text"].isascii() for s in row["steps"]):
        reasons.append("a character off the keyboard layout")
    return reasons[0] if reasons else None


def main():
    rows = [json.loads(line) for line in run(wine_run, rows_exe).splitlines() if line.strip()]
    return ending(run_rows(rows, check, f"rows under Wine ({locale})", left_out), probe.close)


if __name__ == "__main__":
    sys.exit(main())
