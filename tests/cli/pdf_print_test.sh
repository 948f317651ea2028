#!/usr/bin/env bash
# The tool's PDF read back with poppler-utils as a teacher would find it:
# pages and paper, every number of every sheet on its page and every answer
# on the key pages, the rounding instruction where decimal answers are
# rounded, embedded fonts, one type size for the chains of every sheet of a
# level, keys alone, and the reprint line of a page run as a command.
# Usage: pdf_print_test.sh TOVAK WORK_DIR   (exits 77, skipped, without poppler-utils)
set -u
tovak=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
for tool in pdfinfo pdftotext pdffonts; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    # CI installs poppler-utils (.ci/run): there, a missing tool is a failure.
    if [[ -n ${CI:-} ]]; then echo "FAIL: $tool not found (Debian package poppler-utils)"; exit 1; fi
    echo "SKIPPED: $tool not found (Debian package poppler-utils)"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work"

# shellcheck source=check_counts.sh
source "$(dirname "$0")/check_counts.sh"
check() { if eval "$1"; then pass; else fail "$2"; fi; }

# The words of page N of a PDF, one a line, with the minus sign read as "-".
page_words() { pdftotext -f "$2" -l "$2" -enc UTF-8 "$1" - | sed 's/\xe2\x88\x92/-/g' | tr -s ' \n\f' '\n\n\n' | grep -v '^$'; }
pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
size_of() { pdfinfo "$1" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p'; }

# Sheet lines of the library's text: "level#f@f@answer#...". The question
# texts are every field but a group's last; the answers, each group's last.
questions_of() { tr '#' '\n' <<<"${1#*#}" | grep -v '^$' | sed 's/@[^@]*$//' | tr '@' '\n'; }
answers_of() { tr '#' '\n' <<<"${1#*#}" | grep -v '^$' | sed 's/.*@//'; }
# Texts of the first list missing from the second (both one a line, counted).
missing() { comm -23 <(sort <<<"$1") <(sort <<<"$2"); }

# --- every level: pages, paper, numbers, instruction, fonts -----------------
for paper in a4 letter; do
  if [[ $paper == a4 ]]; then expected_size="595.276 841.89"; else expected_size="612 792"; fi
  for level in 1 2 3 4 5 6 7 8 9 10; do
    pdf=$work/L$level-$paper.pdf
    if ! "$tovak" "$level" --seed 7 --count 2 --key none --paper "$paper" -o "$pdf" 2>"$work/err"; then
      fail "level $level $paper: $(cat "$work/err")"
      continue
    fi
    check "[[ \$(pages_of '$pdf') == 2 ]]" "level $level $paper: $(pages_of "$pdf") pages, not 2"
    check "[[ \"\$(size_of '$pdf')\" == '$expected_size' ]]" "level $level $paper: page size $(size_of "$pdf")"
    [[ $paper == letter ]] && continue
    mapfile -t lines < <("$tovak" "$level" --seed 7 --count 2 --format text)
    for page in 1 2; do
      words=$(page_words "$pdf" "$page")
      absent=$(missing "$(questions_of "${lines[page - 1]}")" "$words")
      check "[[ -z '$absent' ]]" "level $level page $page lacks $(tr '\n' ' ' <<<"$absent")"
      seed=$((7 + page - 1))
      check "grep -qx 'Seed' <<<\"\$words\" && grep -qx '$seed' <<<\"\$words\"" "level $level page $page does not show seed $seed"
      text=$(pdftotext -f "$page" -l "$page" "$pdf" - | tr -s ' \n' '  ')
      if ((level <= 4)); then
        check "[[ \"\$text\" == *'Round decimal answers to two places, a half up'* ]]" "level $level page $page has no rounding instruction"
      else
        check "[[ \"\$text\" != *'Round decimal'* ]]" "level $level page $page has a rounding instruction without decimal questions"
      fi
      if ((level <= 6)); then total=30; else total=10; fi
      check "[[ \"\$text\" == *'Score ______ / $total'* ]]" "level $level page $page: no 'Score ______ / $total'"
    done
    fonts=$(pdffonts "$pdf" | tail -n +3)
    check "[[ -n '$fonts' ]] && ! awk '{ if (\$(NF-4) != \"yes\") bad = 1 } END { exit !bad }' <<<'$fonts'" "level $level: fonts not all embedded: $fonts"
    check "grep -q DejaVuSans <<<'$fonts'" "level $level: no DejaVu Sans among $fonts"
  done
done

# --- one chain type size on every page of a level ---------------------------
# The heights of the words that are chain terms, over all pages, from -bbox:
# words of the chain section (below its heading, above the next section or
# the reprint line) that are terms of the page's chains, leaving out 1 to 10
# (the chains' numbers).
chain_heights() {
  local pdf=$1 count=$2
  shift 2
  local -a lines=("$@")
  for ((page = 1; page <= count; page++)); do
    local terms
    terms=$(tr '#' '\n' <<<"${lines[page - 1]#*#}" | head -n 10 | sed 's/@[^@]*$//' | tr '@' '\n' | sed 's/^-/\xe2\x88\x92/')
    pdftotext -f "$page" -l "$page" -bbox "$pdf" - |
      awk -v terms="$terms" 'BEGIN { n = split(terms, t, "\n"); for (i = 1; i <= n; i++) want[t[i]] = 1
          for (i = 1; i <= 10; i++) delete want[i] }
        /<word / { match($0, />[^<]*</); w = substr($0, RSTART + 1, RLENGTH - 2); split($0, a, "\"")
          if (w == "subtraction") inside = 1
          else if (w == "Round" || w == "Multiplication" || w == "To") inside = 0
          else if (inside && (w in want)) printf "%.1f\n", a[8] - a[4] }'
  done | sort -u
}
for level in 1 3 9; do
  pdf=$work/set$level.pdf
  "$tovak" "$level" --seed 1037 --count 5 -o "$pdf"
  mapfile -t lines < <("$tovak" "$level" --seed 1037 --count 5 --format text)
  heights=$(chain_heights "$pdf" 5 "${lines[@]}")
  check "[[ \$(wc -l <<<'$heights') -eq 1 && -n '$heights' ]]" "level $level: chain terms of five sheets in heights $(tr '\n' ' ' <<<"$heights")"
