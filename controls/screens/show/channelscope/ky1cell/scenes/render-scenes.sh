#!/usr/bin/env bash
# Renders the smallest console's channel scope cell's demo scenes to PNG frames.
# Usage: controls/screens/show/channelscope/ky1cell/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../../common/render-scenes.sh" QiroChannelScopeConfigControlKy1 "$here" channelscope "$@"
