# shellcheck shell=bash
# Runs the phases of a long check side by side, each as soon as the phases it needs have passed,
# and says how each went; sourced by scripts/test, never run.
#
# A phase is a shell function, exported, run in a session of its own so that stopping it stops
# everything it started. Its output goes to a log of its own, printed whole once it ends, so that
# phases running at once never mix their lines. A phase that builds takes a share of the
# machine's compile jobs; one that mostly waits (a test run) takes none, and runs beside them.

phases_log_folder=build/logs
declare -a phase_names=()
declare -A phase_function=() phase_needs=() phase_kind=() phase_status=() phase_pid=()
declare -A phase_started=() phase_wall=() phase_cpu=() phase_jobs=() phase_by_pid=()
declare -a phase_arguments=()

# The compile jobs that may run at once: one a core, and no more than the memory holds at about a
# gigabyte each, with a little left for the tests beside them.
phases_compile_jobs() {
    local memory_gib
    memory_gib=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
    local jobs=$(( memory_gib - 2 < $(nproc) ? memory_gib - 2 : $(nproc) ))
    echo $(( jobs > 1 ? jobs : 1 ))
}
phases_budget=$(phases_compile_jobs)
# At most two builds at once: one of them long (Qt for Windows) and the rest one after another.
phases_build_slots=2

# phase NAME KIND FUNCTION [NEEDED PHASE...]: KIND is "build" or "wait"; a build gets
# CMAKE_BUILD_PARALLEL_LEVEL, which cmake --build and the scripts it runs take as their jobs.
phase() {
    local name=$1 kind=$2 function=$3
    shift 3
    phase_names+=("$name")
    phase_kind[$name]=$kind
    phase_function[$name]=$function
    phase_needs[$name]="$*"
    phase_status[$name]=pending
    export -f "$function"
}

# The arguments handed to every phase's function (scripts/test's own, for its first ctest).
phases_arguments() {
    phase_arguments=("$@")
}

phases_running_builds() {
    local name count=0
    for name in "${phase_names[@]}"; do
        [[ ${phase_status[$name]} == running && ${phase_kind[$name]} == build ]] && count=$((count + 1))
    done
    echo "$count"
}

# The jobs a build starting now gets: what the running builds leave of the budget, and a long
# build (the first one asked for, while others wait behind it) two thirds of it.
phases_jobs_for() {
    local name=$1 other used=0 waiting=0
    for other in "${phase_names[@]}"; do
        [[ ${phase_status[$other]} == running && ${phase_kind[$other]} == build ]] \
            && used=$((used + ${phase_jobs[$other]}))
        [[ $other != "$name" && ${phase_status[$other]} == pending && ${phase_kind[$other]} == build ]] \
            && waiting=1
    done
    local jobs=$((phases_budget - used))
    if (( used == 0 && waiting )); then
        jobs=$(( (phases_budget * 2 + 2) / 3 ))
    fi
    echo $(( jobs > 1 ? jobs : 1 ))
}

phases_start() {
    local name=$1 log=$phases_log_folder/$1.log jobs=
    if [[ ${phase_kind[$name]} == build ]]; then
        jobs=$(phases_jobs_for "$name")
        phase_jobs[$name]=$jobs
    fi
    phase_status[$name]=running
    phase_started[$name]=$SECONDS
    echo "── $name: started$( [[ -n $jobs ]] && echo " with $jobs compile jobs")" \
         "(its output in $log)"
    # The CPU time of everything the phase ran and waited for goes beside its log.
    CMAKE_BUILD_PARALLEL_LEVEL=${jobs:-${CMAKE_BUILD_PARALLEL_LEVEL:-}} \
        setsid bash -c 'set -euo pipefail; trap "times >\"$0.times\"" EXIT; '"${phase_function[$name]}"' "$@"' \
        "$log" "${phase_arguments[@]}" </dev/null >"$log" 2>&1 &
    phase_pid[$name]=$!
    phase_by_pid[$!]=$name
}

# Starts every phase whose needs have passed, builds while a slot is free; a phase whose need
# failed is not run, nor any that needs it.
phases_start_ready() {
    local name need ready changed=1
    while (( changed )); do
        changed=0
        for name in "${phase_names[@]}"; do
            [[ ${phase_status[$name]} == pending ]] || continue
            ready=1
            for need in ${phase_needs[$name]}; do
                case ${phase_status[$need]} in
                    passed) ;;
                    failed | skipped | stopped)
                        phase_status[$name]=skipped
                        echo "── $name: not run, as $need did not pass"
                        changed=1
                        ready=0
                        break ;;
                    *) ready=0 ;;
                esac
            done
            (( ready )) || continue
            if [[ ${phase_kind[$name]} == build ]] \
                   && (( $(phases_running_builds) >= phases_build_slots )); then
                continue
            fi
            phases_start "$name"
        done
    done
}

phases_cpu_seconds() {
    # The second line of `times`: the user and system time of the phase's children.
    [[ -f $1 ]] || { echo 0; return; }
    sed -n 2p "$1" | awk '{
        total = 0
        for (i = 1; i <= 2; i++) { split($i, part, "m"); total += part[1] * 60 + part[2] }
        printf "%d", total }'
}

phases_finish() {
    local name=$1 status=$2 log=$phases_log_folder/$1.log
    phase_wall[$name]=$((SECONDS - ${phase_started[$name]}))
    phase_cpu[$name]=$(phases_cpu_seconds "$log.times")
    if (( status == 0 )); then
        phase_status[$name]=passed
    else
        phase_status[$name]=failed
    fi
    echo
    echo "══════ $name: ${phase_status[$name]} (exit $status), ${phase_wall[$name]} s," \
         "${phase_cpu[$name]} s of CPU; its log, $log:"
    cat "$log"
    echo "══════ end of $name"
    echo
}

# Stops every phase still running, and all it started.
phases_stop() {
    local name
    for name in "${phase_names[@]}"; do
        if [[ ${phase_status[$name]} == running ]]; then
            kill -TERM -- "-${phase_pid[$name]}" 2>/dev/null || true
        fi
    done
    for name in "${phase_names[@]}"; do
        if [[ ${phase_status[$name]} == running ]]; then
            wait "${phase_pid[$name]}" 2>/dev/null || true
            phase_status[$name]=stopped
        fi
    done
}

# Runs every phase, each once its needs have passed; returns 1 if any failed or was not run.
phases_run() {
    mkdir -p "$phases_log_folder"
    trap 'phases_stop' EXIT
    trap 'echo "── stopped: every running phase is stopped" >&2; phases_stop; exit 130' INT
    trap 'phases_stop; exit 143' TERM
    echo "── $(nproc) cores, at most $phases_budget compile jobs at once"
    local pid status name
    phases_start_ready
    while (( ${#phase_by_pid[@]} > 0 )); do
        status=0
        wait -n -p pid "${!phase_by_pid[@]}" || status=$?
        name=${phase_by_pid[$pid]}
        unset "phase_by_pid[$pid]"
        phases_finish "$name" "$status"
        phases_start_ready
    done
    trap - EXIT INT TERM
    local failed=0
    echo "── phase: result, wall time, CPU time"
    for name in "${phase_names[@]}"; do
        printf '   %-14s %-8s %5s s %6s s\n' "$name" "${phase_status[$name]}" \
            "${phase_wall[$name]:--}" "${phase_cpu[$name]:--}"
        [[ ${phase_status[$name]} == passed ]] || failed=1
    done
    echo "── $SECONDS s in all"
    return $failed
}
