#!/usr/bin/env bash
# Renders the snapshot scope screen's demo scenes to PNG frames.
# Usage: controls/screens/show/snapshotscope/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroSnapshotScopeScreenControl "$here" snapshotscope "$@"
