#!/usr/bin/env bash
# Renders the GPIO screen's demo scenes to PNG frames.
# Usage: controls/screens/status/gpio/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroGPIOScreenControl "$here" gpio "$@"
