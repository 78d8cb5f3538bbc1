#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time, idle memory and shutdown time of Qt programs, in interleaved runs.

    startup_bench.py --probe libstartup_probe.so [--runs N] NAME=COMMAND ...

Each run launches one program with the probe preloaded and measures:
  first paint  from launch to the window's first frame
  idle RSS     resident memory once the window has been idle for a while
  close->exit  from the window's close event (sent by the window manager through
               wmctrl) to the end of the process
Prints the medians per program and each program's ratio to every one before it."""

import argparse
import os
import select
import statistics
import subprocess
import time


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run_once(command, probe, idle_seconds):
    read_fd, write_fd = os.pipe()
    env = dict(os.environ, LD_PRELOAD=probe, BRANSOLI_PROBE_FD=str(write_fd))
    launched = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, pass_fds=(write_fd,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    lines = []
    buffer = b""

    def read_line(timeout):
        nonlocal buffer
        deadline = time.monotonic() + timeout
        while b"\n" not in buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_fd], [], [], left)[0]:
                raise RuntimeError(f"{command[0]}: no report from the probe")
            chunk = os.read(read_fd, 256)
            if not chunk:
                raise RuntimeError(f"{command[0]}: ended before reporting")
            buffer += chunk
        line, buffer = buffer.split(b"\n", 1)
        lines.append(line)
        return line.decode().split()

    try:
        _, painted, window = read_line(30)
        time.sleep(idle_seconds)
        rss = rss_kib(process.pid)
        subprocess.run(["wmctrl", "-i", "-c", f"0x{int(window):08x}"], check=True)
        _, closing = read_line(10)
        process.wait(10)
        exited = time.monotonic_ns()
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        os.close(read_fd)
    if process.returncode != 0:
        raise RuntimeError(f"{command[0]}: exit code {process.returncode}")
    return {
        "first paint ms": (int(painted) - launched) / 1e6,
        "idle RSS MiB": rss / 1024,
        "close->exit ms": (exited - int(closing)) / 1e6,
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--probe", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--idle", type=float, default=1.0, help="seconds idle before RSS")
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND")
    args = parser.parse_args()
    programs = [(p.split("=", 1)[0], p.split("=", 1)[1].split()) for p in args.programs]

    results = {name: [] for name, _ in programs}
    for _ in range(2):  # warm the page cache and the font cache first
        for name, command in programs:
            run_once(command, os.path.abspath(args.probe), 0.1)
    for run in range(args.runs):
        order = programs if run % 2 == 0 else list(reversed(programs))
        for name, command in order:
            results[name].append(run_once(command, os.path.abspath(args.probe), args.idle))

    metrics = list(results[programs[0][0]][0].keys())
    medians = {name: {m: statistics.median(r[m] for r in runs) for m in metrics}
               for name, runs in results.items()}
    print(f"{args.runs} interleaved runs each, medians:")
    print(f"{'':16}" + "".join(f"{m:>18}" for m in metrics))
    for name, values in medians.items():
        print(f"{name:16}" + "".join(f"{values[m]:18.2f}" for m in metrics))
    names = list(medians)
    for i, name in enumerate(names[1:], start=1):
        values = medians[name]
        for floor_name in names[:i]:
            floor = medians[floor_name]
            print(f"{name} vs {floor_name}: first paint x{values['first paint ms'] / floor['first paint ms']:.2f}, "
                  f"idle RSS {values['idle RSS MiB'] - floor['idle RSS MiB']:+.2f} MiB, "
                  f"close->exit {values['close->exit ms']:.2f} ms")


if __name__ == "__main__":
    main()
