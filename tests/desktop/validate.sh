#!/bin/sh
# The desktop entry and the AppStream data pass their validators with no error and no warning.
set -eu
desktop="$1/org.example.Bafik.desktop"
metainfo="$1/org.example.Bafik.metainfo.xml"
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "$out"; exit 1; }
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
! printf '%s\n' "$out" | grep -qE '^[EW]:'
