#!/usr/bin/env bash
# Creates the build's own Wine prefix once: no Mono/Gecko prompts, font smoothing off,
# known font faces mapped, drive D: mapped to a folder of the build, Z: a network drive. A ready
# prefix whose settings changed since it was made gets the new settings. A prefix without the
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

; Z: (the Unix root) counts as a network drive, so the host's disk check through WMI, which reads
; the label of every fixed drive, does not ask Wine for the label of "/": Wine cannot read it and
; says so on the console.
[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"z:"="network"
REG
# A ready prefix made with other settings only gets the settings again.
ready="$WINEPREFIX/.qiro-ready"
[ -f "$ready" ] && cmp -s "$ready" "$reg_file" && exit 0

fail() {
  echo "wine-prefix: $1 (prefix $WINEPREFIX)" >&2
  wineserver -k >/dev/null 2>&1 || true
  exit 1
}
log="$build_dir/wineprefix-setup.log"
import_settings() {
  local reg_path
  reg_path="$(winepath -w "$reg_file" 2>>"$log")" || fail "winepath failed; see $log"
  wine regedit /S "$reg_path" >>"$log" 2>&1 || fail "regedit could not import the prefix settings; see $log"
  wineserver -w || fail "wineserver -w failed after the settings"
  cp "$reg_file" "$ready"
}
if [ -f "$ready" ]; then
  import_settings
  exit 0
fi
if [ -e "$WINEPREFIX" ]; then
  echo "wine-prefix: removing the half-made prefix $WINEPREFIX"
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
fi
wineboot -i >"$log" 2>&1 || fail "wineboot -i failed; its output is in $log"
wineserver -w || fail "wineserver -w failed after wineboot"
[ -d "$WINEPREFIX/dosdevices" ] || fail "wineboot made no dosdevices folder"
mkdir -p "$build_dir/drive_d"
ln -sfn "$build_dir/drive_d" "$WINEPREFIX/dosdevices/d:"
import_settings
