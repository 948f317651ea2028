// Every argument of the package checked before the module sees it: a wrong
// type is a TypeError, a value out of range or unknown a RangeError, and the
// message names the argument, what it takes and what it got.

const LOWEST_SEED = -2147483648;
const HIGHEST_SEED = 4294967295;
const MAX_COUNT = 10000;
const MAX_LEVELS = 10;

// A value as a message shows it: '3' with its quotes, 2.5, NaN, an object's kind.
export function shown(value) {
  if (typeof value === 'string') return JSON.stringify(value);
  if (typeof value === 'bigint') return `${value}n`;
  if (typeof value === 'function') return 'a function';
  if (Array.isArray(value)) return 'an array';
  if (value === null) return 'null';
  if (typeof value === 'object') return 'an object';
  return String(value);
}

export function checkLevel(level, name = 'level') {
  if (typeof level !== 'number') {
    throw new TypeError(`tovak: ${name} must be a number 1 to 10, not ${shown(level)}`);
  }
  if (!Number.isInteger(level) || level < 1 || level > 10) {
    throw new RangeError(`tovak: ${name} must be a whole number 1 to 10, not ${shown(level)}`);
  }
  return level;
}

// A 32-bit seed in the unsigned form; null when the caller left it to chance.
export function checkSeed(seed, name = 'seed') {
  if (seed === undefined || seed === null || seed === 0) return null;
  if (typeof seed !== 'number') {
    throw new TypeError(`tovak: ${name} must be a number, not ${shown(seed)}`);
  }
  if (!Number.isInteger(seed) || seed < LOWEST_SEED || seed > HIGHEST_SEED) {
    throw new RangeError(
      `tovak: ${name} must be a whole number -2147483648 to 4294967295 (32 bits), not ${shown(seed)}`,
    );
  }
  return seed >>> 0;
}

// A line of text printed on a page: one line, and no NUL (C strings end there).
export function checkLine(text, name) {
  if (typeof text !== 'string') throw new TypeError(`tovak: ${name} must be a string, not ${shown(text)}`);
  if (/[\n\r]/.test(text)) throw new RangeError(`tovak: ${name} must be one line, not ${shown(text)}`);
  if (text.includes('\0')) throw new RangeError(`tovak: ${name} must not hold a NUL character`);
  return text;
}

function checkChoice(value, name, choices, fallback) {
  if (value === undefined) return fallback;
  if (typeof value !== 'string') throw new TypeError(`tovak: ${name} must be a string, not ${shown(value)}`);
  if (!choices.includes(value)) {
    throw new RangeError(`tovak: ${name} must be ${choices.map((c) => `'${c}'`).join(' or ')}, not ${shown(value)}`);
  }
  return value;
}

function checkLevels(levels) {
  if (typeof levels === 'number') return [checkLevel(levels, 'levels')];
  if (!Array.isArray(levels)) {
    throw new TypeError(`tovak: levels must be a level or a list of levels, not ${shown(levels)}`);
  }
  if (levels.length < 1 || levels.length > MAX_LEVELS) {
    throw new RangeError(`tovak: levels must list 1 to ${MAX_LEVELS} levels, not ${levels.length}`);
  }
  return levels.map((level, i) => checkLevel(level, `levels[${i}]`));
}

function checkCount(count, name = 'count') {
  if (count === undefined) return 1;
  if (typeof count !== 'number') throw new TypeError(`tovak: ${name} must be a number, not ${shown(count)}`);
  if (!Number.isInteger(count) || count < 1 || count > MAX_COUNT) {
    throw new RangeError(`tovak: ${name} must be a whole number 1 to ${MAX_COUNT}, not ${shown(count)}`);
  }
  return count;
}

const CLASS_MEMBERS = ['level', 'count', 'title'];

