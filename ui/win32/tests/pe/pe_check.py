#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the hardening of a Windows exe from its file: the PE header, the
sections, the import table and the protector's traces. Prints one line per item,
"ok" or "FAIL"; exit code 1 when an item fails.

    pe_check.py <exe>
"""
import struct
import sys

# DLLs that Windows always loads from System32 (its known DLLs), whatever the search
# order, and common controls 6, which the manifest takes from the side-by-side store.
SAFE_IMPORTS = {"ADVAPI32.DLL", "COMCTL32.DLL", "GDI32.DLL", "IMM32.DLL", "KERNEL32.DLL",
                "MSVCRT.DLL", "OLE32.DLL", "OLEAUT32.DLL", "USER32.DLL"}

IMAGE_FILE_RELOCS_STRIPPED = 0x0001
HIGH_ENTROPY_VA, DYNAMIC_BASE, NX_COMPAT = 0x0020, 0x0040, 0x0100
SCN_MEM_EXECUTE, SCN_MEM_WRITE = 0x20000000, 0x80000000
DIR_IMPORT, DIR_BASERELOC, DIR_DELAY_IMPORT = 1, 5, 13


class Pe:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no DOS header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        (self.machine, sections, self.timestamp, _, _, optional_size,
         self.characteristics) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        opt = pe + 24
        if struct.unpack_from("<H", data, opt)[0] != 0x20B:
            raise ValueError("not PE32+")
        self.image_base = struct.unpack_from("<Q", data, opt + 24)[0]
        self.dll_characteristics = struct.unpack_from("<H", data, opt + 70)[0]
        count = struct.unpack_from("<I", data, opt + 108)[0]
        self.directories = [struct.unpack_from("<II", data, opt + 112 + 8 * i)
                            for i in range(count)]
        self.sections = []
        for i in range(sections):
            at = opt + optional_size + 40 * i
            name = data[at:at + 8].rstrip(b"\0").decode()
            size, address, raw_size, raw_at = struct.unpack_from("<IIII", data, at + 8)
            flags = struct.unpack_from("<I", data, at + 36)[0]
            self.sections.append((name, address, max(size, raw_size), raw_at, flags))

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def offset(self, rva):
        for _, address, size, raw_at, _ in self.sections:
            if address <= rva < address + size:
                return raw_at + rva - address
        raise ValueError(f"RVA {rva:#x} in no section")

    def string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode()

    def imports(self):
        """{DLL name in capitals: [function names]}"""
        result = {}
        rva, _ = self.directory(DIR_IMPORT)
        while rva:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if not name:
                break
            functions = []
            entry = self.offset(lookup or thunks)
            while True:
                value = struct.unpack_from("<Q", self.data, entry)[0]
                if not value:
                    break
                if not value >> 63:  # by name, not by ordinal
                    functions.append(self.string((value & 0x7FFFFFFF) + 2))
                entry += 8
            result[self.string(name).upper()] = functions
            rva += 20
        return result


def main():
    path = sys.argv[1]
    with open(path, "rb") as f:
        pe = Pe(f.read())
    imports = pe.imports()
    failed = False

    def check(what, good, detail=""):
        nonlocal failed
        failed |= not good
        print(f"{'ok  ' if good else 'FAIL'} {what}{': ' + detail if detail else ''}")

    check("no time stamp in the PE header", pe.timestamp == 0, f"{pe.timestamp:#x}")
    check("ASLR (dynamic base)", bool(pe.dll_characteristics & DYNAMIC_BASE))
    check("high-entropy ASLR", bool(pe.dll_characteristics & HIGH_ENTROPY_VA)
          and pe.image_base > 0xFFFFFFFF, f"image base {pe.image_base:#x}")
    check("NX compatible", bool(pe.dll_characteristics & NX_COMPAT))
    check("relocations present", not pe.characteristics & IMAGE_FILE_RELOCS_STRIPPED
          and pe.directory(DIR_BASERELOC)[1] > 0
          and any(name == ".reloc" for name, *_ in pe.sections))
    both = [name for name, *_, flags in pe.sections
            if flags & SCN_MEM_WRITE and flags & SCN_MEM_EXECUTE]
    check("no section both writable and executable", not both, ", ".join(both))
    check("imports only DLLs that always come from System32",
          set(imports) <= SAFE_IMPORTS, " ".join(sorted(imports)))
    check("no delay-loaded DLLs", pe.directory(DIR_DELAY_IMPORT)[1] == 0)
    # It governs LoadLibrary as well, so the runtime's own calls are covered too.
    check("DLL search limited to System32 (SetDefaultDllDirectories)",
          "SetDefaultDllDirectories" in imports.get("KERNEL32.DLL", []))
    check("stack protector linked", b"*** stack smashing detected ***" in pe.data)
    check("_FORTIFY_SOURCE checks linked", b"*** buffer overflow detected ***" in pe.data)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
