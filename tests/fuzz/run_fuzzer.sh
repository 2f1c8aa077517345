#!/usr/bin/env bash
# Runs one libFuzzer program from its seed corpus for a bounded number of
# inputs of up to 1 MB; new inputs go to a scratch folder, the seeds stay as they are.
set -u
fuzzer="$1"
seeds="$2"
runs="$3"
# A missing seed folder would make libFuzzer exit 0 having run nothing.
[[ -d "$seeds" ]] || { echo "run_fuzzer: no seed corpus at $seeds" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
"$fuzzer" -runs="$runs" -seed=1 -max_len=1048576 "$scratch" "$seeds"
