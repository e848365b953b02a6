#!/bin/sh
# The release history kept by hand names the build's version as its newest release: the
# AppStream data, the manual page and the changelog.
set -eu
version="$1" desktop="$2"
status=0
check() {
    [ "$2" = "$version" ] || { echo "$1 says ${2:-nothing}, the build $version"; status=1; }
}
check "the AppStream data's newest release" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$desktop/org.example.Bafik.metainfo.xml" | head -n 1)"
check "the manual page" "$(sed -n 's/^\.TH .* "Bafík \([^"]*\)".*/\1/p' "$desktop/bafik.6")"
check "the changelog's newest entry" "$(sed -n '1s/^bafik (\([^)]*\)).*/\1/p' "$desktop/changelog")"
exit $status
