// Reading a child's typed answer and marking it against the sheet's answer.
//
// A sheet shows every answer as text: "5,984", "-0.05", or a product rounded
// to two places, "0.70". The shown text is the answer the sheet asks for, so
// an answer is right when its value equals the shown one: "0.7", "0.70" and
// ".70" are right for "0.70"; the unrounded 0.7046 is not. Values are
// compared as exact decimal numbers (a BigInt and a count of places), never
// as floating point.

import { LATIN_FORM } from './number-forms.js';

// Marks that change nothing a reader sees as part of the number: bidi
// controls an RTL page puts around numbers, and the spaces a child may type
// between groups of digits.
const INVISIBLE = /[\u200e\u200f\u061c\u2066-\u2069]/g;
const SPACES = /[\s\u00a0\u2009\u202f]/g;
const MINUSES = /^[-\u2212\u2012\u2013\ufe63\uff0d]/;

function toLatinDigits(text, form) {
  const native = [...form.digits];
  let out = '';
  for (const ch of text) {
    const i = native.indexOf(ch);
    out += i >= 0 ? String(i) : ch;
  }
  return out;
}

// The integer part with its group marks removed, or null when the marks are
// not where groups put them: threes ("1,234,567"), or the Indian lakh and
// crore grouping, twos before the last three ("12,34,567"); "12,34" is not
// a number.
function ungroup(integer, group) {
  if (!group || !integer.includes(group)) return integer;
  const groups = integer.split(group);
  const last = groups.pop();
  if (last.length !== 3 || groups[0].length < 1) return null;
  const inThrees = groups[0].length <= 3 && groups.slice(1).every((g) => g.length === 3);
  const inTwos = groups[0].length <= 2 && groups.slice(1).every((g) => g.length === 2);
  return inThrees || inTwos ? groups.join('') + last : null;
}

function readInForm(text, form) {
  let s = toLatinDigits(text.replace(INVISIBLE, ''), form);
  let negative = false;
  if (MINUSES.test(s)) {
    negative = true;
    s = s.slice(1);
  }
  // A space between groups is read as the form's group mark.
  s = s.replace(SPACES, form.group);
  const marks = s.split(form.decimal);
  if (marks.length > 2) return null;
  const integer = ungroup(marks[0], form.group);
  const fraction = marks.length === 2 ? marks[1] : '';
  if (integer === null) return null;
  if (!/^[0-9]*$/.test(integer) || !/^[0-9]*$/.test(fraction)) return null;
  if (integer === '' && fraction === '') return null;
  const scaled = BigInt((integer || '0') + fraction);
  return { scaled: negative ? -scaled : scaled, places: fraction.length };
}

// The value of a typed or printed number: in the sheet's form first, then in
// the Latin form (digits 0-9, "." before the decimals, "," between groups).
// null when it is not a number in either.
export function readNumber(text, form = LATIN_FORM) {
  const trimmed = String(text ?? '').replace(INVISIBLE, '').trim();
  if (trimmed === '') return null;
  return readInForm(trimmed, form) ?? (form === LATIN_FORM ? null : readInForm(trimmed, LATIN_FORM));
}

function sameValue(a, b) {
  const places = Math.max(a.places, b.places);
  const scale = (n) => n.scaled * 10n ** BigInt(places - n.places);
  return scale(a) === scale(b);
}

// 'right', 'wrong', 'empty' (nothing typed) or 'unreadable' (typed, but not
// a number). Only 'right' scores. answerText is the sheet's own text of the
// answer ("5,984", "-0.05"), always in the Latin form whatever language the
// child types in.
export function markAnswer(typed, answerText, form = LATIN_FORM) {
  if (String(typed ?? '').trim() === '') return 'empty';
  const given = readNumber(typed, form);
  if (given === null) return 'unreadable';
  const expected = readNumber(answerText, LATIN_FORM);
  if (expected === null) throw new RangeError(`the sheet's answer "${answerText}" is not a number`);
  return sameValue(given, expected) ? 'right' : 'wrong';
}
