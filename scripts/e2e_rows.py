# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What every end-to-end runner of a shared table does, on either edition: waiting for a
marker, choosing the rows (BRANSOLI_ROWS), running each and saying how it went, and
failing a run in which no row ran. Each edition's runner brings only its driver: how
to start and stop the program, send keys and read a box.

BRANSOLI_ROWS is a regular expression searched in each row's name: a part of a name
("altgr") runs a few rows, an anchored name ("^altgr-letter$") exactly one."""

import os
import re
import subprocess
import time


def wait_for(read, done, seconds, interval=0.1):
    """Reads until done(value) holds or the seconds are up; the last value read."""
    deadline = time.monotonic() + seconds
    value = read()
    while not done(value) and time.monotonic() < deadline:
        time.sleep(interval)
        value = read()
    return value


def expect_soon(what, condition, seconds, interval=0.1):
    """The first true value of condition(), polled; an AssertionError saying what after
    the seconds."""
    value = wait_for(condition, bool, seconds, interval)
    if not value:
        raise AssertionError(what)
    return value


def run(*command, check=True, **options):
    """The command's standard output; with check, a failure says its code and what it
    printed."""
    done = subprocess.run(command, capture_output=True, text=True, **options)
    if check and done.returncode != 0:
        named = " ".join(os.path.basename(str(part)) for part in command)
        raise AssertionError(f"{named} ended with code {done.returncode}: "
                             f"out {done.stdout!r}, err {done.stderr!r}")
    return done.stdout


def chosen(rows):
    """The rows BRANSOLI_ROWS selects, all without it."""
    pattern = os.environ.get("BRANSOLI_ROWS")
    if not pattern:
        return list(rows)
    return [row for row in rows if re.search(pattern, row["name"])]


def run_rows(rows, check, what, left_out=lambda row: None):
    """Runs check(row) on each chosen row that left_out(row) gives no reason to leave
    out, and prints each outcome; check returns the row's faults, and an
    AssertionError or RuntimeError it raises is one. The exit code: 1 if any row
    failed or none ran."""
    selected = chosen(rows)
    failed = ran = 0
    for row in selected:
        reason = left_out(row)
        if reason:
            print(f"left out {row['name']}: {reason}")
            continue
        ran += 1
        try:
            faults = check(row)
        except (AssertionError, RuntimeError, subprocess.SubprocessError) as error:
            faults = [f"broke off: {error}"]
        print(f"{'FAIL' if faults else 'ok  '} {row['name']}")
        for fault in faults:
            print(f"     {fault}")
        failed += bool(faults)
    print(f"{ran} {what}, {failed} failed")
    if ran == 0:  # an empty table, or a BRANSOLI_ROWS that names no row, checks nothing
        print(f"FAIL: no row ran: {len(rows)} rows in the table, {len(selected)} chosen by "
              f"BRANSOLI_ROWS={os.environ.get('BRANSOLI_ROWS')!r}")
    return 1 if failed or ran == 0 else 0


def key_row_left_out(row):
    """Why a key row runs in-process only, or None: the desktop takes its key first, or
    no keyboard layout of the end-to-end desktop makes it."""
    if row["reach"] == "everywhere":
        return None
    return "in-process only: " + ("the desktop takes the key" if row["reach"] == "desktop-key"
                                  else "no layout here makes it")
