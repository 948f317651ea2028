// Flash practice: the terms of a chain shown one at a time, then the answer
// asked. Each term is on screen for most of its turn and the screen is blank
// for the rest, so that two equal terms in a row are seen as two.

export const BLANK_SHARE = 0.15;
export const MIN_BLANK_MS = 60;
export const READY_MS = 1000;

// The steps of one chain at `paceSeconds` per term: a "ready" cue, each
// term, a blank after each, then the question. Every step has the time it
// starts (ms after the start) and what is shown: { at, kind, index, text }.
export function flashSteps(terms, paceSeconds) {
  const turn = Math.round(paceSeconds * 1000);
  const blank = Math.max(MIN_BLANK_MS, Math.round(turn * BLANK_SHARE));
  const steps = [{ at: 0, kind: 'ready' }];
  let at = READY_MS;
  terms.forEach((text, index) => {
    steps.push({ at, kind: 'term', index, text });
    steps.push({ at: at + turn - blank, kind: 'blank', index });
    at += turn;
  });
  steps.push({ at, kind: 'ask' });
  return steps;
}

// Runs the steps on the page's timers: show(step) for each, in order, each
// timed from the start so that late timers do not add up. Returns a function
// that stops the run.
export function runFlash(steps, show, timers = globalThis) {
  let stopped = false;
  let timer = null;
  const start = timers.performance?.now?.() ?? Date.now();
  const now = () => (timers.performance?.now?.() ?? Date.now()) - start;
  let next = 0;
  const tick = () => {
    while (!stopped && next < steps.length && steps[next].at <= now()) show(steps[next++]);
    if (!stopped && next < steps.length) timer = timers.setTimeout(tick, Math.max(0, steps[next].at - now()));
  };
  tick();
  return () => {
    stopped = true;
    if (timer !== null) timers.clearTimeout(timer);
  };
}

// A term as flashed: subtraction with a real minus sign, so that "-8" reads
// as "−8" in large type; every term after the first is preceded by its sign.
export function flashText(text, index) {
  if (text.startsWith('-')) return `\u2212${text.slice(1)}`;
  return index === 0 ? text : `+${text}`;
}
