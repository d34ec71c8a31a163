#!/usr/bin/env bash
# Runs every fuzz target built in build/fuzz for SECONDS each, JOBS targets at once. Each target
# starts from its corpus in fuzz/corpus/<target>/ and keeps what it learns in
# build/fuzz/work/<target>/, so the repository's corpus changes only by hand. A crash, a hang or a
# sanitizer report fails the run; the input is left as build/fuzz/findings/<target>/crash-*
# (or timeout-*, oom-*) beside the target's log.
#
# Usage: fuzz/run.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-2}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
    local binary=$1 seconds=$2
    local name=${binary##*/fuzz_}
    local work=build/fuzz/work/$name findings=build/fuzz/findings/$name
    mkdir -p "$work" "$findings"
    # The seeds are whole files of some kilobytes: mutations start from all of them at once.
    if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -len_control=0 -dict=fuzz/json.dict \
        -print_final_stats=1 -artifact_prefix="$findings/" "$work" "fuzz/corpus/$name" > "$findings/log" 2>&1; then
        echo "ok      $name ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$findings/log" | grep -o '[0-9]*$') runs)"
    else
        echo "FAILED  $name: see $findings/log"
        return 1
    fi
}
export -f run_one

targets=$(find build/fuzz/fuzz -maxdepth 1 -name 'fuzz_*' -type f -executable | sort)
if [ -z "$targets" ]; then
    echo "no fuzz targets in build/fuzz/fuzz: build the fuzz preset first" >&2
    exit 1
fi
echo "$targets" | xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"
