#!/usr/bin/env bash
# Makes a fresh 64-bit Wine prefix at $1 (about 7 s), replacing any earlier one.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
[ -x /usr/lib/wine/wine64 ] || { echo "wine-prefix.sh: wine64 is not installed" >&2; exit 1; }
WINESERVER=/usr/lib/wine/wineserver64
[ -d "$prefix" ] && { "$WINESERVER" -k 2>/dev/null || true; rm -rf "$prefix"; }
mkdir -p "$prefix"
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
# Windows links a Japanese UI font to its dialog fonts in every locale, so a message
# box shows Japanese text under an English one; Wine links none, so link the Japanese
# gothic that the build packages install.
link='ipagp.ttf,IPAPGothic'
for face in Tahoma "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI"; do
  /usr/lib/wine/wine64 reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1
done
"$WINESERVER" -w
test -f "$prefix/system.reg" || { echo "wine-prefix.sh: wineboot made no prefix" >&2; exit 1; }
echo "Wine prefix ready: $prefix"
