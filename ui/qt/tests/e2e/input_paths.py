#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The input-path table both editions share (InputPaths.h, written as JSON by
input_paths_json), end to end on the real program with real X events: xdotool's keys
and clicks, the clipboard and primary selection held by xclip, and text written
through AT-SPI as assistive technology writes it. Each box is read back through
AT-SPI (text, caret, selection), so reading it sends no keys. The alert for a refused
insertion is the in-process table's to check: the X server's bell leaves no trace
here.

    input_paths.py <bransoli executable> <input_paths_json executable>

After each step the runner waits for a marker that proves the program has handled
every key sent before (handled()), so a key that the program refuses is seen refused,
not merely not yet arrived. A run in which no row ran fails.

Needs an X server with a window manager and a D-Bus session bus (input_paths.sh
provides the bus)."""

import itertools
import json
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402
from atspi_tree import descendants, find_application  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../scripts"))
from e2e_rows import expect_soon, run_rows  # noqa: E402

BOX_NAMES = {
    "Edit_Kyuuyo": "社会保険など控除後の給与",
    "Edit_FuyouCnt": "扶養家族の数",
    "Edit_Zeigaku": "税額",
}

failures = []


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def own_selection(which, text):
    """xclip holds text in the clipboard or the primary selection."""
    subprocess.run(["xclip", "-selection", which, "-i"], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + KEY_SECONDS
    while time.monotonic() < deadline:
        out = subprocess.run(["xclip", "-o", "-selection", which], capture_output=True)
        if out.stdout.decode(errors="replace") == text:
            return
        time.sleep(0.05)
    raise RuntimeError(f"xclip never took the {which} selection")


def bind_keys(characters):
    """Gives each character outside the keymap a spare keycode of its own, for the
    whole run. xdotool would otherwise bind one for a moment and take it back, and a
    program that reads the keymap late (a busy machine) sees the key as nothing."""
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    low, high = ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    per = ctypes.c_int()
    syms = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
    spare = [low.value + i for i in range(count)
             if all(syms[i * per.value + j] == 0 for j in range(per.value))]
    x11.XFree(syms)
    for character, keycode in zip(sorted(characters), reversed(spare)):
        keysym = (ctypes.c_ulong * 2)(0x1000000 + ord(character), 0x1000000 + ord(character))
        x11.XChangeKeyboardMapping(display, keycode, 2, keysym, 1)
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)


def type_text(text):
    if text.isascii():
        xdotool("type", "--delay", "30", "--", text)
    else:  # each character's keysym is in the keymap (bind_keys)
        xdotool("key", "--delay", "100", *[f"U{ord(c):04X}" for c in text])


def state(box):
    """The box's text, caret and selection, as AT-SPI reports them."""
    text = box.queryText()
    whole = text.getText(0, -1)
    caret = text.caretOffset
    selection = (caret, caret)
    if text.getNSelections() > 0:
        start, end = text.getSelection(0)
        if start != end:
            selection = (start, end)
    return whole, caret, selection


# A sanitizer build on a busy machine handles a key, or opens a menu, in seconds; a
# program that has not done so within these has lost it.
KEY_SECONDS = 60
MENU_SECONDS = 60


def wait_for(what, condition, seconds=KEY_SECONDS):
    """Polls condition() until it is true; fails with what after seconds."""
    expect_soon(what, condition, seconds, 0.05)


def owned_by_program():
    """Qt offers text/plain; xclip offers UTF8_STRING only."""
    targets = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"],
                             capture_output=True, text=True).stdout.split()
    return "text/plain" in targets