done
# Larger type at the easy levels: level 9's chains above level 1's.
h1=$(chain_heights "$work/set1.pdf" 1 "$("$tovak" 1 --seed 1037 --format text)" | head -n 1)
h9=$(chain_heights "$work/set9.pdf" 1 "$("$tovak" 9 --seed 1037 --format text)" | head -n 1)
check "awk 'BEGIN { exit !($h9 > 2 * $h1) }'" "level 9 chain type ($h9) not more than twice level 1's ($h1)"

# --- keys: after the sheets, only, and none ---------------------------------
mapfile -t lines < <("$tovak" 3,9 --seed 50 --count 3 --format text)
"$tovak" 3,9 --seed 50 --count 3 --key only -o "$work/keys.pdf"
"$tovak" 3,9 --seed 50 --count 3 -o "$work/all.pdf"
key_pages=$(pages_of "$work/keys.pdf")
check "[[ \$(pages_of '$work/all.pdf') -eq \$((6 + key_pages)) ]]" "sheets and keys: $(pages_of "$work/all.pdf") pages, keys alone $key_pages"
# Three level 3 keys and three level 9 keys fill two pages at most.
check "((key_pages <= 2))" "six keys take $key_pages pages"
key_words=$(for ((p = 1; p <= key_pages; p++)); do page_words "$work/keys.pdf" "$p"; done)
all_answers=$(for line in "${lines[@]}"; do answers_of "$line"; done)
absent=$(missing "$all_answers" "$key_words")
check "[[ -z '$absent' ]]" "key-only PDF lacks answers $(tr '\n' ' ' <<<"$absent")"
# No question: no term that is not also an answer, a question number or a seed.
questions=$(for line in "${lines[@]}"; do questions_of "$line"; done | sort -u)
strays=$(comm -12 <(comm -23 <(sort -u <<<"$questions") <(sort -u <<<"$all_answers"$'\n'"$(seq 1 10)"$'\n'"$(seq 50 55)")) <(sort -u <<<"$key_words"))
check "[[ -z '$strays' ]]" "key-only PDF shows question texts $(tr '\n' ' ' <<<"$strays")"
check "! grep -qx -e Name -e '×' -e '÷' <<<'$key_words'" "key-only PDF holds a sheet's lines or signs"
# Each level of a mixed set counts its own sheets, as a class's stack.
for sheet in 1 2 3; do
  check "[[ \$(grep -c 'Sheet $sheet of 3' <(pdftotext '$work/keys.pdf' -)) -eq 2 ]]" "key-only PDF has not two 'Sheet $sheet of 3'"
