#!/usr/bin/env bash
# Renders the channel scope set-up screen's demo scenes to PNG frames.
# Usage: controls/screens/show/channelscope/screen/scenes/render-scenes.sh <build dir> [output dir]
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../../../common/render-scenes.sh" QiroChannelScopeConfigScreenControl "$here" channelscopescreen "$@"
