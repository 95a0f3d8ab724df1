#!/usr/bin/env bash
# Renders the local I/O status screen's demo scenes to PNG frames.
# Usage: controls/screens/status/localio/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroLocalIOStatusScreenControl "$here" localio "$@"