done
check "grep -q 'Answer key' <(pdftotext -f 7 -l 7 '$work/all.pdf' -)" "the first page after six sheets is not a key page"

# --- the reprint line, run as printed, writes the same page -----------------
# It runs beside the set and must leave the set alone.
title="Class 3B's \"best\" \$HOME & co"
mkdir -p "$work/set"
(cd "$work/set" && "$tovak" 4 --seed 2000 --count 3 --title "$title" --paper letter -o week.pdf)
set_before=$(cksum <"$work/set/week.pdf")
for page in 1 3; do
  seed=$((2000 + page - 1))
  again="$work/set/week-seed$seed.pdf"
  # The command after its label, its lines (when it wraps) joined again.
  command=$(pdftotext -f "$page" -l "$page" -layout "$work/set/week.pdf" - |
    sed -n '/To print this sheet again:/,$p' | sed 's/.*To print this sheet again: *//; s/^ *//; s/ *$//' |
    tr -d '\f' | grep -v '^$' | paste -sd ' ')
  # The command as printed, with this build's tool for "tovak".
  (cd "$work/set" && tovak() { "$tovak" "$@"; } && eval "$command")
  if [[ ! -f $again ]]; then fail "reprint '$command' wrote no week-seed$seed.pdf"; continue; fi
  # The same words, but for the page's place in the set ("Sheet 1 of 3 ·").
  original=$(page_words "$work/set/week.pdf" "$page" | sort)
  original=$(comm -23 <(echo "$original") <(printf '%s\n' Sheet "$page" of 3 '·' | sort))
  reprinted=$(page_words "$again" 1 | sort)
  check "[[ \"\$original\" == \"\$reprinted\" ]]" "reprint '$command' of page $page: $(diff <(echo "$original") <(echo "$reprinted") | head -5)"
  check "grep -qF \"\$title\" <(pdftotext -f 1 -l 1 '$again' -)" "reprint of page $page lost the title"
  check "[[ \$(size_of '$again') == '612 792' ]]" "reprint of page $page is not on Letter"
done
check "[[ \$(cksum <'$work/set/week.pdf') == '$set_before' ]]" "a reprint changed the set it came from"

# A file name is bytes: one that is not UTF-8 (Latin-1 "café") or that holds
# a character that would reorder the printed line is written, and its
# reprint line shows it escaped, in a form bash reads back to the same bytes.
mkdir -p "$work/names"
for name in "caf$(printf '\xe9')" "$(printf 'week\xe2\x80\xaeb')"; do
  err=$(cd "$work/names" && "$tovak" 3 --seed 7 -o "$name.pdf" 2>&1)
  status=$?
  check "[[ $status -eq 0 && -z \"\$err\" && -s \"\$work/names/\$name.pdf\" ]]" \
    "a PDF named $(printf '%q' "$name").pdf: status $status, '$err'"
  command=$(pdftotext -layout "$work/names/$name.pdf" - | sed -n 's/.*To print this sheet again: *//p')
  check "iconv -f UTF-8 -t UTF-8 <<<\"\$command\" >/dev/null 2>&1 && [[ \$command == *\"\$'\"* ]]" \
    "the reprint line of $(printf '%q' "$name").pdf is not escaped UTF-8: $command"
  (cd "$work/names" && tovak() { "$tovak" "$@"; } && eval "$command")
  again="$work/names/$name-seed7.pdf"
  check "[[ -f \"\$again\" ]] && [[ \"\$(page_words \"\$again\" 1)\" == \"\$(page_words \"\$work/names/\$name.pdf\" 1)\" ]]" \
    "reprint '$command' did not write the same page as $(printf '%q' "$name-seed7.pdf")"
done

