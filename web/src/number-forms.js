// How a language writes numbers: its digits, decimal mark and group mark.
// Read from the browser's own number formatting, so every language the
// generator offers gets its form without a table kept here.

const LATIN_DIGITS = '0123456789';

export const LATIN_FORM = Object.freeze({ digits: LATIN_DIGITS, decimal: '.', group: ',' });

// lang: a BCP 47 tag ("en", "de", "ar"); numberingSystem: "latn", "arab", ...
// or undefined for the language's default.
export function numberForm(lang, numberingSystem) {
  if (!lang || lang === 'en') return LATIN_FORM;
  let format;
  try {
    const locale = numberingSystem ? `${lang}-u-nu-${numberingSystem}` : lang;
    format = new Intl.NumberFormat(locale, { useGrouping: true, minimumFractionDigits: 1 });
  } catch {
    return LATIN_FORM;
  }
  const parts = format.formatToParts(12345.6);
  const part = (type, fallback) => parts.find((p) => p.type === type)?.value ?? fallback;
  const digits = [...LATIN_DIGITS].map((d) => format.formatToParts(Number(d))[0].value).join('');
  return Object.freeze({
    digits: [...digits].length === 10 ? digits : LATIN_DIGITS,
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
