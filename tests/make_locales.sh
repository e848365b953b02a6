#!/bin/sh
# Compiles the locales the tests run in into a folder of the build, for LOCPATH: nothing needs
# to be installed system-wide, and no root rights are needed.
set -eu
target=$1
shift
mkdir -p "$target"
for locale in "$@"; do
    [ -d "$target/$locale.UTF-8" ] || localedef --no-archive -c -i "$locale" -f UTF-8 "$target/$locale.UTF-8" || [ -d "$target/$locale.UTF-8" ]
done
