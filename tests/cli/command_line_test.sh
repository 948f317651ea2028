#!/usr/bin/env bash
# The tovak tool run as a user runs it: exact output for its errors, the
# library's text for a seed, reprinting by seed, and files that appear
# whole or not at all.
# Usage: command_line_test.sh TOVAK GOLDEN_DIR WORK_DIR [SIGNAL_SHIM]
# SIGNAL_SHIM: a library to preload that signals the tool the instant its
# temporary file exists (tests/cli/signal_at_temporary.c).
set -u
tovak=$1
golden=$2
work=$3
signal_shim=${4:-}
rm -rf "$work"
mkdir -p "$work"

# shellcheck source=check_counts.sh
source "$(dirname "$0")/check_counts.sh"

# run ARGS...: sets $out, $err, $status
run() {
  "$tovak" "$@" >"$work/stdout" 2>"$work/stderr"
  status=$?
  out=$(cat "$work/stdout")
  err=$(cat "$work/stderr")
}

usage=$(cat <<'USAGE'
Usage: tovak LEVEL[,LEVEL...] [--seed N] [--count N] [--jobs N]
             [--format terminal|text|json|html|pdf] [-o FILE] [--force]
             [--key after|none|only] [--paper a4|letter] [--title TEXT]
             [--date [YYYY-MM-DD]] [--lang CODE] [--digits latin|native]
       tovak --classes FILE [OPTION]...
Try 'tovak --help' for more information.
USAGE
)

# expect_usage_error MESSAGE ARGS...: exit 2, nothing on stdout, the message and the usage on stderr.
expect_usage_error() {
  local message=$1
  shift
  run "$@"
  if [[ $status -ne 2 ]]; then fail "tovak $* exited $status, not 2"; return; fi
  if [[ -s $work/stdout ]]; then fail "tovak $* wrote to stdout: $out"; return; fi
  local expected
  expected=$(printf 'tovak: %s\n%s' "$message" "$usage")
  if [[ $err != "$expected" ]]; then
    fail "tovak $*: stderr was"$'\n'"$err"$'\n'"expected"$'\n'"$expected"
    return
  fi
  pass
}

# expect_output_error MESSAGE ARGS...: exit 1, one line on stderr, nothing on stdout.
expect_output_error() {
  local message=$1
  shift
  run "$@"
  if [[ $status -ne 1 ]]; then fail "tovak $* exited $status, not 1 (stderr: $err)"; return; fi
  if [[ -s $work/stdout ]]; then fail "tovak $* wrote to stdout"; return; fi
  if [[ $err != "tovak: $message" ]]; then fail "tovak $*: stderr '$err', expected 'tovak: $message'"; return; fi
  pass
}

# --- usage errors -----------------------------------------------------------
expect_usage_error "missing LEVEL (a whole number from 1 to 10)"
expect_usage_error "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '0'" 0
expect_usage_error "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '11'" 11
expect_usage_error "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '-1'" -1
expect_usage_error "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not 'x'" x --seed 5
expect_usage_error "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '3.0'" 3.0
expect_usage_error "unexpected argument '2'" 1 2
expect_usage_error "seed must be a 32-bit integer, not '4294967296'" 10 --seed 4294967296
expect_usage_error "seed must be a 32-bit integer, not '-2147483649'" 10 --seed -2147483649
expect_usage_error "seed must be a 32-bit integer, not '1.5'" 10 --seed 1.5
expect_usage_error "seed must be a 32-bit integer, not ''" 10 --seed=
expect_usage_error "option '--seed' needs a value" 10 --seed
expect_usage_error "count must be a whole number from 1 to 10000, not '0'" 10 --count 0
expect_usage_error "count must be a whole number from 1 to 10000, not '10001'" 10 --count 10001
expect_usage_error "count must be a whole number from 1 to 10000, not 'two'" 10 --count two
expect_usage_error "jobs must be a whole number from 1 to 1024, not '0'" 10 --jobs 0
expect_usage_error "jobs must be a whole number from 1 to 1024, not '1025'" 10 --jobs 1025
expect_usage_error "option '--jobs' needs a value" 10 --jobs
expect_usage_error "format must be terminal, text, json, html or pdf, not 'ps'" 10 --format ps
expect_usage_error "format must be terminal, text, json, html or pdf, not 'HTML'" 10 --format=HTML
expect_usage_error "--format html contradicts the file name 'x.pdf'" 10 --format html -o x.pdf
expect_usage_error "unknown option '--frobnicate'" 10 --frobnicate
expect_usage_error "unknown option '-q'" 10 -q
expect_usage_error "option '-o' needs a value" 10 -o
expect_usage_error "--key and --no-key apply only to the terminal, html and pdf formats" 10 --format text --no-key
# A word with a newline, an escape sequence or a stray byte stays on the
# message's one line and reaches the terminal only as escapes.
expect_usage_error "unknown option '--a\\nb'" 10 $'--a\nb'
expect_usage_error "LEVEL must be a whole number from 1 to 10 (or up to 10 of them, as in 7,8,9), not '\\x1b[2J\\xff'" $'\e[2J\xff'
expect_output_error "cannot write '$work/missing/a\\nb': No such file or directory" 10 -o "$work/missing/a"$'\n'"b"
# A usage error writes no file either.
expect_usage_error "count must be a whole number from 1 to 10000, not '0'" 10 -o "$work/never.txt" --count 0
[[ -e $work/never.txt ]] && fail "a usage error created the output file"