def handled(box, expected):
    """Waits until the program has handled every key sent to it so far, then returns
    the box's state, which should be expected (text, caret, selection). The marker is
    a copy to the clipboard: the program handles keys in order, so once its copy is
    there, every earlier key has been handled. What is copied is the selection, or
    the character beside the caret, picked with Shift and an arrow and let go with
    the other arrow, so the box ends as it was. Ctrl+Insert copies and types nothing
    (Ctrl+C types the character 3, which clears the result). The clipboard is taken
    back from the program first, so that the copy shows; while xclip holds it, what
    xclip holds may be a paste the program has yet to read, and is left alone."""
    text, caret, (start, end) = expected
    if start != end:
        keys, copied = ["ctrl+Insert"], text[start:end]
    elif caret > 0:
        keys, copied = ["shift+Left", "ctrl+Insert", "shift+Right"], text[caret - 1]
    else:
        keys, copied = ["shift+Right", "ctrl+Insert", "shift+Left"], text[:1]
    if owned_by_program():
        own_selection("clipboard", "(nothing copied yet)")
    xdotool("key", "--delay", "30", *keys)
    try:
        wait_for("no copy", owned_by_program)
    except AssertionError:
        raise RuntimeError(f"the program copied nothing (keys {'/'.join(keys)} with the box at "
                           f"{state(box)!r}): a key was lost, or the box is not as expected")
    got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                         text=True).stdout
    # The arrow that lets the copied character go may still be on its way: the box is
    # as expected once it has arrived, and no earlier state of the box matches.
    deadline = time.monotonic() + KEY_SECONDS
    value = state(box)
    while value != expected and time.monotonic() < deadline and got == copied:
        time.sleep(0.05)
        value = state(box)
    if got != copied:
        raise RuntimeError(f"the copy of {copied!r} gave {got!r}: the box is at {value!r}")
    return value


def center(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


class Events:
    """The AT-SPI events the runner waits for, as they arrive. Listened to from the
    start, before any program runs: a program asks the registry for the listeners
    once it starts, so it then sends these events from its first moment."""

    KINDS = ("object:state-changed:showing", "object:state-changed:focused")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(
            lambda event: self.seen.append((event.type, event.detail1, event.source)),
            *self.KINDS)

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def clear(self):
        self.pump()
        self.seen.clear()

    def wait(self, what, match, seconds, nudge=None):
        """The source of the first event that matches, once it has come; nudge() is
        called each second meanwhile."""
        deadline = time.monotonic() + seconds
        next_nudge = time.monotonic() + 1
        while True:
            self.pump()
            for kind, detail, source in self.seen:
                if source is not None and match(kind, detail, source):
                    return source
            if time.monotonic() > deadline:
                raise RuntimeError(f"{what} within {seconds} s")
            if nudge and time.monotonic() > next_nudge:
                nudge()
                next_nudge = time.monotonic() + 1
            time.sleep(0.02)


events = None


def open_menu(box):
    """Right-clicks the box and returns its context menu's items once the menu shows.
    Qt does not list a popup menu among the program's windows on the accessibility
    bus, but it reports the menu as it starts to show, and the items are its children.
    From then on the menu takes the keys; a click needs its window mapped as well
    (choose_by_click)."""
    events.clear()
    x, y, w, h = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + w - 5), str(y + h // 2), "click", "3")
    menu = events.wait("no context menu showed",
                       lambda kind, detail, source: kind.endswith(":showing") and detail == 1
                       and source.getRole() == pyatspi.ROLE_POPUP_MENU, MENU_SECONDS)
    return [item for item in menu if item is not None]


def choose_by_click(item):
    """Points at the item and clicks it once it lights up under the pointer (takes the
    accessible focus), which it does only once the menu's window is mapped there."""
    events.clear()
    x, y = center(item)
    xdotool("mousemove", "--sync", str(x), str(y))
    # A pointer that arrived before the window was mapped lights no item: move it again.
    offsets = itertools.cycle((1, 0))
    events.wait(f"{item.name!r} never lit up under the pointer",
                lambda kind, detail, source: kind.endswith(":focused") and detail == 1
                and source.getRole() == pyatspi.ROLE_MENU_ITEM and source.name == item.name,
                MENU_SECONDS,
                nudge=lambda: xdotool("mousemove", "--sync", str(x + next(offsets)), str(y)))
    xdotool("click", "1")


def menu_closed(items):
    return not any(item.getState().contains(pyatspi.STATE_SHOWING) for item in items)


def paste_item(items):
    for item in items:
        label = item.name.split("\t")[0].replace("&", "")
        if label in ("Paste", "貼り付け(P)", "貼り付け"):
            return item
    raise RuntimeError("the menu has no Paste: " + " | ".join(i.name for i in items))


def wait_menu_closed(items):
    deadline = time.monotonic() + MENU_SECONDS
    while not menu_closed(items):
        if time.monotonic() > deadline:
            raise RuntimeError("the context menu stayed open")
        time.sleep(0.05)


def perform(row, box, step):
    action, text = step["action"], step["text"]
    if action == "type":
        type_text(text)
    elif action == "ctrl-v":
        own_selection("clipboard", text)
        xdotool("key", "ctrl+v")
    elif action == "shift-insert":
        own_selection("clipboard", text)
        xdotool("key", "shift+Insert")
    elif action == "menu-paste-click":
        own_selection("clipboard", text)
        items = open_menu(box)
        choose_by_click(paste_item(items))
        wait_menu_closed(items)
    elif action == "menu-paste-key":
        own_selection("clipboard", text)
        items = open_menu(box)
        xdotool("key", "p")
        wait_menu_closed(items)
    elif action == "menu-escape":
        items = open_menu(box)
        xdotool("key", "Escape")
        wait_menu_closed(items)
    elif action == "middle-click":
        own_selection("primary", text)
        x, y, w, h = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", "--sync", str(x + 3), str(y + h // 2), "click", "2")
    elif action == "accessible-insert":
        caret = box.queryText().caretOffset
        box.queryEditableText().insertText(caret, text, len(text))
    elif action == "undo":
        xdotool("key", "ctrl+z")
    elif action == "tab-out-and-back":
        keys = ["Tab", "shift+Tab"] if row["box"] == "Edit_Zeigaku" else ["shift+Tab", "Tab"]
        xdotool("key", "--delay", "50", *keys)
    else:
        raise RuntimeError("unknown action " + action)


def start(program, env_extra=None):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env_extra or {}))
    process = subprocess.Popen([program], env=env)
    found = subprocess.run(
        ["timeout", str(KEY_SECONDS), "xdotool", "search", "--sync", "--onlyvisible", "--pid",
         str(process.pid), "--name", "^Bransoli$"], capture_output=True, text=True)
    if not found.stdout.split():
        process.kill()
        raise RuntimeError("no window captioned Bransoli")
    window = found.stdout.split()[0]
    deadline = time.monotonic() + KEY_SECONDS
    while subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                         text=True).stdout.strip() != window:
        if time.monotonic() > deadline:
            raise RuntimeError("the window never became active")
        time.sleep(0.05)
    app = find_application("Quilmark", KEY_SECONDS)
    if app is None:
        raise RuntimeError("the program never appeared on the accessibility bus")
    boxes = {}
    deadline = time.monotonic() + KEY_SECONDS
    while len(boxes) < 3 and time.monotonic() < deadline:
        for node in descendants(app):
            for name, label in BOX_NAMES.items():
                if node.name == label and node.getRole() == pyatspi.ROLE_TEXT:
                    boxes[name] = node
        time.sleep(0.05)
    if len(boxes) < 3:
        raise RuntimeError("the boxes are missing on the accessibility bus")
    return process, window, boxes


