#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes an MSI that wixl wrote the same from every build of the same inputs.

wixl stamps the summary information with the time of the build (created, last
saved) and a random package code, whatever the .wxs says. The times become
SOURCE_DATE_EPOCH's, and the package code a hash of every other stream of the
package, so it still changes whenever the package does, as Windows Installer asks.

    msi_reproducible.py <package.msi> <seconds since 1970>
"""
import hashlib
import struct
import sys
import uuid

import olefile

SUMMARY = "\x05SummaryInformation"
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 0x1E, 0x40


def main(path, epoch):
    package = olefile.OleFileIO(path, write_mode=True)
    digest = hashlib.sha256()
    for entry in sorted(package.listdir()):
        name = "/".join(entry)
        if name != SUMMARY:
            digest.update(name.encode("utf-16-le") + b"\0\0")
            digest.update(package.openstream(entry).read())
    code = "{%s}" % str(uuid.UUID(bytes=digest.digest()[:16], version=4)).upper()
    filetime = (epoch + 11644473600) * 10_000_000  # 100 ns since 1601

    stream = bytearray(package.openstream(SUMMARY).read())
    # The property set stream: one section, found by its offset after the FMTID.
    section = struct.unpack_from("<I", stream, 44)[0]
    count = struct.unpack_from("<I", stream, section + 4)[0]
    seen = set()
    for i in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        at = section + offset
        kind = struct.unpack_from("<I", stream, at)[0]
        if pid == PID_REVNUMBER and kind == VT_LPSTR:
            length = struct.unpack_from("<I", stream, at + 4)[0]
            if length != len(code) + 1:
                sys.exit(f"package code of unexpected length {length}")
            stream[at + 8 : at + 8 + len(code)] = code.encode("ascii")
            seen.add(pid)
        elif pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM) and kind == VT_FILETIME:
            struct.pack_into("<Q", stream, at + 4, filetime)
            seen.add(pid)
    if seen != {PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM}:
        sys.exit(f"summary information lacks {sorted({9, 12, 13} - seen)}")
    package.write_stream(SUMMARY, bytes(stream))
    package.close()


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
