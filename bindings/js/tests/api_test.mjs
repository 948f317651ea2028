// The package's contract beyond the bytes: bad arguments throw the right
// error with a clear message and never make a sheet; a seed left out is
// drawn, never 0, and returned in the form that makes the same sheet again.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

import { LEVELS, args, check, finish, importPackage, thrown } from './harness.mjs';

const tovak = await importPackage();
const sheetFunctions = { generate: tovak.generate, encode: tovak.encode, record: tovak.record };

// [level, seed, error class, words the message must hold]
const badArguments = [
  [0, 1, RangeError, 'level must be a whole number 1 to 10, not 0'],
  [11, 1, RangeError, 'not 11'],
  [2.5, 1, RangeError, 'not 2.5'],
  [-3, 1, RangeError, 'not -3'],
  [NaN, 1, RangeError, 'not NaN'],
  [Infinity, 1, RangeError, 'not Infinity'],
  ['3', 1, TypeError, 'level must be a number 1 to 10, not "3"'],
  [undefined, 1, TypeError, 'not undefined'],
  [null, 1, TypeError, 'not null'],
  [3n, 1, TypeError, 'not 3n'],
  [[3], 1, TypeError, 'not an array'],
  [3, 2 ** 32, RangeError, 'seed must be a whole number -2147483648 to 4294967295 (32 bits), not 4294967296'],
  [3, -(2 ** 31) - 1, RangeError, 'not -2147483649'],
  [3, 1.5, RangeError, 'not 1.5'],
  [3, NaN, RangeError, 'not NaN'],
  [3, -Infinity, RangeError, 'not -Infinity'],
  [3, '77', TypeError, 'seed must be a number, not "77"'],
  [3, 77n, TypeError, 'not 77n'],
  [3, {}, TypeError, 'not an object'],
];
for (const [name, call] of Object.entries(sheetFunctions)) {
  for (const [level, seed, kind, words] of badArguments) {
    const error = thrown(() => call(level, seed));
    check(error instanceof kind && error.message.includes(words),
          `${name}(${String(level)}, ${String(seed)}): ${error ? `${error.name}: ${error.message}` : 'no error'}, ` +
          `not a ${kind.name} saying "${words}"`);
  }
  // A refused call leaves the module as it was.
  check(tovak.encode(10, 5).text.startsWith('10#1@5@8@14#'), `${name}: a good call after the bad ones`);
}

// Left out, undefined, null and 0: a drawn seed, returned, that makes the
// same sheet when passed back; in the unsigned form, never 0.
const drawn = new Set();
for (const level of LEVELS) {
  for (const seed of [undefined, null, 0]) {
    const sheet = tovak.generate(level, seed);
    const text = tovak.encode(level, seed);
    const record = tovak.record(level, seed);
    for (const used of [sheet.seed, text.seed, record.seed]) {
      check(Number.isInteger(used) && used >= 1 && used <= 4294967295, `level ${level}: drawn seed ${used}`);
      drawn.add(used);
    }
    check(isDeepStrictEqual(tovak.generate(level, sheet.seed), sheet), `level ${level}: generate() again from ${sheet.seed}`);
    check(tovak.encode(level, text.seed).text === text.text, `level ${level}: encode() again from ${text.seed}`);
    check(Buffer.compare(tovak.record(level, record.seed).bytes, record.bytes) === 0,
          `level ${level}: record() again from ${record.seed}`);
    check(sheet.level === level && text.text.startsWith(`${level}#`) && record.bytes[0] === level,
          `level ${level}: drawn sheets are of the level asked`);
  }
  check(tovak.generate(level).seed !== undefined, `level ${level}: generate() with one argument`);
}
// 90 draws of 32 bits: a repeat would mean the seeds are not random.
check(drawn.size === 90, `90 drawn seeds, ${drawn.size} different`);

// The draw itself: a generator that gives 0 first is asked again.
const { bind } = await import(pathToFileURL(join(args.package, 'api.js')).href);
const module = await WebAssembly.compile(readFileSync(join(args.package, 'tovak.wasm')));
const answers = [0, 0, 4242];
const fixed = await bind(module, { getRandomValues: (words) => ((words[0] = answers.shift()), words) });
check(fixed.encode(7).seed === 4242 && answers.length === 0, 'a drawn 0 is drawn again');
const noCrypto = await bind(module, undefined);
check(/pass a seed/.test(thrown(() => noCrypto.encode(7))?.message), 'without crypto.getRandomValues, a clear error');
check(noCrypto.encode(7, 9).seed === 9, 'without crypto.getRandomValues, a given seed still works');

// The record is a fresh copy, not a view of the module's memory.
const first = tovak.record(3, 77);
const copy = Uint8Array.from(first.bytes);
tovak.record(5, 1);
check(first.bytes.length === 2048 && Buffer.compare(first.bytes, copy) === 0, 'a record outlives the next call');
check(first.bytes.buffer.byteLength === 2048, 'a record owns its 2048 bytes');

check(tovak.version === JSON.parse(readFileSync(join(args.package, 'package.json'), 'utf8')).version,
      `version ${tovak.version} is the package's`);
// The languages list what html() prints in: English first, each code taken,
// an unknown one refused by the same list.
const codes = tovak.languages.map((language) => language.code);
check(codes[0] === 'en' && codes.length > 1 && new Set(codes).size === codes.length,
      `languages: English first, no code twice (${codes.join(', ')})`);
check(Object.isFrozen(tovak.languages), 'the languages cannot be changed by a host');
for (const language of tovak.languages) {
  const page = tovak.html({ levels: 10, seed: 1, key: 'none', lang: language.code }).text;
  const direction = /<html[^>]* dir="rtl"/.test(page);
  check(direction === language.rightToLeft, `${language.code} (${language.name}) prints, ` +
        `right to left: ${language.rightToLeft}`);
}
const unknown = thrown(() => tovak.html({ levels: 10, seed: 1, lang: 'xx' }));
check(unknown instanceof RangeError && codes.every((code) => unknown.message.includes(code)),
      `an unknown language names every code: ${unknown?.message}`);
finish('package API');
