#!/usr/bin/env bash
# Creates the build's own Wine prefix once: no Mono/Gecko prompts, font smoothing off,
# known font faces mapped, and drive D: mapped to a folder of the build.
# Usage: wine-prefix.sh <build-dir>
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
mkdir -p "$build_dir"
exec 9>"$build_dir/.wineprefix.lock"
flock 9
[ -f "$WINEPREFIX/.qiro-ready" ] && exit 0
wineboot -i >/dev/null 2>&1 || true
wineserver -w || true
reg_file="$build_dir/wineprefix-settings.reg"
cat > "$reg_file" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Control Panel\Desktop]
"FontSmoothing"="0"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Bitstream Vera Sans Mono"="DejaVu Sans Mono"
"Bitstream Vera Sans"="DejaVu Sans"
"Segoe UI"="Liberation Sans"
"Verdana"="DejaVu Sans"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"=""
REG
wine regedit /S "$(winepath -w "$reg_file" 2>/dev/null)" >/dev/null 2>&1 || true
mkdir -p "$build_dir/drive_d"
ln -sfn "$build_dir/drive_d" "$WINEPREFIX/dosdevices/d:"
wineserver -w || true
touch "$WINEPREFIX/.qiro-ready"
