#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader sees it through AT-SPI: names, roles, the button's
description, and the result box reporting a new tax after the button is pressed
through its accessible action. Then the user closes the window with Alt+F4 while the
accessibility registry has yet to answer for that key: the program ends at once, with
code 0.

    accessibility.py <bransoli executable>

Needs an X server and a D-Bus session bus (accessibility.sh provides the bus)."""

import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402
from atspi_tree import descendants, find_application  # noqa: E402

failures = []


def expect(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = find_application("Quilmark")
        if app is None:
            print("FAIL: the program never appeared on the accessibility bus")
            return 1
        found = {}
        for node in descendants(app):
            found.setdefault((node.name, node.getRole()), node)

        cases = [
            ("Bransoli", pyatspi.ROLE_FRAME),
            ("社会保険など控除後の給与", pyatspi.ROLE_TEXT),
            ("配偶者有無", pyatspi.ROLE_PANEL),
            ("なし", pyatspi.ROLE_RADIO_BUTTON),
            ("あり", pyatspi.ROLE_RADIO_BUTTON),
            ("扶養家族の数", pyatspi.ROLE_TEXT),
            ("税額", pyatspi.ROLE_TEXT),
            ("計算", pyatspi.ROLE_PUSH_BUTTON),
        ]
        for name, role in cases:
            if (name, role) not in found:
                failures.append(f"no object of role {role} named {name}")
        button = found.get(("計算", pyatspi.ROLE_PUSH_BUTTON))
        salary = found.get(("社会保険など控除後の給与", pyatspi.ROLE_TEXT))
        result = found.get(("税額", pyatspi.ROLE_TEXT))
        if button is None or salary is None or result is None:
            return report()
        expect("description of 計算", button.description, "税額を算出します。")

        inserted = []

        def on_text_inserted(event):
            if event.source == result:
                inserted.append(event.any_data)

        pyatspi.Registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
        # Type as a user does: focus the box through AT-SPI, type with real X key
        # events.
        salary.queryComponent().grabFocus()
        wait_for(lambda: salary.getState().contains(pyatspi.STATE_FOCUSED))
        subprocess.run(["xdotool", "type", "--delay", "20", "300000"], check=True)
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)

        loop = GLib.MainLoop()
        deadline = time.monotonic() + 10

        def check():
            if "13070" in inserted or time.monotonic() > deadline:
                loop.quit()
                return False
            return True

        GLib.timeout_add(50, check)
        loop.run()
        pyatspi.Registry.deregisterEventListener(on_text_inserted, "object:text-changed:insert")
        expect("result box text", result.queryText().getText(0, -1), "13070")
        expect("text inserted into the result box", inserted[-1:] if inserted else [], ["13070"])

        # Text an assistive tool writes keeps the box's byte limit, like a paste;
        # the read-only result box refuses it.
        salary.queryEditableText().setTextContents("123456789")
        expect("salary box after writing 9 digits", salary.queryText().getText(0, -1), "12345678")
        salary.queryEditableText().setTextContents("税税税税税")
        expect("salary box after writing 5 kanji", salary.queryText().getText(0, -1), "税税税税")
        result.queryEditableText().setTextContents("1")
        expect("result box after writing", result.queryText().getText(0, -1), "13070")

        code = close_while_registry_busy(program, (salary, result))
        expect("exit code after Alt+F4 with the registry busy", code, 0)
        return report()
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def registry_pid():
    """The process that owns the AT-SPI registry's name on this session's accessibility bus."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "GetConnectionUnixProcessID",
                         GLib.Variant("(s)", ("org.a11y.atspi.Registry",)),
                         GLib.VariantType("(u)"), 0, -1, None).unpack()[0]


def wait_for(condition, seconds=60):
    """Polls condition() until it is true or seconds have passed."""
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.05)


def close_while_registry_busy(program, boxes):
    """With a listener registered, Qt holds each key event until the registry says
    whether a screen reader consumed it. The registry is stopped, so the Alt of Alt+F4
    is still held when the window manager closes the window. Returns the exit code, or
    what happened instead."""
    focused = []
    listener = lambda event: focused.append(event)  # noqa: E731
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    # The program learns of the listener from the registry, a moment later: once it
    # reports a focus change (the boxes take the focus in turn), it knows.
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 60
    turn = 0
    while not focused:
        if time.monotonic() > deadline:
            return "no focus event within 60 s of registering a listener"
        boxes[turn % 2].queryComponent().grabFocus()
        turn += 1
        until = time.monotonic() + 0.5
        while not focused and time.monotonic() < until:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid),
                             "--name", "^Bransoli$"], capture_output=True, text=True).stdout.split()
    if not window:
        return "no window captioned Bransoli"
    subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=True)
    registry = registry_pid()
    os.kill(registry, signal.SIGSTOP)
    try:
        subprocess.run(["xdotool", "key", "alt+F4"], check=True)
        # A sanitizer build on a loaded machine has taken more than 10 s to end; a
        # program held by the stopped registry never would.
        return program.wait(30)
    except subprocess.TimeoutExpired:
        return "still running 30 s after Alt+F4"
    finally:
        os.kill(registry, signal.SIGCONT)


def report():
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("accessibility: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
