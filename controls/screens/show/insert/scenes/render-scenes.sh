#!/usr/bin/env bash
# Renders the insert screen's demo scenes to PNG frames.
# Usage: controls/screens/show/insert/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroInsertScreenControl "$here" insert "$@"
