#!/usr/bin/env bash
# Renders the cue list screen's demo scenes to PNG frames.
# Usage: controls/screens/show/cuelist/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroCueListScreenControl "$here" cuelist "$@"
