#!/bin/sh
# Renders the windows off screen at 1x and 2x device pixel ratio into BUILD/screenshots/, and
# once more under a dark desktop palette into BUILD/screenshots/1x-dark and 2x-dark.
# Usage: tools/screenshots/take-screenshots.sh [BUILD_FOLDER]   (default: build)
set -eu
cd "$(dirname "$0")/../.."
build="${1:-build}"
cmake --build "$build" --target tarabead_screenshots
out="$build/screenshots"
for scale in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= QT_SCALE_FACTOR=$scale \
        "$build/tools/screenshots/tarabead_screenshots" "$out/${scale}x"
    QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= QT_SCALE_FACTOR=$scale \
        "$build/tools/screenshots/tarabead_screenshots" "$out/${scale}x-dark" --dark
done
