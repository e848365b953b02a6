# shellcheck shell=bash
# What the scripts that make and check the downloads share; sourced by them, never run.
# A build's SHA256SUMS is the one record of what it made: nothing else that lies in its folder
# (an earlier version's package, the staged folders) is a download.

# The names of the downloads that a build folder's SHA256SUMS lists, one a line.
downloads() {
    cut -d' ' -f3 "$1/SHA256SUMS"
}

# Compares the downloads of one build folder with those of the same names in another, byte for
# byte, and the two lists of them; says how each differs (diffoscope's report), and returns 1 if
# any does. Two names of one folder are refused: a comparison of each file with itself would pass.
compare_downloads() {
    local first=$1 second=$2 name failed=0
    local -a names
    if [[ $first -ef $second ]]; then
        echo "compare_downloads: $first and $second are the same folder" >&2
        return 2
    fi
    [[ -f $first/SHA256SUMS ]] && mapfile -t names < <(downloads "$first")
    if [[ ${#names[@]} -eq 0 ]]; then
        echo "compare_downloads: $first/SHA256SUMS lists no downloads" >&2
        return 2
    fi
    for name in "${names[@]}"; do
        if cmp -s "$first/$name" "$second/$name"; then
            echo "reproducible: $name"
        else
            echo "NOT reproducible: $name; diffoscope's report:"
            diffoscope --text - "$first/$name" "$second/$name" || true
            failed=1
        fi
    done
    cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS" \
        || { echo "NOT the same downloads: $(basename "$first")/SHA256SUMS"; failed=1; }
    return $failed
}