# A long title of wide letters shrinks to its room, or takes two lines: it
# ends before the seed line ("Sheet 1 of 30 · Seed ...") begins.
# box_edge LETTER FILE EDGE: the largest EDGE (xMax, xMin) of page 1's words
# made of LETTER alone; the same of the word "Sheet".
box_edge() { pdftotext -f 1 -l 1 -bbox "$2" - | grep -E ">$1+</word>" | sed -n "s/.*$3=\"\([0-9.]*\)\".*/\1/p" | sort -g | tail -n 1; }
mkdir -p "$work/titles"
for letter in W m; do
  for length in 20 36; do
    title=$(printf "$letter%.0s" $(seq "$length"))
    "$tovak" 9 --seed 1 --count 30 --title "$title" -o "$work/titles/t.pdf" --force 2>/dev/null || continue
    title_end=$(box_edge "$letter" "$work/titles/t.pdf" xMax)
    seed_start=$(box_edge Sheet "$work/titles/t.pdf" xMin)
    check "[[ -n '$title_end' && -n '$seed_start' ]] && awk 'BEGIN { exit !($title_end < $seed_start) }'" \
      "title of $length $letter ends at ${title_end:-?}, past the seed line's start at ${seed_start:-?}"
  done
done
# --- a school's run: five classes, each under its own title ---------------
mkdir -p "$work/school"
cat >"$work/school/classes.txt" <<'CLASSES'
# name, level, sheets
1A, 1, 2
3B, 3, 3
Mrs. Ito's 5C, 5, 1
7D, 7, 2
10E, 10, 2
CLASSES
(cd "$work/school" && "$tovak" --classes classes.txt --seed 500 --date 2026-12-24 -o week.pdf)
school=$work/school/week.pdf
names=(1A 1A 3B 3B 3B "Mrs. Ito's 5C" 7D 7D 10E 10E)
levels=(1 1 3 3 3 5 7 7 10 10)
places=("Sheet 1 of 2" "Sheet 2 of 2" "Sheet 1 of 3" "Sheet 2 of 3" "Sheet 3 of 3" "" "Sheet 1 of 2" "Sheet 2 of 2" "Sheet 1 of 2" "Sheet 2 of 2")
for i in "${!names[@]}"; do
  page=$((i + 1))
  text=$(pdftotext -f "$page" -l "$page" "$school" -)
  head_line=$(head -n 3 <<<"$text" | tr '\n' ' ')
  check "grep -qF \"Level ${levels[$i]}\" <<<\"\$text\" && grep -qF \"${names[$i]}\" <<<\"\$text\" && grep -qF 'Seed $((500 + i))' <<<\"\$text\"" "school page $page: not ${names[$i]}, level ${levels[$i]}, seed $((500 + i)): $head_line"
  if [[ -n ${places[$i]} ]]; then
    check "grep -qF '${places[$i]}' <<<\"\$text\"" "school page $page lacks '${places[$i]}'"
  fi
  check "grep -qF 'Date 2026-12-24' <<<\"\$text\" && grep -q 'Time _' <<<\"\$text\"" "school page $page lacks the date or the time line"
  check "grep -qF 'Add and subtract down each column.' <<<\"\$text\"" "school page $page lacks the chain instruction"
done
# Its keys carry the same titles, one key per sheet.
keys_text=$(pdftotext -f 11 "$school" -)
for name in 1A 3B "Mrs. Ito's 5C" 7D 10E; do
  expected=0
  for n in "${names[@]}"; do [[ $n == "$name" ]] && expected=$((expected + 1)); done
  found=$(grep -cF "Answer key · $name" <<<"$keys_text")
  check "[[ $found -eq $expected ]]" "the keys hold $found keys titled '$name', not $expected"
done
check "[[ \"\$(pdfinfo '$school' | sed -n 's/^Title: *//p')\" == \"1A, 3B, Mrs. Ito's 5C, 7D and 10E - tovak worksheets, Levels 1, 3, 5, 7 and 10 from seed 500 (10 sheets)\" ]]" "school title: $(pdfinfo "$school" | sed -n 's/^Title: *//p')"
# A page of the run reprints alone, with its class's title and date.
command=$(pdftotext -f 6 -l 6 -layout "$school" - |
  sed -n '/To print this sheet again:/,$p' | sed 's/.*To print this sheet again: *//; s/^ *//; s/ *$//' |
  tr -d '\f' | grep -v '^$' | paste -sd ' ')
(cd "$work/school" && tovak() { "$tovak" "$@"; } && eval "$command")
check "[[ -f '$work/school/week-seed505.pdf' ]] && diff <(page_words '$school' 6 | sort) <(page_words '$work/school/week-seed505.pdf' 1 | sort) >/dev/null" "the reprint '$command' of the 5C page differs"

