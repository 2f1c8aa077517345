# Sourced by the binaries' refusal tests. `expect_refusals BIN DATA_DIR CASE...`
# runs BIN --data-dir DATA_DIR with each case's words ("ARGS|TEXT") and expects
# exit 2 with TEXT in what it prints; a trailing blank in ARGS stands for an empty
# last word (`--data-dir ` is `--data-dir ""`). Sets `fail=1` on a miss. Extra
# environment for BIN can be set with REFUSAL_ENV (an array of NAME=VALUE).
expect_refusals() {
  local bin="$1" data="$2"
  shift 2
  local c args want out rc
  for c in "$@"; do
    args="${c%%|*}"
    want="${c#*|}"
    read -r -a argv <<<"$args"
    [[ "$args" == *" " ]] && argv+=("")
    out="$(env "${REFUSAL_ENV[@]}" "$bin" --data-dir "$data" "${argv[@]}" 2>&1)"
    rc=$?
    if [[ $rc -ne 2 ]] || ! grep -qF -- "$want" <<<"$out"; then
      echo "FAIL [$args]: exit $rc, output: $(head -2 <<<"$out")"
      fail=1
    fi
  done
}
