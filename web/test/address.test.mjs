import assert from 'node:assert/strict';
import { test } from 'node:test';
import { classSeeds, DEFAULT_CHOICES, MAX_SEED, readAddress, writeAddress } from '../src/address.js';

const LANGUAGES = ['en', 'de', 'ar'];

test('an address opens the sheets it names', () => {
  const cases = [
    ['?level=3&seed=77', { classes: [{ level: 3, count: 1, title: '' }], seed: 77 }],
    ['?level=7,8,9&count=2&title=Week%203', {
      classes: [7, 8, 9].map((level) => ({ level, count: 2, title: 'Week 3' })), seed: null }],
    ['?class=3:30:Class%203B&class=7:25:Room%3A%207&seed=1037&paper=letter&key=only', {
      classes: [{ level: 3, count: 30, title: 'Class 3B' }, { level: 7, count: 25, title: 'Room: 7' }],
      seed: 1037, paper: 'letter', key: 'only' }],
    ['?view=practice&level=10&seed=4294967295&mode=flash&pace=0.3', {
      view: 'practice', classes: [{ level: 10, count: 1, title: '' }], seed: MAX_SEED, mode: 'flash', pace: 0.3 }],
    ['?lang=de', { lang: 'de' }],
    ['?lang=ar&digits=latin', { lang: 'ar', digits: 'latin' }],
    ['?date=2028-02-29', { date: '2028-02-29' }],
    ['', {}],
  ];
  for (const [search, expected] of cases) {
    const { choices, problems } = readAddress(search, LANGUAGES);
    assert.deepEqual(problems, [], search);
    assert.deepEqual(choices, { ...DEFAULT_CHOICES, ...expected }, search);
  }
});

test('a bad value falls back to its default and is reported', () => {
  const cases = [
    ['?level=11&seed=77', { seed: 77 }, /level "11"/],
    ['?level=3&seed=0', { classes: [{ level: 3, count: 1, title: '' }] }, /seed "0"/],
    ['?level=3&seed=4294967296', { classes: [{ level: 3, count: 1, title: '' }] }, /seed/],
    ['?level=3&seed=-5', { classes: [{ level: 3, count: 1, title: '' }] }, /seed/],
    ['?level=3,x,5', { classes: [3, 5].map((level) => ({ level, count: 1, title: '' })) }, /level "x"/],
    ['?level=2.5', {}, /level "2.5"/],
    ['?count=0', {}, /count "0"/],
    ['?paper=a5', {}, /paper "a5"/],
    ['?key=later', {}, /key "later"/],
    ['?digits=roman', {}, /digits "roman"/],
    ['?lang=xx', {}, /language "xx"/],
    ['?mode=flash&pace=5', { mode: 'flash' }, /pace "5"/],
    ['?class=12:3:x', {}, /level "12"/],
    ['?view=admin', {}, /view "admin"/],
    ['?date=2026-02-30', {}, /date "2026-02-30"/],
    ['?date=24.12.2026', {}, /date "24.12.2026"/],
  ];
  for (const [search, expected, problem] of cases) {
    const { choices, problems } = readAddress(search, LANGUAGES);
    assert.deepEqual(choices, { ...DEFAULT_CHOICES, ...expected }, search);
    assert.equal(problems.length, 1, `${search}: ${problems}`);
    assert.match(problems[0], problem);
  }
});

// Any choices written as an address read back as the same choices.
test('written addresses read back as the choices', () => {
  let state = 7;
  const random = (n) => (state = (Math.imul(state, 1103515245) + 12345) >>> 0) % n;
  const titles = ['', 'Class 3B', 'a&b=c', 'Room: 7, Tue', '%20 ü 漢字 ?#', 'x:y:z', '1+1 = 2'];
  for (let i = 0; i < 500; i++) {
    const shared = random(2) === 0;
    const count = 1 + random(40);
    const title = titles[random(titles.length)];
    const classes = Array.from({ length: 1 + random(4) }, () => ({
      level: 1 + random(10),
      count: shared ? count : 1 + random(40),
      title: shared ? title : titles[random(titles.length)],
    }));
    const mode = ['sheet', 'flash'][random(2)];
    const choices = {
      view: ['teacher', 'practice', 'history'][random(3)],
      classes,
      seed: random(3) === 0 ? null : 1 + random(MAX_SEED),
      paper: ['a4', 'letter'][random(2)],
      key: ['after', 'only', 'none'][random(3)],
      lang: LANGUAGES[random(3)],
      digits: ['', 'latin', 'native'][random(3)],
      date: ['', '2026-12-24', '2000-02-29'][random(3)],
      mode,
      pace: mode === 'flash' ? (3 + random(28)) / 10 : DEFAULT_CHOICES.pace,
    };
    const address = writeAddress(choices);
    assert.doesNotMatch(address, /[ #]/, address);
    const { choices: back, problems } = readAddress(address, LANGUAGES);
    assert.deepEqual(problems, [], address);
    assert.deepEqual(back, choices, address);
  }
});

test('the short form is written where it says everything', () => {
  assert.equal(writeAddress({ ...DEFAULT_CHOICES, seed: 77 }), '?level=3&seed=77');
  assert.equal(
    writeAddress({ ...DEFAULT_CHOICES, classes: [7, 8].map((level) => ({ level, count: 2, title: 'A, B' })) }),
    '?level=7,8&count=2&title=A,+B',
  );
  assert.equal(
    writeAddress({ ...DEFAULT_CHOICES, classes: [{ level: 3, count: 30, title: '3B' }, { level: 7, count: 25, title: '' }] }),
    '?class=3:30:3B&class=7:25:',
  );
});

test('classes follow one another on consecutive seeds, past the last seed to 1', () => {
  const classes = [{ count: 30 }, { count: 25 }, { count: 1 }];
  assert.deepEqual(classSeeds(classes, 1037), [1037, 1067, 1092]);
  assert.deepEqual(classSeeds(classes, MAX_SEED - 29), [MAX_SEED - 29, 1, 26]);
  assert.deepEqual(classSeeds(classes, MAX_SEED), [MAX_SEED, 30, 55]);
});
