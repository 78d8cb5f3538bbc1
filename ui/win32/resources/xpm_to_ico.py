#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes MAINICON as a Windows .ico from the shared XPM: one 32 x 32 image in
16 colours (4 bits per pixel, the standard 16-colour palette), every pixel opaque.

    xpm_to_ico.py mainicon.xpm mainicon.ico
"""
import re
import struct
import sys

# The standard 16-colour palette, in its usual order.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', open(path, encoding="utf-8").read())
    width, height, colours, per_pixel = map(int, strings[0].split()[:4])
    index = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        rgb = int(rest[rest.index("c") + 1].lstrip("#"), 16)
        index[key] = PALETTE.index(rgb)  # only colours of the palette
    rows = strings[1 + colours:1 + colours + height]
    return width, height, [[index[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)]
                           for row in rows]


def write_ico(path, width, height, pixels):
    xor_stride = (width * 4 + 31) // 32 * 4
    and_stride = (width + 31) // 32 * 4
    xor = b"".join(
        bytes((row[x] << 4 | row[x + 1]) for x in range(0, width, 2)).ljust(xor_stride, b"\0")
        for row in reversed(pixels))
    mask = bytes(and_stride * height)  # nothing transparent
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, c >> 8 & 0xFF, c >> 16, 0) for c in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    open(path, "wb").write(directory + image)


if __name__ == "__main__":
    write_ico(sys.argv[2], *read_xpm(sys.argv[1]))
