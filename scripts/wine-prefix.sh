#!/usr/bin/env bash
# Creates the build's own Wine prefix once: no Mono/Gecko prompts, font smoothing off,
# known font faces mapped, and drive D: mapped to a folder of the build. A prefix without the
# ready mark (an earlier run stopped half-way) is removed and made again; a Wine step that fails
# ends the script with a line naming it.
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

fail() {
  echo "wine-prefix: $1 (prefix $WINEPREFIX)" >&2
  wineserver -k >/dev/null 2>&1 || true
  exit 1
}
if [ -e "$WINEPREFIX" ]; then
  echo "wine-prefix: removing the half-made prefix $WINEPREFIX"
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
fi
log="$build_dir/wineprefix-setup.log"
wineboot -i >"$log" 2>&1 || fail "wineboot -i failed; its output is in $log"
wineserver -w || fail "wineserver -w failed after wineboot"
[ -d "$WINEPREFIX/dosdevices" ] || fail "wineboot made no dosdevices folder"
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
reg_path="$(winepath -w "$reg_file" 2>>"$log")" || fail "winepath failed; see $log"
wine regedit /S "$reg_path" >>"$log" 2>&1 || fail "regedit could not import the prefix settings; see $log"
mkdir -p "$build_dir/drive_d"
ln -sfn "$build_dir/drive_d" "$WINEPREFIX/dosdevices/d:"
wineserver -w || fail "wineserver -w failed after the settings"
touch "$WINEPREFIX/.qiro-ready"
