# shellcheck shell=bash
# What the scripts that make and check the downloads share; sourced by them, never run.
# A build's SHA256SUMS is the one record of what it made: nothing else that lies in its folder
# (an earlier version's package, the staged folders) is a download.

# The names of the downloads that a build folder's SHA256SUMS lists, one a line.
downloads() {
    cut -d' ' -f3 "$1/SHA256SUMS"
}