// A school's classes, each its own level, count and title, in print order.
function checkClasses(classes) {
  if (!Array.isArray(classes)) throw new TypeError(`tovak: classes must be a list, not ${shown(classes)}`);
  if (classes.length < 1) throw new RangeError('tovak: classes must list at least one class');
  return classes.map((group, i) => {
    const name = `classes[${i}]`;
    if (group === null || typeof group !== 'object' || Array.isArray(group)) {
      throw new TypeError(`tovak: ${name} must be an object {level, count, title}, not ${shown(group)}`);
    }
    for (const member of Object.keys(group)) {
      if (!CLASS_MEMBERS.includes(member)) {
        throw new TypeError(`tovak: ${name} has no member ${shown(member)}; a class has level, count and title`);
      }
    }
    return {
      title: group.title === undefined ? '' : checkLine(group.title, `${name}.title`),
      level: checkLevel(group.level, `${name}.level`),
      count: checkCount(group.count, `${name}.count`),
    };
  });
}

// The reprint line of each sheet: the tool's command (left out), the page's
// own, with {level}, {seed} and {title} filled in, or the host function's.
function checkReprint(reprint) {
  if (reprint === undefined) return null;
  if (typeof reprint === 'function') return reprint;
  if (typeof reprint !== 'string') {
    throw new TypeError(`tovak: reprint must be a string or a function, not ${shown(reprint)}`);
  }
  checkLine(reprint, 'reprint');
  return (level, seed, title) =>
    reprint
      .replaceAll('{level}', String(level))
      .replaceAll('{seed}', String(seed))
      .replaceAll('{title}', encodeURIComponent(title));
}

const OPTION_NAMES = ['levels', 'classes', 'seed', 'count', 'paper', 'key', 'title', 'date', 'lang', 'digits',
                      'reprint', 'note'];
// What only a printed document shows (the tool refuses them with --format json).
const PRINTED_ONLY = ['paper', 'key', 'title', 'date', 'lang', 'digits', 'reprint', 'note'];

// The options of html() or json() as the module's request (document_request.h),
// but for the seed (null: to be drawn) and the host's reprint function.
export function checkDocumentOptions(options, format) {
  if (options === null || typeof options !== 'object' || Array.isArray(options)) {
    throw new TypeError(`tovak: ${format}() takes an options object, not ${shown(options)}`);
  }
  for (const name of Object.keys(options)) {
    if (!OPTION_NAMES.includes(name)) {
      throw new TypeError(`tovak: ${format}() has no option ${shown(name)}; it takes ${OPTION_NAMES.join(', ')}`);
    }
    const givenAsDefault = name === 'key' && options.key === 'after';
    if (format === 'json' && PRINTED_ONLY.includes(name) && options[name] !== undefined && !givenAsDefault) {
      throw new TypeError(`tovak: ${name} applies only to html(), not to json()`);
    }
  }
  const given = (name) => options[name] !== undefined;
  let levels = null;
  let classes = null;
  let count = 1;
  if (given('classes')) {
    if (given('levels') || given('count') || given('title')) {
      throw new TypeError('tovak: classes give each class its level, count and title: levels, count and title go without them');
    }
    classes = checkClasses(options.classes);
  } else if (given('levels')) {
    levels = checkLevels(options.levels);
    count = checkCount(options.count);
  } else {
    throw new TypeError(`tovak: ${format}() needs levels (a level or a list of levels) or classes`);
  }
  const total = classes ? classes.reduce((sum, group) => sum + group.count, 0) : levels.length * count;
  if (total > MAX_COUNT) throw new RangeError(`tovak: a set makes at most ${MAX_COUNT} sheets, not ${total}`);
  const reprint = checkReprint(options.reprint);
  return {
    request: {
      format,
      levels,
      classes,
      count,
      key: checkChoice(options.key, 'key', ['after', 'none', 'only'], 'after'),
      paper: checkChoice(options.paper, 'paper', ['a4', 'letter'], null),
      title: given('title') ? checkLine(options.title, 'title') : null,
      date: given('date') ? checkLine(options.date, 'date') : null,
      // The language's code is matched by the module, as the tool matches --lang.
      lang: given('lang') ? checkLine(options.lang, 'lang') : null,
      digits: checkChoice(options.digits, 'digits', ['latin', 'native'], null),
      reprint: reprint ? 'host' : 'tool',
      note: given('note') ? checkLine(options.note, 'note') : null,
    },
    seed: checkSeed(options.seed),
    reprint,
  };
}
