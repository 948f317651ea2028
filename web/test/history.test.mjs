import assert from 'node:assert/strict';
import { test } from 'node:test';
import { addToHistory, clearHistory, formatDuration, historyByLevel, historyCsv, readHistory } from '../src/history.js';

function memoryStorage(initial = {}) {
  const items = new Map(Object.entries(initial));
  return {
    getItem: (k) => (items.has(k) ? items.get(k) : null),
    setItem: (k, v) => items.set(k, String(v)),
    removeItem: (k) => items.delete(k),
    size: () => items.size,
  };
}

const entry = (when, level, right, extra = {}) =>
  ({ when, level, seed: 77, mode: 'sheet', right, total: 30, seconds: 312, ...extra });

test('scores kept, grouped by level newest first, and cleared', () => {
  const storage = memoryStorage({ other: 'kept' });
  addToHistory(storage, entry('2026-12-01T10:00:00Z', 3, 20));
  addToHistory(storage, entry('2026-12-02T10:00:00Z', 7, 10, { total: 10 }));
  addToHistory(storage, entry('2026-12-03T10:00:00Z', 3, 25));
  const grouped = historyByLevel(readHistory(storage));
  assert.deepEqual(grouped.map((g) => g.level), [3, 7]);
  assert.deepEqual(grouped[0].entries.map((e) => e.right), [25, 20]);
  clearHistory(storage);
  assert.deepEqual(readHistory(storage), []);
  assert.equal(storage.getItem('other'), 'kept');
});

test('a damaged store reads as empty history, not an error', () => {
  for (const stored of ['{not json', '{"a":1}', '[null, {"level":"3"}]']) {
    assert.deepEqual(readHistory(memoryStorage({ 'tovak.history.v1': stored })), [], stored);
  }
});

test('the CSV export: a header, oldest first, fields quoted where needed', () => {
  const csv = historyCsv([
    entry('2026-12-03T10:00:00Z', 3, 25),
    entry('2026-12-01T10:00:00Z', 7, 9, { mode: 'flash', total: 10, seconds: 61.5, seed: 4294967295 }),
    entry('2026-12-02T10:00:00Z', 1, 0, { mode: 'odd "mode", here' }),
  ]);
  assert.equal(csv, [
    'when,level,seed,mode,right,total,seconds',
    '2026-12-01T10:00:00Z,7,4294967295,flash,9,10,61.5',
    '2026-12-02T10:00:00Z,1,77,"odd ""mode"", here",0,30,312',
    '2026-12-03T10:00:00Z,3,77,sheet,25,30,312',
    '',
  ].join('\r\n'));
});

test('durations as a clock shows them', () => {
  const cases = [[0, '0:00'], [9.9, '0:09'], [61, '1:01'], [754, '12:34'], [3723, '1:02:03'], [-4, '0:00']];
  for (const [seconds, shown] of cases) assert.equal(formatDuration(seconds), shown);
});
