// Flash drill: the chains of a sheet one at a time, each term shown alone at
// the chosen pace, then the chain's answer asked; the marks and the score at
// the end.
import { PACE } from './address.js';
import { flashSteps, flashText, runFlash } from './flash.js';
import { h } from './dom.js';
import { addToHistory, formatDuration } from './history.js';
import { markField } from './marks.js';
import { numberForm, numberWriter } from './number-forms.js';
import { practiceControls } from './practice-controls.js';
import { sheetQuestions } from './sheet-questions.js';

export async function flashView(root, { choices, generator, update, storage }) {
  const level = choices.classes[0].level;
  const sheet = await generator.sheet(level, choices.seed);
  const form = numberForm(choices.lang, choices.digits || 'language');
  const write = numberWriter(choices.lang, choices.digits || 'language');
  // A term as flashed, in the sheet's digits: its sign first, as flashText gives it.
  const flashed = (text, index) => flashText(text, index).replace(/[0-9.,]+/, (n) => write(n));
  const chains = sheetQuestions(sheet).filter((q) => q.kind === 'chain');

  const paceOut = h('output', { id: 'pace-shown', for: 'pace' }, `${choices.pace.toFixed(1)} s`);
  const pace = h('input', { id: 'pace', type: 'range', min: PACE.min, max: PACE.max, step: 0.1, value: choices.pace,
    'aria-valuetext': `${choices.pace.toFixed(1)} seconds per term`,
    oninput: (e) => {
      const seconds = Number(e.target.value);
      paceOut.textContent = `${seconds.toFixed(1)} s`;
      e.target.setAttribute('aria-valuetext', `${seconds.toFixed(1)} seconds per term`);
      choices.pace = seconds;
      update(choices);
    } });
  const display = h('div', { id: 'flash-display', 'aria-live': 'assertive', 'aria-atomic': 'true' });
  const counter = h('p', { id: 'flash-counter' });
  const askArea = h('div', { id: 'flash-ask' });
  const results = h('div', { id: 'flash-results' });
  const start = h('button', { type: 'button', id: 'flash-start', onclick: () => begin() }, 'Start');

  let stop = () => {};
  let startedAt = 0;
  const answers = [];

  function begin() {
    start.disabled = true;
    pace.disabled = true;
    results.replaceChildren();
    answers.length = 0;
    startedAt = performance.now();
    showChain(0);
  }

  function showChain(index) {
    const chain = chains[index];
    counter.textContent = `Chain ${index + 1} of ${chains.length}`;
    askArea.replaceChildren();
    display.className = 'flash-display';
    stop = runFlash(flashSteps(chain.terms, choices.pace), (step) => {
      if (step.kind === 'ready') display.textContent = 'Ready…';
      else if (step.kind === 'term') display.textContent = flashed(step.text, step.index);
      else if (step.kind === 'blank') display.textContent = '';
      else ask(index);
    });
  }

  function ask(index) {
    display.textContent = '?';
    const input = h('input', { id: 'flash-answer', type: 'text', inputmode: 'decimal', autocomplete: 'off', class: 'answer' });
    const last = index === chains.length - 1;
    askArea.replaceChildren(h('form', { id: 'flash-answer-form', onsubmit: (e) => {
      e.preventDefault();
      answers[index] = input.value;
      if (last) finish();
      else showChain(index + 1);
    } },
    h('label', { for: 'flash-answer' }, `Answer to chain ${index + 1}`), input,
    h('button', { type: 'submit' }, last ? 'Check' : 'Next chain')));
    input.focus();
  }

  function finish() {
    const seconds = Math.round((performance.now() - startedAt) / 1000);
    askArea.replaceChildren();
    display.textContent = '';
    counter.textContent = '';
    let right = 0;
    const items = chains.map((chain, i) => {
      const shown = h('input', { type: 'text', readonly: true, value: answers[i] ?? '', id: `flash-given-${i + 1}`,
        'aria-describedby': `flash-mark-${i + 1}`, class: 'answer' });
      const mark = h('span', { id: `flash-mark-${i + 1}`, class: 'mark' });
      right += markField(shown, mark, chain.answer, form, write) ? 1 : 0;
      return h('li', {}, h('span', { class: 'chain-line' }, chain.terms.map((t, k) => flashed(t, k)).join(' ')),
        ' ', h('label', { for: shown.id }, `Your answer to chain ${i + 1}`), shown, mark);
    });
    const score = h('p', { id: 'score', role: 'status', tabindex: -1 },
      `Score: ${right} of ${chains.length} right in ${formatDuration(seconds)}.`);
    results.replaceChildren(h('h2', {}, 'Marks'), h('ol', { class: 'flash-marks' }, items), score);
    addToHistory(storage, { when: new Date().toISOString(), level, seed: sheet.seed, mode: 'flash', right, total: chains.length, seconds });
    start.disabled = false;
    start.textContent = 'Start again';
    pace.disabled = false;
    score.focus();
  }

  root.replaceChildren(
    h('h1', {}, `Flash practice: level ${level}`),
    practiceControls(choices, update, sheet),
    h('p', { class: 'field' }, h('label', { for: 'pace' }, 'Seconds per term'), pace, paceOut),
    h('p', {}, start),
    counter,
    display,
    askArea,
    results,
  );
  window.addEventListener('pagehide', () => stop());
}
