#!/usr/bin/env bash
# Which language the tool prints in: --lang, else LC_ALL, LC_MESSAGES and
# LANG (the first non-empty), English for C, POSIX and what it does not
# ship; an unknown --lang refused with the list; the record's own formats
# untouched by any language; and a PDF refused, with the package to
# install, where no font has a character it would draw.
# Usage: language_choice_test.sh TOVAK WORK_DIR
set -u
tovak=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
# shellcheck source=../cli/check_counts.sh
source "$(dirname "$0")/../cli/check_counts.sh"

# The first line of a level 10 terminal sheet of seed 5, per language.
declare -A first_line=(
  [en]='Level 10 worksheet, seed 5'
  [de]='Arbeitsblatt Stufe 10, Code 5'
  [fr]='Fiche du niveau 10, code 5'
  [pt_BR]='Atividade do nível 10, código 5'
  [zh_CN]='第10级练习卷，编号 5'
  [fa]='برگهٔ تمرین سطح ۱۰، کد 5'
  [hi_native]='स्तर १० अभ्यास पत्रक, कोड 5'
)

# Environment (assignments), arguments, the language expected.
cases=(
  '||en'
  'LANG=de_DE.UTF-8||de'
  'LANG=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8||fr'
  'LANG=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8 LC_ALL=pt_BR.UTF-8||pt_BR'
  'LC_ALL=C LANG=de_DE.UTF-8||en'
  'LC_ALL= LC_MESSAGES= LANG=fr_CA.UTF-8||fr'
  'LANG=pt||pt_BR'
  'LANG=zh_CN.UTF-8||zh_CN'
  'LANG=zh||zh_CN'
  'LANG=zh_TW.UTF-8||en'
  'LANG=xx_YY.UTF-8||en'
  'LANG=POSIX||en'
  'LANG=fr_FR.UTF-8|--lang de|de'
  'LANG=C|--lang fa|fa'
  '|--lang pt-BR|pt_BR'
  '|--lang hi --digits native|hi_native'
  'LANG=fa_IR.UTF-8|--digits latin|en_digits'
)
first_line[en_digits]='برگهٔ تمرین سطح 10، کد 5'

for case in "${cases[@]}"; do
  IFS='|' read -r assignments arguments expected <<<"$case"
  # shellcheck disable=SC2086
  got=$(env -i PATH="$PATH" $assignments "$tovak" 10 --seed 5 $arguments 2>&1 | head -n 1)
  if [[ $got == "${first_line[$expected]}" ]]; then pass; else
    fail "env [$assignments] args [$arguments]: '$got', not '${first_line[$expected]}'"
  fi
done

# Refused: one line naming the languages, exit status 2.
for arguments in '--lang xx' '--lang C' '--lang' '--digits roman' '--lang de --format json' \
                 '--digits latin --format text'; do
  # shellcheck disable=SC2086
  "$tovak" 10 --seed 5 $arguments >"$work/out" 2>"$work/err"
  status=$?
  if [[ $status == 2 && ! -s $work/out ]]; then pass; else
    fail "$arguments: exit status $status, output $(head -c 80 "$work/out")"
  fi
done
"$tovak" 10 --lang xx 2>"$work/err"
if grep -q "^tovak: unknown language 'xx'; the languages are en (English), .*de (German), .*zh_CN (Chinese (simplified))$" "$work/err"; then
  pass
else
  fail "--lang xx says: $(head -n 1 "$work/err")"
fi

# A page's reprint line keeps its language and digits: typed where another
# language is the default, it prints the same page.
if command -v pdftotext >/dev/null 2>&1; then
  (cd "$work" && LANG=de_DE.UTF-8 "$tovak" 3 --seed 5 --digits latin -o week.pdf)
  reprint=$(pdftotext "$work/week.pdf" - | grep -o 'tovak 3 --seed 5.*')
  if [[ $reprint == 'tovak 3 --seed 5 --lang de --digits latin -o week-seed5.pdf' ]]; then
    (cd "$work" && LANG=fr_FR.UTF-8 SOURCE_DATE_EPOCH=0 "$tovak" ${reprint#tovak } &&
     LANG=de_DE.UTF-8 SOURCE_DATE_EPOCH=0 "$tovak" 3 --seed 5 --digits latin -o again.pdf)
    # The same page, but for the file its own reprint line names.
    page_text() { pdftotext "$1" - | grep -v -- '-o .*\.pdf'; }
    if [[ -s $work/week-seed5.pdf &&
          $(page_text "$work/week-seed5.pdf") == "$(page_text "$work/again.pdf")" ]]; then pass; else
      fail "'$reprint' typed under French does not print the German page again"
    fi
  else
    fail "the reprint line of a German page is '$reprint'"
  fi
fi

# Every language in the help and the man page.
man_page=$(dirname "$0")/../../man/tovak.1
help=$("$tovak" --help)
for catalog in "$(dirname "$0")"/../../po/*.po en; do
  code=$(basename "$catalog" .po)
  if [[ " $help " == *[\ :]"$code"[\ .]* ]] && grep -qx "\.B $code" "$man_page"; then pass; else
    fail "--help or the man page does not list the language $code"
  fi
done

# The record's formats stay as the library writes them, in any language.
for format in text json; do
  LANG=C "$tovak" 3 --seed 9 --format "$format" >"$work/c.$format"
  LANG=fa_IR.UTF-8 LC_ALL=ar_EG.UTF-8 "$tovak" 3 --seed 9 --format "$format" >"$work/ar.$format"
  if cmp -s "$work/c.$format" "$work/ar.$format"; then pass; else
    fail "--format $format differs under an Arabic locale"
  fi
done

# A fontconfig that knows only DejaVu: what it cannot draw is refused, the
# PDF not written.
fonts=/usr/share/fonts/truetype/dejavu
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$fonts</dir><cachedir>$work/font-cache</cachedir></fontconfig>
CONF
refusals=(
  '--lang ja|fonts-noto-cjk'
  '--lang zh_CN|fonts-noto-cjk'
  '--lang hi|fonts-noto-core'
  '--title ห้องสาม|fonts-noto-core'
  '--title Klasse🧠|fonts-noto-color-emoji'
)
if [[ -d $fonts ]]; then
  for refusal in "${refusals[@]}"; do
    IFS='|' read -r arguments package <<<"$refusal"
    pdf=$work/refused.pdf
    # shellcheck disable=SC2086
    FONTCONFIG_FILE=$work/fonts.conf "$tovak" 7 --seed 1 $arguments -o "$pdf" 2>"$work/err"
    status=$?
    line=$(head -n 1 "$work/err")
    if [[ $status == 1 && ! -e $pdf && $(wc -l <"$work/err") == 1 &&
          $line =~ U\+[0-9A-F]{4,5}\ \(.+\) && $line == *"$package"* ]]; then
      pass
    else
      fail "$arguments without its fonts: exit status $status, file $( [[ -e $pdf ]] && echo written || echo absent): $(cat "$work/err")"
    fi
  done
  # The fonts DejaVu has are enough for a Latin language.
  if FONTCONFIG_FILE=$work/fonts.conf "$tovak" 7 --seed 1 --lang de -o "$work/de.pdf" 2>"$work/err"; then
    pass
  else
    fail "German with DejaVu alone: $(cat "$work/err")"
  fi
else
  echo "SKIPPED the font checks: no $fonts"
fi

report
