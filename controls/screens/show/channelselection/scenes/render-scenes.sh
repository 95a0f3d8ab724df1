#!/usr/bin/env bash
# Renders the channel selection screen's demo scenes to PNG frames.
# Usage: controls/screens/show/channelselection/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../common/render-scenes.sh" QiroChannelSelectionScreenControl "$here" channelselection "$@"
