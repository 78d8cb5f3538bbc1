# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finding the program and its controls on the AT-SPI bus; shared by the end-to-end
scripts that read the window as a screen reader does."""

import time

import pyatspi


def find_application(name, seconds=15):
    """The application named name on the bus, once it has appeared; None after seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def descendants(node):
    """Every accessible object below node, depth first."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)
