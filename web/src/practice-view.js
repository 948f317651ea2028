// The child's practice: a sheet on screen, an answer field under every chain
// and after every question, a timer, and "Check".
import { h } from './dom.js';
import { flashView } from './flash-view.js';
import { addToHistory, formatDuration } from './history.js';
import { clearMark, markField } from './marks.js';
import { numberForm, numberWriter } from './number-forms.js';
import { practiceControls } from './practice-controls.js';
import { hasDecimalAnswers, ROUNDING_RULE, SECTIONS, sheetQuestions } from './sheet-questions.js';

function questionItem(q, write) {
  const inputId = `answer-${q.kind}-${q.n}`;
  const markId = `mark-${q.kind}-${q.n}`;
  const input = h('input', { id: inputId, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
    'aria-describedby': markId, class: 'answer' });
  const mark = h('span', { id: markId, class: 'mark' });
  if (q.kind === 'chain') {
    return {
      input, mark, q,
      item: h('li', { class: 'chain' },
        h('h3', { id: `chain-${q.n}` }, `Chain ${q.n}`),
        h('ol', { class: 'terms', 'aria-label': `Terms of chain ${q.n}` }, q.terms.map((t) => h('li', {}, write(t)))),
        h('label', { for: inputId }, h('span', { class: 'visually-hidden' }, `Answer to chain ${q.n}`), h('span', { 'aria-hidden': 'true' }, '=')),
        input, mark),
    };
  }
  const [a, b] = q.operands.map(write);
  return {
    input, mark, q,
    item: h('li', { class: 'question' },
      h('label', { for: inputId },
        h('span', { 'aria-hidden': 'true' }, `${a} ${q.section.sign} ${b} =`),
        h('span', { class: 'visually-hidden' }, `${q.section.name} ${q.n}: ${a} ${q.section.spoken} ${b}`)),
      input, mark),
  };
}

export async function practiceView(root, { choices, generator, update, storage }) {
  const level = choices.classes[0].level;
  if (choices.mode === 'flash') return flashView(root, { choices, generator, update, storage });
  const sheet = await generator.sheet(level, choices.seed);
  const form = numberForm(choices.lang, choices.digits || 'language');
  const write = numberWriter(choices.lang, choices.digits || 'language');
  const fields = sheetQuestions(sheet).map((q) => questionItem(q, write));

  const timer = h('span', { role: 'timer', id: 'timer', 'aria-live': 'off' }, '0:00');
  const score = h('p', { id: 'score', role: 'status' });
  const started = performance.now();
  const elapsed = () => (performance.now() - started) / 1000;
  const ticking = setInterval(() => { timer.textContent = formatDuration(elapsed()); }, 1000);

  const checkButton = h('button', { type: 'submit', id: 'check' }, 'Check');
  const again = h('button', { type: 'button', id: 'again', hidden: true, onclick: () => practiceView(root, { choices, generator, update, storage }) }, 'Try this sheet again');
  const sheetForm = h('form', { id: 'practice-sheet', novalidate: true, onsubmit: (e) => { e.preventDefault(); check(); } },
    SECTIONS.filter((s) => fields.some((f) => f.q.section === s)).map((s) => h('section', { 'aria-labelledby': `heading-${s.kind}` },
      h('h2', { id: `heading-${s.kind}` }, s.heading),
      s.kind === 'product' && hasDecimalAnswers(sheet) ? h('p', { class: 'rule-note' }, ROUNDING_RULE) : null,
      h('ol', { class: s.kind === 'chain' ? 'chains' : 'questions' }, fields.filter((f) => f.q.section === s).map((f) => f.item)))),
    h('p', { class: 'actions' }, checkButton, again));

  function check() {
    clearInterval(ticking);
    const seconds = Math.round(elapsed());
    timer.textContent = formatDuration(seconds);
    const bySection = new Map();
    let right = 0;
    for (const f of fields) {
      const ok = markField(f.input, f.mark, f.q.answer, form, write);
      right += ok ? 1 : 0;
      const s = bySection.get(f.q.section) ?? { right: 0, total: 0 };
      s.right += ok ? 1 : 0;
      s.total += 1;
      bySection.set(f.q.section, s);
      f.input.readOnly = true;
    }
    const parts = [...bySection.entries()].map(([s, n]) => `${s.heading.toLowerCase()} ${n.right} of ${n.total}`);
    score.textContent = `Score: ${right} of ${fields.length} right in ${formatDuration(seconds)} (${parts.join(', ')}).`;
    checkButton.disabled = true;
    again.hidden = false;
    addToHistory(storage, { when: new Date().toISOString(), level, seed: sheet.seed, mode: 'sheet', right, total: fields.length, seconds });
    score.focus();
  }

  root.replaceChildren(
    h('h1', {}, `Practice: level ${level}`),
    practiceControls(choices, update, sheet),
    h('p', { class: 'timer-line' }, 'Time: ', timer),
    score,
    sheetForm,
  );
  score.tabIndex = -1;
  for (const f of fields) f.input.addEventListener('input', () => clearMark(f.input, f.mark));
  fields[0]?.input.focus();
}
