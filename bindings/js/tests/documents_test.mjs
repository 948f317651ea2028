// html() and json() write what the tool writes for the same options, byte
// for byte, over a mixed set of runs (levels alone and mixed, counts, papers,
// keys, titles that need quoting and escaping, edge seeds); a page's own
// reprint line reaches every sheet, in order; bad options are refused.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { args, check, finish, importPackage, need, run, thrown } from './harness.mjs';

const tovak = await importPackage();
need(args.tovak, 'the native tool');
// The tool takes its language from the environment; a page from its options
// (English without them).
const toolEnvironment = { ...process.env, LC_ALL: 'C', LC_MESSAGES: 'C', LANG: 'C' };
const tool = (argv) => run(args.tovak, argv, { env: toolEnvironment });

// The tool's command line for the same options; classes go in a class list file.
let classLists = 0;
function toolArguments(format, options) {
  const argv = ['--seed', String(options.seed), '--format', format];
  if (options.classes) {
    const file = join(args.work, `classes-${(classLists += 1)}.csv`);
    writeFileSync(file, options.classes.map((c) => `${c.title}, ${c.level}, ${c.count ?? 1}\n`).join(''));
    argv.push('--classes', file);
  } else {
    argv.unshift([options.levels].flat().join(','));
  }
  if (options.date !== undefined) argv.push('--date', options.date);
  if (options.lang !== undefined) argv.push('--lang', options.lang);
  if (options.digits !== undefined) argv.push('--digits', options.digits);
  if (options.count !== undefined) argv.push('--count', String(options.count));
  if (options.paper !== undefined) argv.push('--paper', options.paper);
  if (options.key !== undefined) argv.push('--key', options.key);
  if (options.title !== undefined) argv.push('--title', options.title);
  return argv;
}

