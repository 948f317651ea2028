// The child's scores and times per level, kept in this browser only.
import { DEFAULT_CHOICES, writeAddress } from './address.js';
import { h } from './dom.js';
import { clearHistory, formatDuration, historyByLevel, historyCsv, readHistory } from './history.js';

export function historyView(root, { storage }) {
  const entries = readHistory(storage);
  const when = new Intl.DateTimeFormat('en', { dateStyle: 'medium', timeStyle: 'short' });
  const levels = historyByLevel(entries).map(({ level, entries: list }) => h('section', { 'aria-labelledby': `level-${level}` },
    h('h2', { id: `level-${level}` }, `Level ${level}`),
    h('table', { class: 'history' },
      h('caption', {}, `Sheets checked at level ${level}, newest first`),
      h('thead', {}, h('tr', {}, ['Date', 'Sheet (seed): practise it again', 'Practice', 'Score', 'Time'].map((t) => h('th', { scope: 'col' }, t)))),
      h('tbody', {}, list.map((e) => h('tr', {},
        h('td', {}, when.format(new Date(e.when))),
        h('td', {}, h('a', { href: writeAddress({ ...DEFAULT_CHOICES, view: 'practice', mode: e.mode === 'flash' ? 'flash' : 'sheet',
          classes: [{ level, count: 1, title: '' }], seed: e.seed }) }, String(e.seed))),
        h('td', {}, e.mode === 'flash' ? 'Flash' : 'Sheet'),
        h('td', {}, `${e.right} of ${e.total}`),
        h('td', {}, formatDuration(e.seconds))))))));

  const csvUrl = URL.createObjectURL(new Blob([historyCsv(entries)], { type: 'text/csv' }));
  root.replaceChildren(
    h('h1', {}, 'History'),
    h('p', {}, 'The scores are kept in this browser only; nothing is sent anywhere.'),
    entries.length
      ? h('p', { class: 'actions' },
        h('a', { id: 'export-csv', class: 'button', href: csvUrl, download: 'tovak-history.csv' }, 'Export as CSV'),
        h('button', { type: 'button', id: 'clear-history', onclick: () => { clearHistory(storage); historyView(root, { storage }); } }, 'Clear the history'))
      : h('p', { id: 'history-empty' }, 'No sheets checked yet.'),
    ...levels,
  );
}
