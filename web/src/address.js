// The page's address holds every choice, so the address is the reprint:
// opening it again makes the same sheets.
//
//   ?level=3&seed=77                       one level 3 sheet, seed 77
//   ?level=7,8,9&count=2&title=Week+3      two sheets of each level
//   ?class=3:30:Class+3B&class=7:25:Class+7A&seed=1037
//                                          a list of classes (level:count:title)
//   &paper=letter &key=only|none &lang=de &digits=latin|native &date=2026-12-24
//   &view=practice|history
//   &mode=flash&pace=1.5                   practice: terms one at a time
//
// Reading never throws: a value out of range is replaced by its default and
// reported, so a mistyped address still opens a sheet and says what it did.

export const LEVELS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10];
export const PAPERS = ['a4', 'letter'];
export const KEYS = ['after', 'only', 'none'];
export const VIEWS = ['teacher', 'practice', 'history'];
export const MODES = ['sheet', 'flash'];
export const DIGITS = ['latin', 'native'];
export const MAX_SEED = 4294967295;
// A class of up to 200: far past any class, and a set the page joins for
// printing without a pause.
export const MAX_COUNT = 200;
export const MAX_CLASSES = 20;
export const PACE = { min: 0.3, max: 3, fallback: 1 };

export const DEFAULT_CHOICES = Object.freeze({
  view: 'teacher',
  classes: [{ level: 3, count: 1, title: '' }],
  seed: null,
  paper: 'a4',
  key: 'after',
  lang: 'en',
  digits: '',
  date: '',
  mode: 'sheet',
  pace: PACE.fallback,
});

function wholeIn(text, min, max) {
  if (!/^[0-9]+$/.test(text ?? '')) return null;
  const n = Number(text);
  return n >= min && n <= max ? n : null;
}

function oneOf(params, name, allowed, fallback, problems) {
  if (!params.has(name)) return fallback;
  const value = params.get(name).toLowerCase();
  if (allowed.includes(value)) return value;
  problems.push(`${name} "${params.get(name)}" is not one of ${allowed.join(', ')}; ${fallback} is used`);
  return fallback;
}

function readLevel(text, problems) {
  const level = wholeIn(text.trim(), 1, 10);
  if (level === null) problems.push(`level "${text}" is not 1 to 10; the class is left out`);
  return level;
}

function readCount(text, problems) {
  const count = wholeIn(text, 1, MAX_COUNT);
  if (count === null) problems.push(`count "${text}" is not 1 to ${MAX_COUNT}; 1 is used`);
  return count ?? 1;
}

function readClasses(params, problems) {
  if (params.has('class')) {
    const classes = [];
    for (const entry of params.getAll('class').slice(0, MAX_CLASSES)) {
      const [levelText = '', countText = '1', ...titleParts] = entry.split(':');
      const level = readLevel(levelText, problems);
      if (level === null) continue;
      classes.push({ level, count: readCount(countText, problems), title: titleParts.join(':') });
    }
    if (params.getAll('class').length > MAX_CLASSES) problems.push(`only the first ${MAX_CLASSES} classes are used`);
    return classes.length ? classes : DEFAULT_CHOICES.classes.map((c) => ({ ...c }));
  }
  const count = params.has('count') ? readCount(params.get('count'), problems) : 1;
  const title = params.get('title') ?? '';
  const levels = [];
  if (params.has('level')) {
    const unread = [];
    for (const text of params.get('level').split(',').slice(0, MAX_CLASSES)) {
      const level = wholeIn(text.trim(), 1, 10);
      if (level === null) unread.push(text);
      else levels.push(level);
    }
    const fallback = levels.length ? 'left out' : `level ${DEFAULT_CHOICES.classes[0].level} is used`;
    if (unread.length) problems.push(`level "${unread.join(',')}" is not 1 to 10; ${fallback}`);
  }
  if (!levels.length) levels.push(DEFAULT_CHOICES.classes[0].level);
  return levels.map((level) => ({ level, count, title }));
}

// A day of the calendar written YYYY-MM-DD, or '' for a line to write it on.
export function isDay(text) {
  if (!/^[0-9]{4}-[0-9]{2}-[0-9]{2}$/.test(text)) return false;
  const day = new Date(`${text}T00:00:00Z`);
  return !Number.isNaN(day.getTime()) && day.toISOString().slice(0, 10) === text;
}