const htmlRuns = [
  { levels: 3, seed: 77 },
  { levels: [7, 8, 9], seed: 1037, count: 2, title: 'Class 3B' },
  { levels: [1], seed: -1, paper: 'letter', key: 'only' },
  { levels: [10, 2], seed: 2147483647, count: 3, key: 'none', paper: 'a4', title: `Miss O'Neil's <class> & "friends" — grüße` },
  { levels: [5, 6, 4], seed: 4294967295, count: 2 },
  { levels: [4, 3], seed: -2147483648, count: 2, paper: 'letter', title: '-starts with a dash' },
  { levels: 6, seed: 2147483646, count: 4, key: 'after' },
  { levels: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], seed: 5 },
  { levels: 9, seed: 12, count: 3, key: 'only', title: '' },
  { levels: [8, 10], seed: -2, count: 2, paper: 'letter' },
  { classes: [{ title: '3B', level: 3, count: 2 }, { title: "Mrs. Ito's 5A, after lunch", level: 5, count: 1 },
              { title: '1st', level: 10, count: 3 }], seed: 500, date: '2026-12-24', paper: 'letter' },
  { classes: [{ title: 'Wölfe', level: 7, count: 2 }, { title: 'Füchse', level: 7, count: 2 }], seed: 4294967295,
    key: 'only' },
  { levels: [2, 9], seed: 31, date: '2028-02-29', title: 'Week 9' },
  { levels: [1, 7], seed: 88, lang: 'de', title: 'Klasse 3b' },
  { levels: [3], seed: 6, lang: 'fa', digits: 'native', paper: 'letter' },
  { classes: [{ title: 'الصف ٣', level: 4, count: 2 }], seed: 64, lang: 'ar', digits: 'latin', key: 'only' },
  { levels: 10, seed: 2, lang: 'pt-BR', date: '2026-12-24' },
  { levels: [5, 8], seed: 40, lang: 'ja' },
  { levels: 6, seed: 7, lang: 'hi', digits: 'native' },
];
let htmlPages = 0;
for (const options of htmlRuns) {
  const expected = tool(toolArguments('html', options));
  const made = tovak.html(options);
  check(made.text === expected, `html(${JSON.stringify(options)}) is not the tool's document`);
  check(made.seed === options.seed >>> 0, `html(${JSON.stringify(options)}) says seed ${made.seed}`);
  htmlPages += (expected.match(/class="page/g) ?? []).length;
}

const jsonRuns = [
  { levels: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], seed: 1, count: 3 },
  { levels: 3, seed: -2147483648, count: 5 },
  { levels: [9, 8], seed: 4294967290, count: 6 },
  { levels: 10, seed: 2147483647, count: 4, key: 'after' },
  { levels: [2, 5], seed: 99, count: 3 },
  { classes: [{ title: '3B', level: 3, count: 2 }, { title: '4A', level: 4, count: 3 }], seed: 12 },
];
let jsonLines = 0;
for (const options of jsonRuns) {
  const expected = tool(toolArguments('json', options));
  const made = tovak.json(options);
  check(made.text === expected, `json(${JSON.stringify(options)}) is not the tool's lines`);
  jsonLines += expected.split('\n').length - 1;
}

// A page's reprint line, as a function: called for every sheet in the
// order of the set with its level and unsigned seed. Given the tool's own
// command and note, the document is the tool's.
const calls = [];
const options = { levels: [3, 7], seed: 4294967294, count: 2, title: "Ms O'Neil" };
const withHost = tovak.html({
  ...options,
  reprint: (level, seed) => {
    calls.push([level, seed]);
    return `tovak ${level} --seed ${seed} --title 'Ms O'\\''Neil' -o level${level}-seed${seed}.html`;
  },
  note: 'tovak can also write the PDF itself: --format pdf, or -o sheets.pdf.',
});
check(withHost.text === tool(toolArguments('html', options)), 'a host reprint function giving the tool\'s lines');
check(JSON.stringify(calls) === JSON.stringify([[3, 4294967294], [3, 4294967295], [7, 1], [7, 2]]),
      `the reprint function's calls: ${JSON.stringify(calls)}`);

// With classes, the function also gets each sheet's class title.
const titles = [];
tovak.html({ classes: [{ title: '3B', level: 3 }, { level: 4, count: 2 }], seed: 9,
             reprint: (level, seed, title) => (titles.push([level, seed, title]), 'x') });
check(JSON.stringify(titles) === JSON.stringify([[3, 9, '3B'], [4, 10, ''], [4, 11, '']]),
      `the reprint function's calls with classes: ${JSON.stringify(titles)}`);
const titled = tovak.html({ classes: [{ title: 'Mrs. Ito & 5A', level: 5 }], seed: 3, reprint: '/?t={title}&s={seed}' });
check(titled.text.includes('/?t=Mrs.%20Ito%20%26%205A&amp;s=3<'), 'a class title in a reprint address');

// As a string: {level} and {seed} filled in for each sheet, escaped for HTML.
const address = tovak.html({ levels: [8], seed: 41, count: 2, reprint: 'https://school.example/?level={level}&seed={seed}' });
for (const seed of [41, 42]) {
  check(address.text.includes(`https://school.example/?level=8&amp;seed=${seed}<`), `the address of seed ${seed} is on its sheet`);
}
check(!address.text.includes('tovak 8 --seed'), 'with its own reprint line, the page shows no command');
check(!address.text.includes('--format pdf'), 'with its own reprint line, the page shows not the tool\'s note');

// A seed left out: drawn, returned, and the same document again from it.
const drawn = tovak.html({ levels: [10], count: 2 });
check(drawn.seed >= 1 && drawn.seed <= 4294967295, `drawn seed ${drawn.seed}`);
check(tovak.html({ levels: [10], count: 2, seed: drawn.seed }).text === drawn.text, 'the drawn seed makes the document again');

// [function, options, error class, words of the message]
const refused = [
  ['html', undefined, TypeError, 'takes an options object'],
  ['html', 3, TypeError, 'takes an options object, not 3'],
  ['html', {}, TypeError, 'needs levels'],
  ['html', { levels: [] }, RangeError, 'levels must list 1 to 10 levels, not 0'],
  ['html', { levels: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1] }, RangeError, 'not 11'],
  ['html', { levels: [3, 11] }, RangeError, 'levels[1] must be a whole number 1 to 10, not 11'],
  ['html', { levels: ['3'] }, TypeError, 'levels[0] must be a number'],
  ['html', { levels: '3' }, TypeError, 'levels must be a level or a list of levels, not "3"'],
  ['html', { levels: 3, count: 0 }, RangeError, 'count must be a whole number 1 to 10000, not 0'],
  ['html', { levels: 3, count: 10001 }, RangeError, 'not 10001'],
  ['html', { levels: 3, count: 1.5 }, RangeError, 'not 1.5'],
  ['html', { levels: 3, count: '2' }, TypeError, 'count must be a number'],
  ['html', { levels: 3, seed: 2 ** 32 }, RangeError, 'seed must be a whole number'],
  ['html', { levels: 3, paper: 'a5' }, RangeError, "paper must be 'a4' or 'letter', not \"a5\""],
  ['html', { levels: 3, paper: 'A4' }, RangeError, 'not "A4"'],
  ['html', { levels: 3, paper: 4 }, TypeError, 'paper must be a string'],
  ['html', { levels: 3, key: 'before' }, RangeError, "key must be 'after' or 'none' or 'only'"],
  ['html', { levels: 3, title: 'two\nlines' }, RangeError, 'title must be one line'],
  ['html', { levels: 3, title: 'nul\0' }, RangeError, 'must not hold a NUL'],
  ['html', { levels: 3, title: 5 }, TypeError, 'title must be a string, not 5'],
  ['html', { levels: 3, reprint: 5 }, TypeError, 'reprint must be a string or a function'],
  ['html', { levels: 3, reprint: 'a\rb' }, RangeError, 'reprint must be one line'],
  ['html', { levels: 3, reprint: () => 'two\nlines' }, RangeError, 'the reprint line must be one line'],
  ['html', { levels: 3, reprint: () => null }, TypeError, 'the reprint line must be a string, not null'],
  ['html', { levels: 3, papr: 'a4' }, TypeError, 'html() has no option "papr"'],
  ['html', { levels: [3, 4, 5], count: 5000 }, RangeError, 'a set makes at most 10000 sheets, not 15000'],
  ['html', { classes: [{ level: 3, count: 6000 }, { level: 4, count: 5000 }] }, RangeError, 'not 11000'],
  ['html', { classes: [{ level: 3 }], levels: 3 }, TypeError, 'levels, count and title go without them'],
  ['html', { classes: [{ level: 3 }], title: 'x' }, TypeError, 'levels, count and title go without them'],
  ['html', { classes: [] }, RangeError, 'classes must list at least one class'],
  ['html', { classes: 3 }, TypeError, 'classes must be a list'],
  ['html', { classes: [{ level: 11 }] }, RangeError, 'classes[0].level must be a whole number 1 to 10, not 11'],
  ['html', { classes: [{ level: 3, count: 0 }] }, RangeError, 'classes[0].count must be a whole number 1 to 10000'],
  ['html', { classes: [{ level: 3, title: 'a\nb' }] }, RangeError, 'classes[0].title must be one line'],
  ['html', { classes: [{ level: 3, name: '3B' }] }, TypeError, 'classes[0] has no member "name"'],
  ['html', { classes: ['3B'] }, TypeError, 'classes[0] must be an object'],
  ['html', { levels: 3, date: '2026-02-30' }, RangeError, "date must be a day written YYYY-MM-DD, not '2026-02-30'"],
  ['html', { levels: 3, date: '24.12.2026' }, RangeError, 'date must be a day written YYYY-MM-DD'],
  ['html', { levels: 3, date: 20261224 }, TypeError, 'date must be a string'],
  ['html', { levels: 3, title: 'W'.repeat(300) }, RangeError, 'is too long to print: it must fit two lines'],
  ['html', { levels: 3, reprint: 'x'.repeat(2000) }, RangeError, 'is too long to print at the foot of a sheet'],
  ['json', { levels: 3, date: '2026-12-24' }, TypeError, 'date applies only to html()'],
  ['json', { levels: 3, lang: 'de' }, TypeError, 'lang applies only to html()'],
  ['html', { levels: 3, lang: 'xx' }, RangeError, "unknown language 'xx'; the languages are"],
  ['html', { levels: 3, lang: 7 }, TypeError, 'lang must be a string'],
  ['html', { levels: 3, digits: 'arabic' }, RangeError, "digits must be 'latin' or 'native'"],
  ['json', { levels: 3, paper: 'a4' }, TypeError, 'paper applies only to html()'],
  ['json', { levels: 3, title: 'x' }, TypeError, 'title applies only to html()'],
  ['json', { levels: 3, key: 'none' }, TypeError, 'key applies only to html()'],
  ['json', { levels: 3, reprint: 'x' }, TypeError, 'reprint applies only to html()'],
];
for (const [name, options, kind, words] of refused) {
  const error = thrown(() => tovak[name](options));
  check(error instanceof kind && error.message.includes(words),
        `${name}(${String(JSON.stringify(options))}): ${error ? `${error.name}: ${error.message}` : 'no error'}, ` +
        `not a ${kind.name} saying "${words}"`);
}
// A failing reprint function's own error reaches the caller, and the module
// goes on as before.
const mine = new Error('the page failed');
check(thrown(() => tovak.html({ levels: [3], seed: 1, reprint: () => { throw mine; } })) === mine,
      'the reprint function\'s error is thrown as it is');
check(tovak.html({ levels: 3, seed: 77 }).text === tool(toolArguments('html', { levels: 3, seed: 77 })),
      'a document after a failed one');

finish(`${htmlRuns.length + 1} HTML documents (${htmlPages} pages) and ${jsonLines} JSON lines equal to the tool's`);
