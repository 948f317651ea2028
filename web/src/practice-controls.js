import { LEVELS } from './address.js';
import { h, select } from './dom.js';
import { randomSeed } from './seeds.js';

// Level, a new sheet and the mode, shared by the sheet and the flash drill.
export function practiceControls(choices, update, sheet) {
  const go = (changes) => {
    update({ ...choices, ...changes });
    location.reload();
  };
  return h('div', { class: 'practice-controls' },
    h('p', { class: 'field' }, h('label', { for: 'practice-level' }, 'Level'),
      select({ id: 'practice-level', onchange: (e) => go({ classes: [{ level: Number(e.target.value), count: 1, title: '' }], seed: randomSeed() }) },
        LEVELS.map((l) => [l, `Level ${l}`]), choices.classes[0].level)),
    h('p', { class: 'field' }, h('label', { for: 'practice-mode' }, 'Practice'),
      select({ id: 'practice-mode', onchange: (e) => go({ mode: e.target.value }) },
        [['sheet', 'The whole sheet'], ['flash', 'Flash: chains one term at a time']], choices.mode)),
    h('p', { class: 'field' }, h('button', { type: 'button', id: 'new-sheet', onclick: () => go({ seed: randomSeed() }) }, 'New sheet')),
    h('p', { class: 'sheet-id' }, `Sheet: level ${sheet.level}, seed ${sheet.seed}`),
  );
}
