# Counting for the tool's shell tests: source it, call `pass` or
# `fail MESSAGE` for each check, and end the script with `report`.
passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
pass() { passed=$((passed + 1)); }
report() {
  echo "$passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
