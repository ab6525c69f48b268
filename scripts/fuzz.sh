#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds.
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/bootstrap.sh"
seconds=${1:-60}
build=${2:-$root/build-fuzz}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMH_BUILD_FUZZERS=ON -DMH_SANITIZE=ON \
  -DMH_BUILD_GUI=OFF -DMH_BUILD_TESTS=OFF -DMH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
mkdir -p "$build/corpus" "$build/artifacts"
status=0
pids=()
while read -r target; do
  [[ -n "$target" ]] || continue
  exe=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -n1)
  mkdir -p "$build/corpus/$target"
  seeds=()
  if [[ -d "$root/fuzz/seeds/$target" ]]; then seeds=("$root/fuzz/seeds/$target"); fi
  ( "$exe" -max_total_time="$seconds" -artifact_prefix="$build/artifacts/$target-" \
      "$build/corpus/$target" "${seeds[@]}" >"$build/$target.log" 2>&1 \
    && echo "fuzz $target: ok ($(grep -c '' "$build/$target.log") log lines)" \
    || { echo "fuzz $target: FAILED"; tail -n 40 "$build/$target.log"; exit 1; } ) &
  pids+=($!)
done <"$build/fuzzers.txt"
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
