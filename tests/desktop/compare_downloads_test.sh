#!/usr/bin/env bash
# The comparison that scripts/check-reproducible trusts, on build folders whose answer is known:
# it passes the same downloads, fails every way a second build can differ, and refuses to
# compare a folder with itself. A checker that compared each file with itself would pass them all.
set -euo pipefail
# shellcheck source=scripts/lib/downloads.sh
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A build folder holding these downloads (NAME=CONTENT) and the SHA256SUMS that lists them.
folder() {
    local path=$work/$1 download
    shift
    mkdir -p "$path"
    for download in "$@"; do
        printf '%s\n' "${download#*=}" >"$path/${download%%=*}"
    done
    (cd "$path" && if [[ $# -gt 0 ]]; then sha256sum "${@%%=*}"; fi) >"$path/SHA256SUMS"
}
folder first bafik.deb=game bafik.zip=zip
folder same bafik.deb=game bafik.zip=zip
folder other bafik.deb=game bafik.zip=another
folder missing bafik.deb=game
folder more bafik.deb=game bafik.zip=zip bafik.msi=msi
# The same list of downloads, but not the bytes it lists: the files themselves are compared.
folder unlisted bafik.deb=game bafik.zip=another
cp "$work/first/SHA256SUMS" "$work/unlisted/SHA256SUMS"
folder none
ln -s first "$work/link"

failed=0
# What compare_downloads returns for two folders, and one line it says.
expect() {
    local what=$1 status=$2 line=$3 first=$4 second=$5 got=0 said
    said=$(compare_downloads "$work/$first" "$work/$second" 2>&1) || got=$?
    if [[ $got -eq $status ]] && grep -qxF -- "$line" <<<"$said"; then
        echo "ok: $what"
    else
        printf 'FAILED: %s: returned %s (%s expected, with the line "%s"), saying:\n%s\n' \
            "$what" "$got" "$status" "$line" "$said"
        failed=1
    fi
}
expect "the same downloads" 0 "reproducible: bafik.zip" first same
expect "a download with other bytes" 1 "NOT reproducible: bafik.zip; diffoscope's report:" \
    first other
expect "other bytes under the same checksums" 1 \
    "NOT reproducible: bafik.zip; diffoscope's report:" first unlisted
expect "a download the second build lacks" 1 "NOT reproducible: bafik.zip; diffoscope's report:" \
    first missing
expect "a download only the second build made" 1 "NOT the same downloads: first/SHA256SUMS" \
    first more
expect "a folder with itself" 2 "compare_downloads: $work/first and $work/first are the same folder" \
    first first
expect "a folder with itself by another name" 2 \
    "compare_downloads: $work/first and $work/link are the same folder" first link
expect "a build that lists nothing" 2 "compare_downloads: $work/none/SHA256SUMS lists no downloads" \
    none same
exit $failed