# --- titles and class lists that cannot print: refused before any output --
long_title=$(printf 'Wednesday %.0s' $(seq 1 20))
long_title=${long_title% }
run 3 --count 30 --title "$long_title" -o "$work/long.html"
if [[ $status -eq 2 && ! -e $work/long.html &&
      $err == "tovak: the title '$long_title' is too long to print: it must fit two lines of a sheet's heading" ]]; then pass
else fail "a 200-character title: status $status, '$err'"; fi
run 3 --count 30 --title "Mrs. Ito's Wednesday group" -o "$work/fits.html"
[[ $status -eq 0 && -s $work/fits.html ]] && pass || fail "a title of two short lines: status $status, '$err'"
run --classes "$work/no-such-classes.txt" -o "$work/classes.pdf"
[[ $status -eq 2 && $err == "tovak: cannot read the class list '$work/no-such-classes.txt': No such file or directory" ]] && pass || fail "a missing class list: status $status, '$err'"
printf '3B, 3, 2\n5A; 5; 2\n' >"$work/bad-classes.txt"
run --classes "$work/bad-classes.txt" -o "$work/classes.pdf"
[[ $status -eq 2 && ! -e $work/classes.pdf && $err == "tovak: '$work/bad-classes.txt', class list line 2: expected name, level, sheets (as in 3B, 3, 30), not '5A; 5; 2'" ]] && pass || fail "a bad class list: status $status, '$err'"

# --- a PDF is never written to a terminal -----------------------------------
if command -v script >/dev/null 2>&1; then
  # script(1) gives the tool a terminal for its standard output.
  SHELL=/bin/sh script -qec "'$tovak' 3 --seed 5 --format pdf; echo \"status \$?\"" /dev/null \
    >"$work/tty" 2>&1
  tty_out=$(tr -d '\r' <"$work/tty")
  if [[ $tty_out == "tovak: a PDF is not written to a terminal: name a file with -o FILE"$'\n'"status 1" ]]; then pass
  else fail "a PDF to a terminal: $(head -c 300 <<<"$tty_out")"; fi
else
  echo "note: no script(1), the terminal refusal is not checked"
fi
"$tovak" 3 --seed 5 --format pdf 2>"$work/stderr" | head -c 5 >"$work/pdf-head"
[[ $(cat "$work/pdf-head") == "%PDF-" && ! -s $work/stderr ]] && pass || fail "a PDF into a pipe: '$(cat "$work/pdf-head")', stderr '$(cat "$work/stderr")'"

