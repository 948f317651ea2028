#!/bin/sh
# The README's pip recipe, run as printed from a stand-in for the top of the
# source tree: a fresh virtual environment, pip install of bindings/python
# (which builds the library into the package, offline), then python3 -m tovak
# from that environment with no TOVAK_LIBRARY and no PYTHONPATH.
# Arguments: README, bindings folder, scratch folder, schema checker.
set -eu
readme=$1 bindings=$2 work=$3 checker=$4
if ! python3 -c 'import venv, ensurepip' 2>/dev/null; then
  echo "SKIPPED: python3 cannot make virtual environments (Debian: python3-venv)"
  exit 77
fi
recipe=$(python3 - "$readme" <<'PY'
import re, sys
blocks = re.findall(r"^```sh\n(.*?)^```$", open(sys.argv[1], encoding="utf-8").read(),
                    re.MULTILINE | re.DOTALL)
found = [b for b in blocks if "pip install" in b and "bindings/python" in b]
if len(found) != 1:
    sys.exit(f"the README has {len(found)} shell blocks that pip-install bindings/python, not 1")
print(found[0], end="")
PY
)
rm -rf "$work"
mkdir -p "$work"
ln -s "$bindings" "$work/bindings"
cd "$work"
printf '$ %s\n' "$recipe"
line=$(env -u TOVAK_LIBRARY -u PYTHONPATH sh -c "$recipe" | tail -n 1)
echo "$line" | python3 "$checker"
echo "$line" | grep -q '^{"schema":1,"level":3,"seed":77,' || { echo "unexpected line: $line"; exit 1; }
loaded=$(env -u TOVAK_LIBRARY -u PYTHONPATH venv/bin/python3 -c \
  'import tovak; print(tovak.Library()._lib._name)')
case $loaded in
  "$work/venv/"*) echo "the package loads its own library: $loaded" ;;
  *) echo "the package loaded $loaded, not the library inside the environment"; exit 1 ;;
esac
