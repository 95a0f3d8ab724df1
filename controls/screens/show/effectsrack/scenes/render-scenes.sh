#!/usr/bin/env bash
# Renders the effects rack's demo scenes to PNG frames.
# Usage: controls/screens/show/effectsrack/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroFxScreenControl "$here" effectsrack "$@"