# --- a long run, its pages drawn in batches on several threads -------------
# 40 sheets make three batches: each page in seed order, the keys after
# them as the keys alone print, and the same bytes on one thread or several.
# (The same file name: the reprint lines name it.)
mkdir -p "$work/long1" "$work/long6"
(cd "$work/long1" && "$tovak" 7 --seed 300 --count 40 --jobs 1 -o long.pdf)
(cd "$work/long6" && "$tovak" 7 --seed 300 --count 40 --jobs 6 -o long.pdf)
"$tovak" 7 --seed 300 --count 40 --key only -o "$work/long-keys.pdf"
check "cmp -s '$work/long1/long.pdf' '$work/long6/long.pdf'" "40 sheets on 1 and on 6 threads differ"
long_keys=$(pages_of "$work/long-keys.pdf")
check "[[ \$(pages_of '$work/long6/long.pdf') -eq \$((40 + long_keys)) ]]" "40 sheets and their keys: $(pages_of "$work/long6/long.pdf") pages, keys alone $long_keys"
out_of_order=""
for ((page = 1; page <= 40; page++)); do
  grep -qx "$((300 + page - 1))" <(page_words "$work/long6/long.pdf" "$page") || out_of_order+=" $page"
done
check "[[ -z '$out_of_order' ]]" "pages without their seed in order:$out_of_order"
check "diff <(pdftotext -f 41 '$work/long6/long.pdf' -) <(pdftotext '$work/long-keys.pdf' -) >/dev/null" "the keys after 40 sheets differ from the keys alone"

# --- the same command, the same bytes ---------------------------------------
mkdir -p "$work/again1" "$work/again2"
(cd "$work/again1" && "$tovak" 3,5 --seed 77 --count 2 -o week.pdf)
sleep 1  # a clock read into the document would now differ
(cd "$work/again2" && "$tovak" 3,5 --seed 77 --count 2 -o week.pdf)
check "cmp -s '$work/again1/week.pdf' '$work/again2/week.pdf'" "two runs of one command differ: $(cmp "$work/again1/week.pdf" "$work/again2/week.pdf" 2>&1)"
check "! pdfinfo '$work/again1/week.pdf' | grep -q CreationDate" "without SOURCE_DATE_EPOCH the PDF is dated: $(pdfinfo "$work/again1/week.pdf" | grep CreationDate)"
SOURCE_DATE_EPOCH=1700000000 "$tovak" 10 --seed 5 -o "$work/dated.pdf"
check "pdfinfo -isodates '$work/dated.pdf' | grep -q 'CreationDate: *2023-11-14T22:13:20'" "SOURCE_DATE_EPOCH=1700000000: $(pdfinfo -isodates "$work/dated.pdf" | grep CreationDate)"
err=$(SOURCE_DATE_EPOCH=soon "$tovak" 10 --seed 5 -o "$work/undated.pdf" 2>&1)
status=$?
if [[ $status -eq 2 && ! -e $work/undated.pdf &&
      $err == "tovak: SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not 'soon'" ]]; then pass
else fail "a bad SOURCE_DATE_EPOCH: status $status, '$err'"; fi
# A mixed set's title names the set as it is.
check "[[ \"\$(pdfinfo '$work/again1/week.pdf' | sed -n 's/^Title: *//p')\" == 'tovak worksheets, Levels 3 and 5 from seed 77 (4 sheets)' ]]" "title of 3,5: $(pdfinfo "$work/again1/week.pdf" | sed -n 's/^Title: *//p')"

# --- failures: one line, no file -------------------------------------------
err=$("$tovak" 10 --count 50 -o /dev/full 2>&1 >/dev/null --format pdf)
if [[ $err == "tovak: cannot write '/dev/full': No space left on device" ]]; then pass; else fail "PDF to /dev/full: '$err'"; fi
# Without the font (fontconfig given no fonts at all) the PDF is refused,
# not drawn in another font.
printf '<?xml version="1.0"?><fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
err=$(FONTCONFIG_FILE=$work/no-fonts.conf "$tovak" 10 -o "$work/no-font.pdf" 2>&1)
status=$?
check "[[ $status -eq 1 && ! -e '$work/no-font.pdf' && '$err' == *'needs the font DejaVu Sans'* ]]" "without fonts: status $status, '$err'"

report
