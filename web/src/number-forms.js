// How a language writes numbers: its digits, decimal mark and group mark.
// Read from the browser's own number formatting, so every language the
// generator offers gets its form without a table kept here.

const LATIN_DIGITS = '0123456789';

export const LATIN_FORM = Object.freeze({ digits: LATIN_DIGITS, decimal: '.', group: ',' });

// The digits a language's sheets use by default, and its own digits where
// the sheet may be asked for them; every other language writes Latin ones
// (Chinese too: its number words are not digits a column sum is written in).
const LANGUAGE_DIGITS = { ar: 'arab', fa: 'arabext' };
const NATIVE_DIGITS = { ar: 'arab', fa: 'arabext', hi: 'deva' };

// lang: the generator's language code ("en", "de", "pt_BR", "zh_CN");
// digits: 'language' (its usual digits, the default), 'latin' or 'native'.
function localeOf(lang, digits) {
  const system = digits === 'latin' ? 'latn'
    : (digits === 'native' ? NATIVE_DIGITS[lang] : LANGUAGE_DIGITS[lang]) ?? 'latn';
  return `${lang.replace('_', '-')}-u-nu-${system}`;
}

export function numberForm(lang, digits = 'language') {
  if (!lang || lang === 'en') return LATIN_FORM;
  let format;
  try {
    format = new Intl.NumberFormat(localeOf(lang, digits), { useGrouping: true, minimumFractionDigits: 1 });
  } catch {
    return LATIN_FORM;
  }
  const parts = format.formatToParts(12345.6);
  const part = (type, fallback) => parts.find((p) => p.type === type)?.value ?? fallback;
  const digitsOf = [...LATIN_DIGITS].map((d) => format.formatToParts(Number(d))[0].value).join('');
  return Object.freeze({
    digits: [...digitsOf].length === 10 ? digitsOf : LATIN_DIGITS,
    decimal: part('decimal', '.'),
    group: part('group', ','),
  });
}

// The number as the language writes it, from its Latin text ("-1,234.5").
export function writeInForm(latinText, form) {
  const digitsOf = [...form.digits];
  let out = '';
  for (const ch of latinText) {
    if (ch >= '0' && ch <= '9') out += digitsOf[ch.charCodeAt(0) - 48];
    else if (ch === '.') out += form.decimal;
    else if (ch === ',') out += form.group;
    else if (ch === '-') out += '\u2212';
    else out += ch;
  }
  return out;
}

// The sheet's Latin text of a number ("-1,234.50") as the language writes
// it, with its places kept; English keeps the text, with a true minus sign.
export function numberWriter(lang, digits = 'language') {
  if (!lang || lang === 'en') return (text) => text.replace(/^-/, '\u2212');
  let formats;
  try {
    formats = [0, 1, 2, 3, 4].map((places) =>
      new Intl.NumberFormat(localeOf(lang, digits), { minimumFractionDigits: places, maximumFractionDigits: places }));
  } catch {
    return (text) => text.replace(/^-/, '\u2212');
  }
  // Arabic's minus comes with an Arabic letter mark, which a left-to-right
  // page reads as the start of right-to-left text and so shows the sign
  // after the digits; a left-to-right mark keeps it before them, as the
  // printed pages do.
  return (text) => {
    const places = (text.split('.')[1] ?? '').length;
    return formats[Math.min(places, 4)].format(Number(text.replace(/,/g, ''))).replace(/\u061c/g, '\u200e');
  };
}
