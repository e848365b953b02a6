#!/bin/sh
# The AppStream data passes its validator with no error and no warning (the desktop entry is
# validated as it is installed).
set -eu
metainfo="$1/org.example.Bafik.metainfo.xml"
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
! printf '%s\n' "$out" | grep -qE '^[EW]:'