# --- the man page's examples, copied from the rendered page, run ------------
man_page=$(dirname "$0")/../../man/tovak.1
if command -v man >/dev/null 2>&1 && man -l "$man_page" >/dev/null 2>&1; then
  mkdir -p "$work/man-examples"
  # The class list the examples name.
  printf '3B, 3, 2\n5A, 5, 1\n' >"$work/man-examples/classes.txt"
  mapfile -t examples < <(MANWIDTH=200 man -l "$man_page" 2>/dev/null |
    sed -n '/^EXAMPLES/,/^SEE ALSO/p' | sed -n 's/^ \{7\}\(tovak .*\)$/\1/p')
  [[ ${#examples[@]} -ge 5 ]] && pass || fail "the man page shows ${#examples[@]} examples"
  for example in "${examples[@]}"; do
    # As a reader pastes it into a shell, with this build's tool for "tovak".
    (cd "$work/man-examples" && tovak() { "$tovak" "$@"; } && eval "$example" >/dev/null 2>&1)
    example_status=$?
    [[ $example_status -eq 0 ]] && pass || fail "the man page's example '$example' exits $example_status"
  done
else
  echo "note: man cannot render the man page here, its examples are not run"
fi

# --- help and version -------------------------------------------------------
run --help
if [[ $status -eq 0 && -z $err ]] &&
   grep -q -- '--seed N' <<<"$out" && grep -q -- '--count N' <<<"$out" &&
   grep -q -- '--format F' <<<"$out" && grep -q -- '-o, --output FILE' <<<"$out" &&
   grep -q -- '--force' <<<"$out" && grep -q -- '--no-key' <<<"$out" &&
   grep -q -- '--key K' <<<"$out" && grep -q -- '--paper P' <<<"$out" && grep -q -- '--title TEXT' <<<"$out" &&
   grep -q -- '--version' <<<"$out" && grep -q -- 'Examples:' <<<"$out"; then
  pass
else
  fail "--help: status $status, stderr '$err'"
fi
run 10 --version
if [[ $status -eq 0 && $out =~ ^tovak\ [0-9]+\.[0-9]+\.[0-9]+$ && -z $err ]]; then pass; else fail "--version printed '$out'"; fi

# Help or version that cannot be written says why.
for option in --help --version; do
  "$tovak" "$option" >/dev/full 2>"$work/stderr"
  status=$?
  if [[ $status -eq 1 && $(cat "$work/stderr") == "tovak: cannot write to standard output: No space left on device" ]]; then pass; else fail "$option to /dev/full: status $status, '$(cat "$work/stderr")'"; fi
done

# --- the library's text, exactly --------------------------------------------
run 10 --seed 5 --format text
if [[ $status -eq 0 ]] && cmp -s "$work/stdout" "$golden/L10_S5.txt"; then pass; else fail "text of level 10 seed 5 differs from L10_S5.txt"; fi
run 10 --seed 5 --count 3 --format text
cat "$golden/L10_S5.txt" "$golden/L10_S6.txt" "$golden/L10_S7.txt" >"$work/expected"
if cmp -s "$work/stdout" "$work/expected"; then pass; else fail "--count 3 from seed 5 is not seeds 5, 6, 7"; fi

# --- sheets made on several threads: the same bytes as on one ----------------
# A mixed set (level 9's sheets take longest, so later ones finish first) in
# every format, keys included; then the one-thread run's text against the
# golden files, so that both runs cannot be wrong alike. A PDF records the
# second it was made, which two runs need not share: that field is blanked.
same_time() { LC_ALL=C sed -e 's|/CreationDate (D:[0-9]*Z)|/CreationDate ()|' "$1"; }
for format in text json terminal html pdf; do
  "$tovak" 9,10,8 --seed 4294967290 --count 4 --format "$format" --jobs 1 2>/dev/null |
    same_time /dev/stdin >"$work/one"
  one_status=${PIPESTATUS[0]}
  "$tovak" 9,10,8 --seed 4294967290 --count 4 --format "$format" --jobs 4 2>/dev/null |
    same_time /dev/stdin >"$work/four"
  four_status=${PIPESTATUS[0]}
  if [[ $one_status -eq 0 && $four_status -eq 0 && -s $work/one ]] && cmp -s "$work/one" "$work/four"; then
    pass
  else
    fail "--jobs 4 output differs from --jobs 1 for --format $format (status $one_status, $four_status)"
  fi
done
run 10 --seed 5 --count 3 --format text --jobs 3
if cmp -s "$work/stdout" "$work/expected"; then pass; else fail "--jobs 3 text of seeds 5, 6, 7 differs from the golden files"; fi

# Threads that cannot start: under a memory limit that leaves room for about
# 150 thread stacks, 1,024 jobs run on the threads that started, with the
# same pages. What the started threads leave may still be too little for
# the drawing itself (how much depends on how the threads interleave); then
# the run fails with one line and status 1, and never aborts. A sanitizer's
# shadow memory does not fit such a limit at all; then the case is left out.
if { (ulimit -v 1500000 && "$tovak" --version) >/dev/null 2>&1; } 2>/dev/null; then
  same_time <("$tovak" 10 --seed 5 --count 400 --jobs 1 --format pdf 2>/dev/null) >"$work/one"
  (ulimit -v 1500000 && exec "$tovak" 10 --seed 5 --count 400 --jobs 1024 --format pdf \
     >"$work/limited" 2>"$work/stderr")
  limited_status=$?
  if [[ $limited_status -eq 0 && ! -s $work/stderr ]] &&
     same_time "$work/limited" | cmp -s - "$work/one"; then
    pass
  elif [[ $limited_status -eq 1 && $(wc -l <"$work/stderr") -eq 1 ]] &&
       grep -q '^tovak: .*out of memory' "$work/stderr"; then
    pass
  else
    fail "--jobs 1024 under a memory limit: status $limited_status: $(head -c 300 "$work/stderr")"
  fi
fi

# --- seeds: printed, reprintable, consecutive -------------------------------
run 10 --format json --count 2
first=$(sed -n '1s/.*"seed":\([0-9]*\).*/\1/p' "$work/stdout")
second=$(sed -n '2s/.*"seed":\([0-9]*\).*/\1/p' "$work/stdout")
if [[ -n $first && $first -ne 0 && $second -eq $((first == 4294967295 ? 1 : first + 1)) ]]; then pass; else fail "clock seeds '$first', '$second'"; fi
[[ $err == "tovak: seed $first" ]] && pass || fail "json without --seed: stderr '$err', not 'tovak: seed $first'"
line1=$(sed -n 1p "$work/stdout")
# Two runs without --seed (in the same second) start at different seeds.
run 10 --format text
first_err=$err
run 10 --format text
if [[ $first_err =~ ^tovak:\ seed\ [1-9][0-9]*$ && $err =~ ^tovak:\ seed\ [1-9][0-9]*$ && $err != "$first_err" ]]; then pass; else fail "two runs without --seed: '$first_err' and '$err'"; fi
# A given seed is not repeated on stderr.
run 10 --seed 5 --format text
[[ -z $err ]] && pass || fail "--seed 5 --format text wrote '$err' to stderr"
# A mixed set: each level's sheets in the order given, seeds consecutive.
run 7,10,7 --seed 20 --count 2 --format text
expected_levels="7 7 10 10 7 7"
[[ $(cut -d'#' -f1 "$work/stdout" | tr '\n' ' ') == "$expected_levels " ]] && pass || fail "levels of 7,10,7 --count 2: $(cut -d'#' -f1 "$work/stdout" | tr '\n' ' ')"
[[ $(sed -n 3p "$work/stdout") == "$("$tovak" 10 --seed 22 --format text)" ]] && pass || fail "the third sheet of 7,10,7 from seed 20 is not level 10 seed 22"
# A printed set without --seed names its seeds on stderr and the command
# that prints their keys alone; run as printed, that command writes the
# keys of exactly those sheets.
(cd "$work" && "$tovak" 10 --count 2 --title 'Class 3B' -o set.html) 2>"$work/stderr"
err=$(cat "$work/stderr")
pattern='^tovak: seeds ([0-9]+) to ([0-9]+); their keys alone: (tovak 10 --count 2 --seed ([0-9]+) --title .Class 3B. --key only -o set-key\.html)$'
if [[ $err =~ $pattern && ${BASH_REMATCH[1]} == "${BASH_REMATCH[4]}" ]]; then
  set_first=${BASH_REMATCH[1]}
  set_last=${BASH_REMATCH[2]}
  keys_command=${BASH_REMATCH[3]}
  (cd "$work" && eval "\"\$tovak\"${keys_command#tovak}") 2>"$work/keys-stderr"
  if [[ -s $work/set-key.html && ! -s $work/keys-stderr ]] &&
     grep -q "Seed $set_first" "$work/set-key.html" && grep -q "Seed $set_last" "$work/set-key.html" &&
     grep -q "Seed $set_first" "$work/set.html" && ! grep -q 'Name ' "$work/set-key.html"; then pass
  else fail "the keys command '$keys_command' did not print the keys of seeds $set_first to $set_last"; fi
else
  fail "a printed set without --seed: stderr '$err'"
fi
run 3 --seed 8 --format pdf -o "$work/given.pdf"
[[ -z $err ]] && pass || fail "--seed 8 --format pdf wrote '$err' to stderr"
# Keys alone on the terminal: every key, no sheet.
run 10 --seed 5 --count 3 --key only
if [[ $(grep -c '^Answer key: level 10, seed ' <<<"$out") -eq 3 ]] && ! grep -q 'Name:' <<<"$out"; then pass; else fail "--key only: $out"; fi
run 10 --format json --seed "$first"
if [[ $out == "$line1" ]]; then pass; else fail "seed $first does not reprint its sheet"; fi
run 10 --seed "$first"
if grep -q "seed $first" <<<"$out" && grep -q -- "--seed $first" <<<"$out"; then pass; else fail "terminal sheet does not show seed $first"; fi
run 10 --seed 0 --format json
if [[ $out =~ \"seed\":[1-9][0-9]* ]]; then pass; else fail "--seed 0 did not pick and print a clock seed: $out"; fi
run 10 --seed -1 --format text
minus_one=$out
run 10 --seed 4294967295 --count 2 --format json
if [[ $(sed -n '1s/.*"seed":\([0-9]*\).*/\1/p' "$work/stdout") == 4294967295 &&
      $(sed -n '2s/.*"seed":\([0-9]*\).*/\1/p' "$work/stdout") == 1 ]]; then pass; else fail "seeds after 4294967295: $out"; fi
run 10 --seed 4294967295 --format text
if [[ $out == "$minus_one" ]]; then pass; else fail "--seed -1 is not --seed 4294967295"; fi

# --- files --------------------------------------------------------------------
target=$work/files/sheet.json
mkdir -p "$work/files"
run 10 --seed 5 -o "$target"
"$tovak" 10 --seed 5 --format json >"$work/expected"
if [[ $status -eq 0 && -z $out && -z $err ]] && cmp -s "$target" "$work/expected"; then pass; else fail "-o did not write the document (status $status)"; fi
expect_output_error "'$target' already exists (use --force to replace it)" 10 --seed 6 -o "$target"
cmp -s "$target" "$work/expected" && pass || fail "a refused run changed the existing file"
run 10 --seed 6 -o "$target" --force
"$tovak" 10 --seed 6 --format json >"$work/expected"
if [[ $status -eq 0 ]] && cmp -s "$target" "$work/expected"; then pass; else fail "--force did not replace the file"; fi
(umask 027 && "$tovak" 10 --seed 1 -o "$work/files/mode.txt")
mode=$(stat -c %a "$work/files/mode.txt")
[[ $mode == 640 ]] && pass || fail "a new file has mode $mode under umask 027, not 640"

expect_output_error "cannot write '$work/missing/sheet.html': No such file or directory" 10 -o "$work/missing/sheet.html"
expect_output_error "cannot write '$target/inner.html': Not a directory" 10 -o "$target/inner.html"
expect_output_error "cannot write '$work/files': it is a folder" 10 -o "$work/files"
expect_output_error "cannot write '/dev/full': No space left on device" 10 --count 50 -o /dev/full
# A device reached through a link is written directly, without --force.
out=$("$tovak" 10 --seed 5 --format text -o /dev/stdout 2>"$work/stderr")
[[ $out == "$(cat "$golden/L10_S5.txt")" && ! -s $work/stderr ]] && pass || fail "-o /dev/stdout: '$out' $(cat "$work/stderr")"
# ... also when standard output is a file.
"$tovak" 10 --seed 5 --format text -o /dev/stdout >"$work/files/redirected.txt" 2>"$work/stderr"
status=$?
if [[ $status -eq 0 && ! -s $work/stderr ]] && cmp -s "$work/files/redirected.txt" "$golden/L10_S5.txt"; then pass; else fail "-o /dev/stdout into a file: status $status, '$(cat "$work/stderr")'"; fi
# A link to a file: the file is what is written, and only with --force; the
# link stays a link.
mkdir -p "$work/linked"
echo old >"$work/linked/real.txt"
ln -s real.txt "$work/linked/link.txt"
expect_output_error "'$work/linked/link.txt' already exists (use --force to replace it)" 10 --seed 5 --format text -o "$work/linked/link.txt"
run 10 --seed 5 --format text -o "$work/linked/link.txt" --force
if [[ $status -eq 0 && -L $work/linked/link.txt ]] && cmp -s "$work/linked/real.txt" "$golden/L10_S5.txt" &&
   [[ $(ls -A "$work/linked" | tr '\n' ' ') == "link.txt real.txt " ]]; then pass; else fail "--force through a link: status $status, '$err', $(ls -lA "$work/linked")"; fi
# A dangling link: --force creates the file it leads to, through every link
# of a chain and relative to each link's own folder; the links stay links.
mkdir -p "$work/dangling/links" "$work/dangling/made"
ln -s hop.txt "$work/dangling/links/chain.txt"
ln -s ../made/sheet.txt "$work/dangling/links/hop.txt"
expect_output_error "'$work/dangling/links/chain.txt' already exists (use --force to replace it)" 10 --seed 5 --format text -o "$work/dangling/links/chain.txt"
run 10 --seed 5 --format text -o "$work/dangling/links/chain.txt" --force
if [[ $status -eq 0 && -L $work/dangling/links/chain.txt && -L $work/dangling/links/hop.txt ]] &&
   cmp -s "$work/dangling/made/sheet.txt" "$golden/L10_S5.txt" &&
   [[ $(ls -A "$work/dangling/links" | tr '\n' ' ') == "chain.txt hop.txt " && $(ls -A "$work/dangling/made") == sheet.txt ]]; then
  pass
else
  fail "--force through a dangling link: status $status, '$err', $(ls -lAR "$work/dangling")"
fi
# A link loop is refused, with or without --force, and left as it is.
ln -s loop-b "$work/dangling/loop-a"
ln -s loop-a "$work/dangling/loop-b"
for force in "" --force; do
  expect_output_error "cannot write '$work/dangling/loop-a': Too many levels of symbolic links" 10 -o "$work/dangling/loop-a" $force
done
[[ $(readlink "$work/dangling/loop-a") == loop-b && $(ls -A "$work/dangling" | tr '\n' ' ') == "links loop-a loop-b made " ]] && pass || fail "a refused link loop changed: $(ls -lA "$work/dangling")"
# --force keeps the replaced file's mode (and, for root, its owner); a file
# with other hard links is replaced, so they keep the old sheet.
mkdir -p "$work/kept"
echo old >"$work/kept/private.txt"
chmod 600 "$work/kept/private.txt"
ln "$work/kept/private.txt" "$work/kept/other-name.txt"
[[ $(id -u) -eq 0 ]] && chown 4321:4322 "$work/kept/private.txt"
(umask 022 && "$tovak" 10 --seed 5 --format text -o "$work/kept/private.txt" --force)
status=$?
mode=$(stat -c %a "$work/kept/private.txt")
owner=$(stat -c %u:%g "$work/kept/private.txt")
if [[ $status -eq 0 && $mode == 600 ]] && cmp -s "$work/kept/private.txt" "$golden/L10_S5.txt" &&
   [[ $(cat "$work/kept/other-name.txt") == old && ( $(id -u) -ne 0 || $owner == 4321:4322 ) ]]; then
  pass
else
  fail "--force over a mode-600 file: status $status, mode $mode, owner $owner, other name '$(cat "$work/kept/other-name.txt")'"
fi
# A path as long as a path can be (4,095 characters) whose last name is short
# still has room for the temporary file beside it.
deep=$work/deep
while (( ${#deep} + 1 + 250 + 6 < 4095 )); do deep=$deep/$(printf 'd%.0s' {1..250}); done
last_folder_length=$((4095 - ${#deep} - 1 - 6))
deep=$deep/$(printf 'e%.0s' $(seq "$last_folder_length"))
mkdir -p "$deep"
longest=$deep/s.txt
run 10 --seed 5 --format text -o "$longest"
if [[ ${#longest} -eq 4095 && $status -eq 0 ]] && cmp -s "$longest" "$golden/L10_S5.txt" &&
   [[ $(ls -A "$deep") == s.txt ]]; then pass; else fail "a ${#longest}-character path: status $status, '$err'"; fi
# The longest name a folder takes still has room for the temporary file.
long_name=$(printf 'x%.0s' {1..250}).txt
run 10 --seed 5 --format text -o "$work/files/$long_name"
if [[ $status -eq 0 ]] && cmp -s "$work/files/$long_name" "$golden/L10_S5.txt"; then pass; else fail "a 254-character name: status $status, '$err'"; fi
# Standard output that cannot take the sheet.
"$tovak" 10 --seed 1 >/dev/full 2>"$work/stderr"
status=$?
if [[ $status -eq 1 && $(cat "$work/stderr") == "tovak: cannot write to standard output: No space left on device" ]]; then pass; else fail "stdout to /dev/full: status $status, '$(cat "$work/stderr")'"; fi

# A write that fails halfway (the file size limit stands in for a full disk)
# leaves neither the file nor its temporary behind.
before=$(ls -A "$work/files")
(trap '' XFSZ; ulimit -f 8; "$tovak" 10 --count 200 --format html -o "$work/files/big.html" >"$work/stdout" 2>"$work/stderr")
status=$?
after=$(ls -A "$work/files")
if [[ $status -eq 1 && $(cat "$work/stderr") == "tovak: cannot write '$work/files/big.html': File too large" &&
      $before == "$after" && ! -s $work/stdout ]]; then
  pass
else
  fail "failed write: status $status, stderr '$(cat "$work/stderr")', files before '$before' after '$after'"
fi

# Ended by any signal whose default action ends a process, from another
# process or from the system: the temporary file goes too, and the run ends
# by that same signal. Job control gives the background runs the signals'
# default actions (a script's background job otherwise ignores SIGINT and
# SIGQUIT).
set -m
ulimit -c 0
mkdir -p "$work/interrupted"
# interrupted_run SIGNAL: starts a long run, sends SIGNAL once its temporary
# file is there; sets $status and $saw_temporary.
interrupted_run() {
  "$tovak" 10 --count 10000 --format html -o "$work/interrupted/big.html" 2>/dev/null &
  local pid=$!
  for _ in $(seq 200); do
    [[ -n $(ls -A "$work/interrupted") ]] && break
    sleep 0.02
  done
  saw_temporary=$(ls -A "$work/interrupted")
  kill -s "$1" "$pid"
  wait "$pid" 2>/dev/null
  status=$?
}
for signal in HUP INT QUIT TERM USR1 USR2 ALRM PIPE VTALRM PROF XCPU XFSZ IO PWR ABRT SYS RTMIN RTMAX; do
  interrupted_run "$signal"
  if [[ -n $saw_temporary && $status -eq $((128 + $(kill -l "$signal"))) && -z $(ls -A "$work/interrupted") ]]; then
    pass
  elif [[ -z $saw_temporary ]]; then
    echo "note: the run ended before SIG$signal could be sent"
  else
    fail "run ended by SIG$signal: status $status, left '$(ls -A "$work/interrupted")'"
  fi
  find "$work/interrupted" -mindepth 1 -delete
done
# A signal the instant the temporary file exists, before the run could
# watch for signals: it waits until the run watches, then ends it, and the
# file goes too.
if [[ -n $signal_shim ]]; then
  for signal in TERM INT HUP USR1; do
    # A sanitizer's runtime wants to be loaded first; the shim intercepts one call.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=$signal_shim \
      TOVAK_TEST_SIGNAL_AT_TEMPORARY=$(kill -l "$signal") \
      "$tovak" 10 --seed 1 --format html -o "$work/interrupted/early.html" 2>/dev/null &
    wait $!
    status=$?
    if [[ $status -eq $((128 + $(kill -l "$signal"))) && -z $(ls -A "$work/interrupted") ]]; then
      pass
    else
      fail "SIG$signal as the temporary file was made: status $status, left '$(ls -A "$work/interrupted")'"
    fi
    find "$work/interrupted" -mindepth 1 -delete
  done
fi
# A signal the caller ignores stays ignored: the run goes on.
(trap '' USR1; exec "$tovak" 10 --count 10000 --format html -o "$work/interrupted/big.html" 2>/dev/null) &
pid=$!
for _ in $(seq 200); do [[ -n $(ls -A "$work/interrupted") ]] && break; sleep 0.02; done
kill -s USR1 "$pid"
sleep 0.2
if kill -0 "$pid" 2>/dev/null; then pass; else fail "an ignored SIGUSR1 ended the run"; fi
kill -TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
find "$work/interrupted" -mindepth 1 -delete
# A file size limit reached without SIGXFSZ ignored: the signal ends the
# run, and the temporary file goes with it.
# (The extra shell keeps its report of the signal off this test's output.)
bash -c 'ulimit -f 8; "$0" 10 --count 200 --format html -o "$1"; exit $?' "$tovak" "$work/interrupted/big.html" 2>/dev/null
status=$?
if [[ $status -eq $((128 + $(kill -l XFSZ))) && -z $(ls -A "$work/interrupted") ]]; then pass; else fail "the size limit: status $status, left '$(ls -A "$work/interrupted")'"; fi
set +m

# --- streaming ----------------------------------------------------------------
# 10000 level 9 sheets take many minutes (about 60 ms each): each format's
# first sheet must arrive while the run goes on, and be the sheet of the
# first seed.
for format in json text terminal; do
  expected_first=$("$tovak" 9 --seed 1 --format "$format" | head -n 1)
  coproc streaming { exec "$tovak" 9 --seed 1 --count 10000 --format "$format" 2>/dev/null; }
  stream_pid=$streaming_PID
  first_line=
  IFS= read -r -t 60 first_line <&"${streaming[0]}"
  if kill -0 "$stream_pid" 2>/dev/null; then still_running=yes; else still_running=no; fi
  kill -TERM "$stream_pid" 2>/dev/null
  wait "$stream_pid" 2>/dev/null
  if [[ -n $first_line && $first_line == "$expected_first" && $still_running == yes ]]; then
    pass
  else
    fail "--format $format --count 10000: first line '$first_line' (expected '$expected_first'), still running: $still_running"
  fi
done
# With -o the sheets stream into the temporary file; the file itself appears
# only at the end.
mkdir -p "$work/streamed"
"$tovak" 9 --seed 1 --count 10000 --format json -o "$work/streamed/sheets.json" 2>/dev/null &
pid=$!
grown=no
for _ in $(seq 600); do
  temporary=$(ls -A "$work/streamed")
  if [[ -n $temporary && -s $work/streamed/$temporary ]]; then grown=yes; break; fi
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then still_running=yes; else still_running=no; fi
kill -TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [[ $grown == yes && $still_running == yes && $temporary == .tovak-* && -z $(ls -A "$work/streamed") ]]; then
  pass
else
  fail "-o while streaming: temporary '$temporary' grown $grown, still running $still_running, left '$(ls -A "$work/streamed")'"
fi

if [[ $(id -u) -ne 0 ]]; then
  mkdir -p "$work/locked" && chmod 555 "$work/locked"
  expect_output_error "cannot write '$work/locked/sheet.html': Permission denied" 10 -o "$work/locked/sheet.html"
  chmod 755 "$work/locked"
else
  echo "note: running as root, so the no-permission case is not checked"
fi

report
