# Sourced by the scripts: a virtual display when there is none, the build's prefix, and one
# wineserver kept alive for the run. Everything started here is stopped when the script exits.
# Needs: build_dir set by the caller.
: "${build_dir:?wine-session.sh is sourced by the scripts, which set build_dir}"
qiro_session_cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "${QIRO_XVFB_PID:-}" ]; then kill "$QIRO_XVFB_PID" >/dev/null 2>&1 || true; fi
}
trap qiro_session_cleanup EXIT

export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

qiro_display_works() {
  [ -n "${DISPLAY:-}" ] || return 1
  command -v xdpyinfo >/dev/null 2>&1 || return 0
  xdpyinfo >/dev/null 2>&1
}
if ! qiro_display_works; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    QIRO_XVFB_PID=$!
    for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    export DISPLAY=":$n"
    break
  done
fi

"$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh" "$build_dir"
# A wineserver that outlives single test programs; it must see the display from its start.
wineserver -k >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1 </dev/null
# Start Wine's own background services now, detached from our output: started by the first
# test instead, they would inherit its output pipe and keep ctest waiting.
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
# The same for Wine's desktop process, which the first program to touch the screen would start:
# a keeper starts it detached and keeps it alive until the wineserver is stopped.
keeper="$build_dir/tests/desktop_keeper.exe"
if [ -f "$keeper" ]; then
  ready="$build_dir/.desktop-ready"
  rm -f "$ready"
  wine "$keeper" "$(winepath -w "$ready" 2>/dev/null)" >/dev/null 2>&1 </dev/null &
  for _ in $(seq 1 100); do [ -f "$ready" ] && break; sleep 0.2; done
fi
