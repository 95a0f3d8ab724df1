#!/usr/bin/env bash
# Renders the on-screen keyboard's demo scenes to PNG frames.
# Usage: controls/screens/status/keyboard/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroKeyboardControl "$here" keyboard "$@"
