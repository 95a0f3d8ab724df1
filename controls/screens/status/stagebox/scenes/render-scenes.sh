#!/usr/bin/env bash
# Renders the stagebox status screen's demo scenes to PNG frames.
# Usage: controls/screens/status/stagebox/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroStageboxStatusScreenControl "$here" stagebox "$@"