function readDate(params, problems) {
  if (!params.has('date') || params.get('date') === '') return '';
  if (isDay(params.get('date'))) return params.get('date');
  problems.push(`date "${params.get('date')}" is not a day written YYYY-MM-DD; a line to write it on is printed`);
  return '';
}

function readPace(params, problems) {
  if (!params.has('pace')) return PACE.fallback;
  const text = params.get('pace');
  const pace = /^[0-9]+(\.[0-9]+)?$/.test(text) ? Number(text) : NaN;
  if (pace >= PACE.min && pace <= PACE.max) return Math.round(pace * 10) / 10;
  problems.push(`pace "${text}" is not ${PACE.min} to ${PACE.max} seconds; ${PACE.fallback} is used`);
  return PACE.fallback;
}

// search: location.search ("?level=3&seed=77") or a URLSearchParams.
// Returns { choices, problems }; choices.seed is null when the address has
// none (the page then draws one and writes it back).
export function readAddress(search, languages = ['en']) {
  const params = new URLSearchParams(search);
  const problems = [];
  let seed = null;
  if (params.has('seed')) {
    seed = wholeIn(params.get('seed'), 1, MAX_SEED);
    if (seed === null) problems.push(`seed "${params.get('seed')}" is not 1 to ${MAX_SEED}; a new seed is drawn`);
  }
  let lang = DEFAULT_CHOICES.lang;
  if (params.has('lang')) {
    if (languages.includes(params.get('lang'))) lang = params.get('lang');
    else problems.push(`language "${params.get('lang')}" is not offered; ${lang} is used`);
  }
  const choices = {
    view: oneOf(params, 'view', VIEWS, DEFAULT_CHOICES.view, problems),
    classes: readClasses(params, problems),
    seed,
    paper: oneOf(params, 'paper', PAPERS, DEFAULT_CHOICES.paper, problems),
    key: oneOf(params, 'key', KEYS, DEFAULT_CHOICES.key, problems),
    lang,
    digits: oneOf(params, 'digits', DIGITS, DEFAULT_CHOICES.digits, problems),
    date: readDate(params, problems),
    mode: oneOf(params, 'mode', MODES, DEFAULT_CHOICES.mode, problems),
    pace: readPace(params, problems),
  };
  return { choices, problems };
}

// Commas and colons stay as they are, and a space is written "+": all are
// allowed in a query and keep the address readable ("level=7,8,9",
// "class=3:30:Class+3B").
function encodeValue(value) {
  return encodeURIComponent(value).replace(/%2C/gi, ',').replace(/%3A/gi, ':').replace(/%20/g, '+');
}

// The query ("?level=3&seed=77") that readAddress reads back as `choices`;
// a choice at its default is left out.
export function writeAddress(choices) {
  const pairs = [];
  const put = (name, value) => pairs.push(`${name}=${encodeValue(value)}`);
  if (choices.view && choices.view !== DEFAULT_CHOICES.view) put('view', choices.view);
  const classes = choices.classes?.length ? choices.classes : DEFAULT_CHOICES.classes;
  const alike = classes.every((c) => c.count === classes[0].count && (c.title ?? '') === (classes[0].title ?? ''));
  if (alike) {
    put('level', classes.map((c) => c.level).join(','));
    if (classes[0].count !== 1) put('count', classes[0].count);
    if (classes[0].title) put('title', classes[0].title);
  } else {
    for (const c of classes) put('class', `${c.level}:${c.count}:${c.title ?? ''}`);
  }
  if (choices.seed) put('seed', choices.seed);
  for (const name of ['paper', 'key', 'lang', 'digits', 'date', 'mode']) {
    if (choices[name] && choices[name] !== DEFAULT_CHOICES[name]) put(name, choices[name]);
  }
  if (choices.mode === 'flash' && choices.pace !== DEFAULT_CHOICES.pace) put('pace', choices.pace);
  return `?${pairs.join('&')}`;
}

// The first seed of each class: the classes follow one another on
// consecutive seeds, as the sheets of one class do, wrapping past the
// largest seed to 1 (seed 0 means "draw one" to the generator).
export function classSeeds(classes, firstSeed) {
  const seeds = [];
  let seed = firstSeed;
  for (const c of classes) {
    seeds.push(seed);
    seed = ((seed - 1 + c.count) % MAX_SEED) + 1;
  }
  return seeds;
}
