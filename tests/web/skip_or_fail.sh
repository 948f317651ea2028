#!/usr/bin/env bash
# The stand-in for a site test that cannot run here: skipped (exit 77) with
# the reason, but a failure in CI, where nothing may be missing.
#   skip_or_fail.sh WHAT_IS_MISSING
if [[ -n ${CI:-} ]]; then
  echo "FAILED: the site's tests need $1 (CI is set)"
  exit 1
fi
echo "SKIPPED: the site's tests need $1"
exit 77
