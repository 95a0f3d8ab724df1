#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing, then checks
# that every command the scripts call is really there. Anything missing ends the script with one
# line naming it, before any build starts.
set -euo pipefail
# "wine" holds the commands (wine, wineserver, wineboot, winepath); "wine64" alone holds only the
# loader, and --no-install-recommends would not bring the rest.
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb xauth
          googletest fonts-liberation2 fonts-dejavu-core fonts-wine python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# What the scripts and the build call, by name.
for command in wine wineserver wineboot winepath x86_64-w64-mingw32-g++-posix cmake ninja Xvfb xauth python3; do
  if ! command -v "$command" >/dev/null 2>&1; then
    echo "setup-machine: the command '$command' is still missing after installing the packages" >&2
    exit 1
  fi
done
if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
  echo "setup-machine: the GoogleTest sources are missing (/usr/src/googletest)" >&2
  exit 1
fi
