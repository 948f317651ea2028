import assert from 'node:assert/strict';
import { test } from 'node:test';
import { markAnswer, readNumber } from '../src/answers.js';
import { LATIN_FORM, numberForm, numberWriter, writeInForm } from '../src/number-forms.js';

const DE = numberForm('de');
const AR = numberForm('ar');

test('answers marked against the shown answer', () => {
  const cases = [
    // typed, shown answer, form, mark
    ['5984', '5,984', LATIN_FORM, 'right'],
    ['5,984', '5,984', LATIN_FORM, 'right'],
    ['5 984', '5,984', LATIN_FORM, 'right'],
    [' 5984 ', '5,984', LATIN_FORM, 'right'],
    ['5985', '5,984', LATIN_FORM, 'wrong'],
    ['59,84', '5,984', LATIN_FORM, 'unreadable'],
    ['5,9840', '5,984', LATIN_FORM, 'unreadable'],
    ['12,34,567', '1,234,567', LATIN_FORM, 'right'],
    ['1,23,4567', '1,234,567', LATIN_FORM, 'unreadable'],
    ['0.70', '0.70', LATIN_FORM, 'right'],
    ['0.7', '0.70', LATIN_FORM, 'right'],
    ['.7', '0.70', LATIN_FORM, 'right'],
    ['0.7046', '0.70', LATIN_FORM, 'wrong'],
    ['0.71', '0.70', LATIN_FORM, 'wrong'],
    ['-0.05', '-0.05', LATIN_FORM, 'right'],
    ['\u22120.05', '-0.05', LATIN_FORM, 'right'],
    ['0.05', '-0.05', LATIN_FORM, 'wrong'],
    ['-0', '0', LATIN_FORM, 'right'],
    ['', '12', LATIN_FORM, 'empty'],
    ['   ', '12', LATIN_FORM, 'empty'],
    ['twelve', '12', LATIN_FORM, 'unreadable'],
    ['1.2.3', '12', LATIN_FORM, 'unreadable'],
    ['-', '12', LATIN_FORM, 'unreadable'],
    ['12-', '12', LATIN_FORM, 'unreadable'],
    ['1e1', '10', LATIN_FORM, 'unreadable'],
    // A language with a decimal comma: its own form, and the Latin one where
    // its own cannot read the text.
    ['0,70', '0.70', DE, 'right'],
    ['0.70', '0.70', DE, 'right'],
    ['5.984', '5,984', DE, 'right'],
    ['5984', '5,984', DE, 'right'],
    ['5,984', '5,984', DE, 'wrong'],
    // Arabic-Indic digits, and Latin ones on the same sheet.
    ['٥٬٩٨٤', '5,984', AR, 'right'],
    ['5984', '5,984', AR, 'right'],
    ['٠٫٧', '0.70', AR, 'right'],
    ['\u200f\u2212٠٫٠٥', '-0.05', AR, 'right'],
  ];
  for (const [typed, shown, form, mark] of cases) {
    assert.equal(markAnswer(typed, shown, form), mark, `"${typed}" for "${shown}"`);
  }
});

test('a sheet answer that is not a number is a fault, not a wrong mark', () => {
  assert.throws(() => markAnswer('1', 'x'), RangeError);
});

// Every number written in a language's form, by the browser or from the
// sheet's Latin text, is right for that text; any other value is wrong.
// A negative number shows its sign before its digits in every language,
// whatever the direction of the page around it: no right-to-left mark.
test('a minus sign stays before the digits', () => {
  for (const [lang, digits] of [['ar', 'language'], ['ar', 'latin'], ['fa', 'language'], ['de', 'language'], ['en', 'language']]) {
    const shown = numberWriter(lang, digits)('-1,234.5');
    assert.ok(!/[\u061c\u200f]/.test(shown), `${lang} ${digits}: "${shown}" holds a right-to-left mark`);
    assert.match(shown, /^\u200e?[-\u2212]/, `${lang} ${digits}: "${shown}" starts with its sign`);
  }
});

test('numbers written in each language read back as their value', () => {
  let state = 20261224;
  const random = () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0);
  const locales = [['en', 'latn'], ['de', 'latn'], ['fr', 'latn'], ['ar', 'arab'], ['ar', 'latn', 'latin'], ['fa', 'arabext'],
    ['hi', 'latn'], ['hi', 'deva', 'native'], ['es', 'latn'], ['pt_BR', 'latn'], ['zh_CN', 'latn', 'native'], ['tr', 'latn']];
  for (const [lang, system, digits] of locales) {
    const form = numberForm(lang, digits);
    const write = numberWriter(lang, digits);
    const format = new Intl.NumberFormat(`${lang.replace('_', '-')}-u-nu-${system}`, { useGrouping: true });
    for (let i = 0; i < 300; i++) {
      const places = random() % 3;
      const scaled = (random() % 2000000) - 1000000;
      const value = scaled / 10 ** places;
      const latin = value.toLocaleString('en', { minimumFractionDigits: places, maximumFractionDigits: places });
      const shown = writeInForm(latin, form);
      const native = format.formatToParts(value).map((p) => (p.type === 'minusSign' ? '-' : p.value)).join('');
      for (const typed of [native, shown, write(latin)]) {
        assert.equal(markAnswer(typed, latin, form), 'right', `${lang}: "${typed}" for ${latin}`);
      }
      const other = (value + 1).toLocaleString('en', { minimumFractionDigits: places });
      assert.equal(markAnswer(shown, other, form), 'wrong', `${lang}: ${shown} against ${other}`);
      const read = readNumber(native, form);
      assert.equal(Number(read.scaled) / 10 ** read.places, value);
    }
  }
});
