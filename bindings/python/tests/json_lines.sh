#!/bin/sh
# Every level's JSON line from `python -m tovak`, seeded and unseeded, read
# by the independent schema checker. A run that fails fails the test (in a
# pipe its status would be lost).
set -eu
python=$1 checker=$2
lines=$(
  for level in 1 2 3 4 5 6 7 8 9 10; do
    "$python" -m tovak "$level" --seed "4$level"
    "$python" -m tovak "$level"
  done
)
printf '%s\n' "$lines" | "$python" "$checker"
