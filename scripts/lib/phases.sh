# shellcheck shell=bash
# Runs the phases of a long check side by side, each as soon as the phases it needs have passed,
# and says how each went; sourced by scripts/test, never run.
#
# A phase is a shell function, exported, run in a session of its own so that stopping it stops
# everything it started. Its output goes to a log of its own, printed whole once it ends, so that
# phases running at once never mix their lines.
#
# How the phases share the machine: at most two builds at once, each with as many compile jobs as
# there are cores, as far as the memory holds them (about a gigabyte a job, a few gigabytes left
# for the tests), and run at a lower priority than the tests, which mostly wait on a program and
# take no share, so that a test's program is never held up behind a compiler. A build on the
# longest path (Qt for Windows and what waits for it) runs at a higher priority than the others,
# which use what it leaves, and a build that nothing waits for (the static analysers) below them
# all, in what the rest leaves of the cores.

phases_log_folder=build/logs
declare -a phase_names=()
declare -A phase_function=() phase_needs=() phase_kind=() phase_status=() phase_pid=()
declare -A phase_started=() phase_wall=() phase_cpu=() phase_jobs=() phase_by_pid=()
declare -a phase_arguments=()
declare -A phases_niceness=([lead]=5 [build]=10 [spare]=15 [wait]=0)

phases_cores=$(nproc)
phases_memory_jobs=$(awk '/^MemTotal:/ { jobs = int($2 / 1048576) - 4; print (jobs > 1 ? jobs : 1) }' \
                     /proc/meminfo)
phases_build_slots=2

# phase NAME KIND FUNCTION [NEEDED PHASE...]: KIND is "lead" (a build on the longest path),
# "build", "spare" (a build that no phase needs) or "wait" (a test run). A build gets CMAKE_BUILD_PARALLEL_LEVEL, which cmake --build and
# the scripts it runs take as their jobs. A needed phase must have passed; one named after:NAME
# only has to have ended. Of the builds that are ready, the one declared first takes a free slot.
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

phases_builds() {
    [[ ${phase_kind[$1]} != wait ]]
}

phases_running_builds() {
    local name count=0
    for name in "${phase_names[@]}"; do
        [[ ${phase_status[$name]} == running ]] && phases_builds "$name" && count=$((count + 1))
    done
    echo "$count"
}

# The jobs a build starting now gets: one a core, of what the memory holds less the running
# builds' jobs.
phases_jobs_for() {
    local name used=0
    for name in "${phase_names[@]}"; do
        [[ ${phase_status[$name]} == running ]] && phases_builds "$name" \
            && used=$((used + ${phase_jobs[$name]}))
    done
    local jobs=$((phases_memory_jobs - used))
    jobs=$((jobs < phases_cores ? jobs : phases_cores))
    echo $((jobs > 1 ? jobs : 1))
}

phases_start() {
    local name=$1 log=$phases_log_folder/$1.log jobs=
    if phases_builds "$name"; then
        jobs=$(phases_jobs_for "$name")
        phase_jobs[$name]=$jobs
    fi
    phase_status[$name]=running
    phase_started[$name]=$SECONDS
    echo "── $name: started$( [[ -n $jobs ]] && echo ", compile jobs: $jobs")" \
         "(its output in $log)"
    # At its kind's priority; the CPU time of everything the phase ran and waited for goes beside
    # its log.
    CMAKE_BUILD_PARALLEL_LEVEL=${jobs:-${CMAKE_BUILD_PARALLEL_LEVEL:-}} \
        nice -n "${phases_niceness[${phase_kind[$name]}]}" setsid bash -c 'set -euo pipefail; trap "times >\"$0.times\"" EXIT; '"${phase_function[$name]}"' "$@"' \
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
                if [[ $need == after:* ]]; then
                    case ${phase_status[${need#after:}]} in
                        pending | running) ready=0 ;;
                    esac
                    continue
                fi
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
            if phases_builds "$name" && (( $(phases_running_builds) >= phases_build_slots )); then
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
    # Nothing a phase started outlives it.
    pkill -TERM -s "${phase_pid[$name]}" 2>/dev/null || true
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

# Stops every phase still running, and all it started: its session, which holds the process
# groups that its programs made of their own.
phases_stop() {
    local name
    for name in "${phase_names[@]}"; do
        if [[ ${phase_status[$name]} == running ]]; then
            pkill -TERM -s "${phase_pid[$name]}" 2>/dev/null || true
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
    echo "── $phases_cores cores, memory for $phases_memory_jobs compile jobs"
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
