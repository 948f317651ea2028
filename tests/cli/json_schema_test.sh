#!/usr/bin/env bash
# The tool's JSON lines against the one schema every host writes: every line
# of many sheets of every level passes the schema checker (which reads every
# number back from its text and recomputes every answer), and the tool and
# the Python package give the same sheet for the same level and seed.
# Usage: json_schema_test.sh TOVAK PYTHON CHECKER LIBRARY PYTHON_PACKAGE_DIR WORK_DIR
# (LIBRARY empty: the Python package is not run.)
set -u
tovak=$1
python=$2
checker=$3
library=$4
package=$5
work=$6
rm -rf "$work"
mkdir -p "$work"

failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

lines=0
for level in $(seq 1 10); do
  "$tovak" "$level" --seed 1 --count 20 --format json >>"$work/sheets.json" || fail "level $level: tovak failed"
done
lines=$(wc -l <"$work/sheets.json")
[[ $lines -eq 200 ]] || fail "$lines lines, not 200"
"$python" "$checker" "$work/sheets.json" || fail "the checker refused the lines above"

# The same sheet from both hosts, compared as JSON values.
[[ -z $library ]] && echo "note: no library for Python given, so the tool is not compared with it"
for level in $([[ -n $library ]] && seq 1 10); do
  for seed in 2 77 4294967295; do
    "$tovak" "$level" --seed "$seed" --format json >"$work/tool.json"
    PYTHONPATH=$package TOVAK_LIBRARY=$library "$python" -m tovak "$level" --seed "$seed" >"$work/python.json" ||
      fail "python3 -m tovak $level --seed $seed failed"
    "$python" -c '
import json, sys
tool, python = (json.load(open(path)) for path in sys.argv[1:])
sys.exit(0 if tool == python else 1)' "$work/tool.json" "$work/python.json" ||
      fail "level $level seed $seed: the tool and Python differ"$'\n'"$(cat "$work/tool.json")"$'\n'"$(cat "$work/python.json")"
  done
done

echo "$lines lines checked, $failed failures"
[[ $failed -eq 0 ]]
