#!/usr/bin/env bash
# Shows that the formula tests pin the checks of the lightning formulas. In a scratch copy
# of the sources it deletes each Check() line of the formulas in turn, rebuilds the formula
# tests alone and runs them: a deletion that no test notices has SURVIVED.
#   scripts/mutate.sh           against the formula tests as they stand
#   scripts/mutate.sh COMMIT    against the formula tests as they were at COMMIT
# A few checks no test can pin, since deleting one changes no outcome (UNPINNABLE below).
# The run fails when any other deletion survives, or when a listed one is caught or is not
# there (then the list is out of date). The source tree is only read.
set -euo pipefail

# The file of the formulas, and the test program of the formulas (tests/$TEST.cpp): when
# either moves or is renamed, its line here is all that changes.
FORMULAS=lightning/formulas.cpp
TEST=test_formulas

# Each by its function and its place among that function's checks, with why.
declare -A UNPINNABLE=(
  ["StrikeDistance 1"]="never fails: 6.7 x I^0.8 stays in range for every I"
  ["ProtectionAngle 1"]="ArcSin's first check reports the same kind, with only a product and a sum in between"
  ["ProtectionAngle 2"]="never fails: the degrees of an arctangent stay below 90.05"
  ["AttractiveRadiusESE 2"]="the third check reports the same kind, with only the dL term in between"
  ["AttractiveRadiusESE 4"]="the fifth check reports the same kind, with only the h term and the sum in between"
  ["AttractiveRadiusFinial 3"]="never fails: the radius is never much larger than Rc, which the first check let through"
)

root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-}
"$root/scripts/install-deps.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
src="$scratch/src"
build="$scratch/build"
log="$scratch/log"
mkdir "$src"
tar -C "$root" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$src" -xf -
if [ -n "$commit" ]; then
  git -C "$root" show "$commit:tests/$TEST.cpp" >"$src/tests/$TEST.cpp"
fi
cp "$src/$FORMULAS" "$scratch/formulas.original"

# Builds the formula tests and runs them; 0 when every test passes.
build_and_test() {
  if ! cmake --build "$build" --target "$TEST" --parallel "$(nproc)" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$1 does not build" >&2
    exit 2
  fi
  ctest --test-dir "$build" -R "^$TEST\$" --no-tests=error --timeout 60 >"$log" 2>&1
}

cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >"$log" 2>&1 ||
  { cat "$log" >&2; exit 2; }
if ! build_and_test "$FORMULAS as it stands"; then
  cat "$log" >&2
  echo "the formula tests fail before any check is deleted" >&2
  exit 2
fi

# "line function n": each Check() line with its function and its place in it.
mapfile -t checks < <(awk '
  /^[A-Za-z_]/ && !/^(namespace|using)/ && match($0, /[A-Za-z_0-9]+\(/) {
    function_name = substr($0, RSTART, RLENGTH - 1); n = 0
  }
  /^[[:space:]]*Check\(\);/ { print FNR, function_name, ++n }
' "$scratch/formulas.original")

caught=0
wrong=0
for check in "${checks[@]}"; do
  read -r line function_name n <<<"$check"
  sed "${line}d" "$scratch/formulas.original" >"$src/$FORMULAS"
  why=${UNPINNABLE["$function_name $n"]:-}
  unset 'UNPINNABLE[$function_name $n]'
  name="$function_name check $n (line $line)"
  if ! build_and_test "$FORMULAS without $name"; then
    caught=$((caught + 1))
    if [ -n "$why" ]; then
      echo "$name: caught, but listed as one no test can pin: take it off the list"
      wrong=$((wrong + 1))
    else
      echo "$name: caught"
    fi
  elif [ -n "$why" ]; then
    echo "$name: survived, as it must: $why"
  else
    echo "$name: SURVIVED"
    wrong=$((wrong + 1))
  fi
done
for listed in "${!UNPINNABLE[@]}"; do
  echo "$listed: listed as one no test can pin, but $FORMULAS has no such check"
  wrong=$((wrong + 1))
done
echo "$caught of ${#checks[@]} check deletions caught"
[ "$wrong" -eq 0 ]
