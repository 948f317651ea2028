#!/bin/sh
# pip-installs the package from its sources into a fresh virtual environment,
# offline and without build isolation (setuptools and wheel come from the
# interpreter, e.g. Debian's python3-setuptools and python3-wheel), then runs
# python3 -m tovak from that environment, away from the sources.
# Arguments: package sources, scratch folder, library, schema checker, then
# interpreters to try in order: the first with setuptools and wheel is used.
set -eu
sources=$1 work=$2 library=$3 checker=$4
shift 4
python=
for candidate in "$@"; do
  if [ -x "$candidate" ] && "$candidate" -c 'import setuptools, wheel, venv' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "SKIPPED: no interpreter among $* has setuptools and wheel (Debian: python3-setuptools python3-wheel python3-venv)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/sources"
# A copy, so that setuptools' in-tree build folders stay out of the sources.
cp -R "$sources/pyproject.toml" "$sources/tovak" "$work/sources/"
"$python" -m venv --system-site-packages "$work/venv"
"$work/venv/bin/python3" -m pip install --quiet --no-build-isolation --no-index --no-deps \
  "$work/sources"
cd "$work"
where=$(env -u PYTHONPATH "$work/venv/bin/python3" -c 'import tovak; print(tovak.__file__)')
case $where in
  "$work/venv/"*) ;;
  *) echo "tovak was imported from $where, not from the virtual environment"; exit 1 ;;
esac
line=$(env -u PYTHONPATH TOVAK_LIBRARY="$library" "$work/venv/bin/python3" -m tovak 5 --seed 7)
echo "$line" | "$python" "$checker"
echo "$line" | grep -q '^{"schema":1,"level":5,"seed":7,' || { echo "unexpected line: $line"; exit 1; }
echo "pip-installed with $python into a virtual environment: python3 -m tovak 5 --seed 7 works"
