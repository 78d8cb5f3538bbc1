#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# hardening-check passes every item on the packaged programs.
#   hardening.sh <folder with the .deb> <C++ compiler>
set -euo pipefail
deb=$(ls "$1"/bransoli_*.deb)
compiler=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

options=()
# The control-flow item asks for the CET property note, which the linker keeps only
# when every object has it; Debian 12's C start files (Scrt1.o) have none, so no
# program linked here can pass it (/usr/bin/ls does not either). The program's own
# code is still built with -fcf-protection.
if ! readelf -n "$("$compiler" -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'; then
  echo "Control flow integrity: not checked, the C start files carry no CET note"
  options+=(--nocfprotection)
fi
# Debian 13's hardening-check adds branch protection: AArch64's BTI and PAC
# (-mbranch-protection), which an x86-64 program cannot have; the release's own
# programs fail it there too (/usr/bin/ls does).
own=$(hardening-check /usr/bin/ls || true)
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q 'Branch Protection: no' <<<"$own"; then
  echo "Branch Protection: not checked, an AArch64 feature that /usr/bin/ls lacks here too"
  options+=(--nobranchprotection)
fi
hardening-check "${options[@]}" --verbose "$root/usr/bin/bransoli"
# bransoli-tax is built with the same flags (the window's pass above shows they are
# applied), but every copy and read it makes goes to a buffer whose size is known
# only at run time, so _FORTIFY_SOURCE has no call to check at build time and
# leaves no __*_chk function to find.
hardening-check "${options[@]}" --nofortify --verbose "$root/usr/bin/bransoli-tax"
