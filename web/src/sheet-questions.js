// The questions of a sheet (the generator's JSON object) in the order a
// child answers them: chains, then multiplications, then divisions.

export const SECTIONS = [
  { kind: 'chain', from: 'chains', heading: 'Addition and subtraction', name: 'chain' },
  { kind: 'product', from: 'products', heading: 'Multiplication', name: 'multiplication', sign: '×', spoken: 'times' },
  { kind: 'quotient', from: 'quotients', heading: 'Division', name: 'division', sign: '÷', spoken: 'divided by' },
];

export function sheetQuestions(sheet) {
  const questions = [];
  for (const section of SECTIONS) {
    (sheet[section.from] ?? []).forEach((q, i) => {
      const base = { kind: section.kind, section, n: i + 1 };
      if (section.kind === 'chain') {
        questions.push({ ...base, terms: q.terms.map((t) => t.text), answer: q.answer.text });
      } else {
        const [a, b, answer] = section.kind === 'product'
          ? [q.multiplicand, q.multiplier, q.product] : [q.dividend, q.divisor, q.quotient];
        questions.push({ ...base, operands: [a.text, b.text], answer: answer.text, rounded: answer.rounded ?? null });
      }
    });
  }
  return questions;
}

export const ROUNDING_RULE = 'Round decimal answers to two places, a half up: 0.125 is 0.13, 0.124 is 0.12.';

export function hasDecimalAnswers(sheet) {
  return sheet.level <= 4;
}
