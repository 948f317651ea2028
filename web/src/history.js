// Scores and times of the sheets a child has checked, kept in this browser
// only (localStorage): nothing leaves the device unless exported.

const KEY = 'tovak.history.v1';

export function readHistory(storage) {
  try {
    const entries = JSON.parse(storage.getItem(KEY) ?? '[]');
    return Array.isArray(entries) ? entries.filter((e) => e && Number.isInteger(e.level)) : [];
  } catch {
    return [];
  }
}

// entry: { when (ISO time), level, seed, mode ('sheet' or 'flash'), right, total, seconds }
export function addToHistory(storage, entry) {
  const entries = readHistory(storage);
  entries.push(entry);
  storage.setItem(KEY, JSON.stringify(entries));
  return entries;
}

export function clearHistory(storage) {
  storage.removeItem(KEY);
}

// Entries by level, levels in order, each level's entries newest first.
export function historyByLevel(entries) {
  const levels = new Map();
  for (const e of entries) {
    if (!levels.has(e.level)) levels.set(e.level, []);
    levels.get(e.level).push(e);
  }
  return [...levels.entries()]
    .sort(([a], [b]) => a - b)
    .map(([level, list]) => ({ level, entries: list.slice().sort((x, y) => (x.when < y.when ? 1 : -1)) }));
}

function csvField(value) {
  const text = String(value ?? '');
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

// The history as CSV (RFC 4180, CRLF line ends), oldest first: one header
// line, then one line per checked sheet.
export function historyCsv(entries) {
  const columns = ['when', 'level', 'seed', 'mode', 'right', 'total', 'seconds'];
  const lines = [columns.join(',')];
  for (const e of entries.slice().sort((x, y) => (x.when < y.when ? -1 : 1))) {
    lines.push(columns.map((c) => csvField(e[c])).join(','));
  }
  return `${lines.join('\r\n')}\r\n`;
}

// 754 seconds as "12:34", an hour or more as "1:02:03".
export function formatDuration(seconds) {
  const s = Math.max(0, Math.floor(seconds));
  const two = (n) => String(n).padStart(2, '0');
  const h = Math.floor(s / 3600);
  const m = Math.floor((s % 3600) / 60);
  return h ? `${h}:${two(m)}:${two(s % 60)}` : `${m}:${two(s % 60)}`;
}
