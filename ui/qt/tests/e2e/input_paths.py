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

Needs an X server with a window manager and a D-Bus session bus (input_paths.sh
provides the bus)."""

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
    deadline = time.monotonic() + 10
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


def settle(read, expected, seconds=5.0, steady=0.5):
    """Polls read() until it has given expected for `steady` seconds on end (a key the
    program refuses changes nothing, so a single match could come before the key);
    the last value read."""
    deadline = time.monotonic() + seconds
    since = None
    value = read()
    while time.monotonic() < deadline:
        value = read()
        if value == expected:
            since = since or time.monotonic()
            if time.monotonic() - since >= steady:
                return value
        else:
            since = None
        time.sleep(0.05)
    return value


def center(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


class FocusEvents:
    """The objects that took the accessible focus, as AT-SPI reports them."""

    def __init__(self):
        self.sources = []
        pyatspi.Registry.registerEventListener(
            lambda event: self.sources.append(event.source), "object:state-changed:focused")

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


focus_events = None


def open_menu(app, box):
    """Right-clicks the box and returns its context menu's items once it shows. Qt does
    not list a popup menu among the program's windows on the accessibility bus; the
    item under the pointer takes the accessible focus, so the pointer rests on the menu
    until an item reports itself, and the menu is its parent."""
    global focus_events
    if focus_events is None:
        focus_events = FocusEvents()
    focus_events.pump()
    focus_events.sources.clear()
    x, y, w, h = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    px, py = x + w - 5, y + h // 2
    xdotool("mousemove", "--sync", str(px), str(py), "click", "3")
    time.sleep(0.3)
    # The menu opens at the pointer: below and to the right of it on this screen.
    for dy in range(6, 300, 6):
        xdotool("mousemove", "--sync", str(px + 40), str(py + dy))
        time.sleep(0.05)
        focus_events.pump()
        for source in focus_events.sources:
            if source is not None and source.getRole() == pyatspi.ROLE_MENU_ITEM:
                menu = source.parent
                items = [item for item in menu if item is not None]
                # Back to where the menu opened, so that no item is under the pointer.
                xdotool("mousemove", "--sync", str(px), str(py))
                return items
    raise RuntimeError("no context menu opened, or none of its items took the focus")


def menu_closed(items):
    return not any(item.getState().contains(pyatspi.STATE_SHOWING) for item in items)


def paste_item(items):
    for item in items:
        label = item.name.split("\t")[0].replace("&", "")
        if label in ("Paste", "貼り付け(P)", "貼り付け"):
            return item
    raise RuntimeError("the menu has no Paste: " + " | ".join(i.name for i in items))


def wait_menu_closed(items):
    deadline = time.monotonic() + 10
    while not menu_closed(items):
        if time.monotonic() > deadline:
            raise RuntimeError("the context menu stayed open")
        time.sleep(0.05)


def perform(app, row, box, step):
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
        items = open_menu(app, box)
        x, y = center(paste_item(items))
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        wait_menu_closed(items)
    elif action == "menu-paste-key":
        own_selection("clipboard", text)
        items = open_menu(app, box)
        xdotool("key", "p")
        wait_menu_closed(items)
    elif action == "menu-escape":
        items = open_menu(app, box)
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
        ["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
         str(process.pid), "--name", "^Bransoli$"], capture_output=True, text=True)
    if not found.stdout.split():
        process.kill()
        raise RuntimeError("no window captioned Bransoli")
    window = found.stdout.split()[0]
    deadline = time.monotonic() + 10
    while subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                         text=True).stdout.strip() != window:
        if time.monotonic() > deadline:
            raise RuntimeError("the window never became active")
        time.sleep(0.05)
    app = find_application("Quilmark")
    if app is None:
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


def run_row(program, row):
    process, app, boxes = start(program)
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
        deadline = time.monotonic() + 10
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
        before = settle(lambda: state(box), (row["before"], caret, selection))
        if before != (row["before"], caret, selection):
            raise RuntimeError(f"set-up gave {before!r}")

        for step in row["steps"]:
            perform(app, row, box, step)

        expected = (row["after"], row["caret_after"], tuple(row["selection_after"]))
        got = settle(lambda: state(box), expected)
        if got != expected:
            failures.append(f"{row['name']}: box {got!r}, expected {expected!r}")
        if row["box"] != "Edit_Zeigaku":
            want = "0" if row["resets"] else tax
            shown = settle(result_text, want, seconds=2, steady=0.2)
            if shown != want:
                failures.append(f"{row['name']}: result {shown!r}, expected {want!r}")
    finally:
        stop(process)


def japanese_menu(program):
    """In a Japanese session the context menu reads in Japanese, and its Paste, chosen
    by a click, is cut like every other."""
    process, app, boxes = start(program, {"LANG": "ja_JP.UTF-8", "LANGUAGE": "ja"})
    try:
        box = boxes["Edit_Kyuuyo"]
        xdotool("key", "Tab")
        type_text("1234567")
        xdotool("key", "Home")
        settle(lambda: state(box), ("1234567", 0, (0, 0)))
        own_selection("clipboard", "xy")
        items = open_menu(app, box)
        names = [item.name.split("\t")[0] for item in items if item.name]
        if not any(name.startswith("貼り付け") for name in names) or "Paste" in names:
            failures.append("Japanese session: the context menu reads " + " | ".join(names))
        x, y = center(paste_item(items))
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        wait_menu_closed(items)
        got = settle(lambda: state(box), ("x1234567", 1, (1, 1)))
        if got != ("x1234567", 1, (1, 1)):
            failures.append(f"Japanese session: menu Paste gave {got!r}")
        print("Japanese session: the menu reads " + " | ".join(names))
    finally:
        stop(process)


def main():
    program, table = sys.argv[1:3]
    rows = [json.loads(line) for line in
            subprocess.run([table], capture_output=True, text=True, check=True).stdout.splitlines()]
    bind_keys({c for row in rows for step in row["steps"] if step["action"] == "type"
               for c in step["text"] if not c.isascii()})
    only = os.environ.get("BRANSOLI_ROWS")  # a part of the row names, to run a few
    for row in rows:
        if only and only not in row["name"]:
            continue
        actions = {step["action"] for step in row["steps"]}
        if "commit" in actions:
            # A real input method's commits: input_method.sh drives fcitx5 with Mozc.
            print(f"{row['name']}: end to end in input_method.sh (fcitx5 with Mozc)")
            continue
        if "drop" in actions:
            # A drag from another program reaches the window on Xvfb (XdndEnter,
            # XdndPosition, XdndDrop), but the dropped text comes back empty there, on
            # the old window as on this one; the in-process table drops it.
            print(f"{row['name']}: in-process only")
            continue
        try:
            run_row(program, row)
            print(f"{row['name']}: done")
        except RuntimeError as error:
            failures.append(f"{row['name']}: {error}")
    try:
        if not only or only in "japanese-session":
            japanese_menu(program)
    except RuntimeError as error:
        failures.append(f"Japanese session: {error}")
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        return 1
    print("input paths end-to-end: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
