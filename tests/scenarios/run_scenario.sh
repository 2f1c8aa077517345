#!/usr/bin/env bash
# Runs one scenario script through the real headless binary on a fresh data
# folder. With --expect-error TEXT the script must fail with that message.
set -u
bin="$1"
script="$2"
expect_error="${4:-}"
[[ "${3:-}" == "--expect-error" ]] || expect_error=""
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$bin" --data-dir "$data" --script "$script" --seed 1 >"$data/out.log" 2>&1
rc=$?
if [[ -n "$expect_error" ]]; then
  if [[ $rc -eq 1 ]] && grep -qF -- "$expect_error" "$data/out.log"; then
    echo "failed as expected: $(grep -F -- "$expect_error" "$data/out.log" | head -1)"
    exit 0
  fi
  echo "expected exit 1 with \"$expect_error\", got exit $rc"
  tail -20 "$data/out.log"
  exit 1
fi
if [[ $rc -ne 0 ]]; then
  echo "scenario failed (exit $rc):"
  grep -F -- "$(basename "$script")" "$data/out.log" || tail -30 "$data/out.log"
  exit 1
fi
echo "scenario passed"
