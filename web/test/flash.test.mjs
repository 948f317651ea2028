import assert from 'node:assert/strict';
import { test } from 'node:test';
import { flashSteps, flashText, MIN_BLANK_MS, READY_MS, runFlash } from '../src/flash.js';

// Timers whose clock moves only when told, firing due timers in time order.
function fakeTimers() {
  let now = 0;
  let id = 0;
  const due = new Map();
  return {
    performance: { now: () => now },
    setTimeout(fn, ms) { due.set(++id, { at: now + ms, fn }); return id; },
    clearTimeout(t) { due.delete(t); },
    advance(ms, late = 0) {
      const end = now + ms;
      for (;;) {
        const next = [...due.entries()].sort((a, b) => a[1].at - b[1].at)[0];
        if (!next || next[1].at > end) break;
        due.delete(next[0]);
        now = next[1].at + late;
        next[1].fn();
      }
      now = Math.max(now, end);
    },
    pending: () => due.size,
  };
}

test('each term in order for its turn, a blank after it, then the question', () => {
  const terms = ['4', '3,636', '-905', '-905'];
  for (const pace of [0.3, 1, 2.5, 3]) {
    const steps = flashSteps(terms, pace);
    const turn = pace * 1000;
    const blank = Math.max(MIN_BLANK_MS, Math.round(turn * 0.15));
    assert.deepEqual(steps.map((s) => s.kind), ['ready', ...terms.flatMap(() => ['term', 'blank']), 'ask']);
    terms.forEach((text, i) => {
      assert.deepEqual(steps[1 + 2 * i], { at: READY_MS + i * turn, kind: 'term', index: i, text });
      assert.equal(steps[2 + 2 * i].at, READY_MS + (i + 1) * turn - blank);
    });
    assert.equal(steps.at(-1).at, READY_MS + terms.length * turn);
  }
});

test('the run shows every step at its time, late timers not adding up, and stops when told', () => {
  const timers = fakeTimers();
  const steps = flashSteps(['1', '2', '3'], 0.5);
  const seen = [];
  runFlash(steps, (s) => seen.push([timers.performance.now(), s.kind, s.text]), timers);
  assert.deepEqual(seen, [[0, 'ready', undefined]]);
  timers.advance(READY_MS - 1);
  assert.equal(seen.length, 1);
  timers.advance(1, 7); // every timer fires 7 ms late
  assert.deepEqual(seen.at(-1), [READY_MS + 7, 'term', '1']);
  timers.advance(3 * 500, 7);
  assert.deepEqual(seen.map((s) => s[1]), ['ready', 'term', 'blank', 'term', 'blank', 'term', 'blank', 'ask']);
  const starts = seen.filter((s) => s[1] === 'term').map((s) => s[0]);
  assert.deepEqual(starts, [1007, 1507, 2007]);
  assert.equal(timers.pending(), 0);

  const stopped = [];
  const stop = runFlash(steps, (s) => stopped.push(s.kind), timers);
  timers.advance(READY_MS + 10);
  stop();
  timers.advance(5000);
  assert.deepEqual(stopped, ['ready', 'term']);
  assert.equal(timers.pending(), 0);
});

test('flashed terms carry their sign', () => {
  assert.deepEqual(['4', '3,636', '-905', '0.05'].map(flashText), ['4', '+3,636', '\u2212905', '+0.05']);
  assert.equal(flashText('-8', 0), '\u22128');
});