# Qt's accessibility bridge holds each key event until the registry says whether a
# screen reader consumed it, for at most 100 ms (its D-Bus time-out for that call).
KEY_HOLD_SECONDS = 0.1


def stop(process, window, boxes):
    """Closes the window as its title bar's close button does, once no key can still
    be held. A key event the bridge still holds when the program exits is left behind
    unfreed (Qt's leak; LeakSanitizer fails the run): by Alt+F4, the Alt the window
    manager closes the window on would be (accessibility.py closes that way on
    purpose, with the registry stopped). handled() has seen the last key pressed, but
    its release may still be held: past the bridge's time-out, one call through the
    accessibility bus comes back only after the program has dealt with every answer
    and time-out before it, and so let go of every key."""
    time.sleep(2 * KEY_HOLD_SECONDS)
    boxes["Edit_Zeigaku"].queryText().getText(0, -1)  # a round trip to the program
    subprocess.run(["wmctrl", "-i", "-c", hex(int(window))], check=True)
    try:
        code = process.wait(timeout=KEY_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise RuntimeError("the program did not end when its window was closed")
    if code != 0:
        raise RuntimeError(f"exit code {code}")


def run_row(program, row):
    process, window, boxes = start(program)
    try:
        box = boxes[row["box"]]
        result = boxes["Edit_Zeigaku"]
        result_text = lambda: result.queryText().getText(0, -1)  # noqa: E731
        # Set-up, as InputPaths.h describes it.
        xdotool("key", "Tab")
        type_text(row["salary"])
        if row["box"] == "Edit_FuyouCnt":
            xdotool("key", "Tab")
            type_text(row["before"])
        xdotool("key", "Return")
        deadline = time.monotonic() + KEY_SECONDS
        while result_text() == "0" and time.monotonic() < deadline:
            time.sleep(0.05)
        tax = result_text()
        if tax == "0":
            raise RuntimeError("no tax after the set-up: a reset would not show")
        if row["box"] == "Edit_Zeigaku":
            xdotool("key", "shift+Tab")
        xdotool("key", "--delay", "20", "Home", *(["Right"] * row["caret"]),
                *(["shift+Right"] * row["selected"]))
        caret = row["caret"] + row["selected"]
        selection = (row["caret"], caret) if row["selected"] else (caret, caret)
        before = handled(box, (row["before"], caret, selection))
        if before != (row["before"], caret, selection):
            raise RuntimeError(f"set-up gave {before!r}")

        for step in row["steps"]:
            perform(row, box, step)

        expected = (row["after"], row["caret_after"], tuple(row["selection_after"]))
        got = handled(box, expected)
        if got != expected:
            failures.append(f"{row['name']}: box {got!r}, expected {expected!r}")
        if row["box"] != "Edit_Zeigaku":
            want = "0" if row["resets"] else tax
            shown = result_text()
            if shown != want:
                failures.append(f"{row['name']}: result {shown!r}, expected {want!r}")
    finally:
        stop(process, window, boxes)


def japanese_menu(program):
    """In a Japanese session the context menu reads in Japanese, and its Paste, chosen
    by a click, is cut like every other."""
    process, window, boxes = start(program, {"LC_ALL": "ja_JP.UTF-8", "LANGUAGE": "ja"})
    try:
        box = boxes["Edit_Kyuuyo"]
        xdotool("key", "Tab")
        type_text("1234567")
        xdotool("key", "Home")
        before = handled(box, ("1234567", 0, (0, 0)))
        if before != ("1234567", 0, (0, 0)):
            raise RuntimeError(f"set-up gave {before!r}")
        own_selection("clipboard", "xy")
        items = open_menu(box)
        names = [item.name.split("\t")[0] for item in items if item.name]
        if not any(name.startswith("貼り付け") for name in names) or "Paste" in names:
            failures.append("Japanese session: the context menu reads " + " | ".join(names))
        choose_by_click(paste_item(items))
        wait_menu_closed(items)
        got = handled(box, ("x1234567", 1, (1, 1)))
        if got != ("x1234567", 1, (1, 1)):
            failures.append(f"Japanese session: menu Paste gave {got!r}")
        print("Japanese session: the menu reads " + " | ".join(names))
    finally:
        stop(process, window, boxes)


def left_out(row):
    """Why a row runs elsewhere, or None."""
    actions = {step["action"] for step in row["steps"]}
    if "commit" in actions:
        # A real input method's commits: input_method.sh drives fcitx5 with Mozc.
        return "end to end in input_method.sh (fcitx5 with Mozc)"
    if "drop" in actions:
        # A drag from another program reaches the window on Xvfb (XdndEnter,
        # XdndPosition, XdndDrop), but the dropped text comes back empty there, on
        # the old window as on this one; the in-process table drops it.
        return "in-process only"
    return None


def main():
    global events
    program, table = sys.argv[1:3]
    rows = [json.loads(line) for line in
            subprocess.run([table], capture_output=True, text=True, check=True).stdout.splitlines()]
    bind_keys({c for row in rows for step in row["steps"] if step["action"] == "type"
               for c in step["text"] if not c.isascii()})
    events = Events()

    def check(row):
        """The row's faults: those it adds to failures."""
        first = len(failures)
        if row["name"] == "japanese-session":
            japanese_menu(program)
        else:
            run_row(program, row)
        return failures[first:]

    if not rows:  # the session's own row alone would pass
        print("FAIL: the table of input paths is empty")
        return 1
    # The context menu in a Japanese session runs as one more row.
    return run_rows(rows + [{"name": "japanese-session", "steps": []}], check,
                    "input paths end to end", left_out)


if __name__ == "__main__":
    sys.exit(main())
