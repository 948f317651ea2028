// What the site's browser tests share: finding the browsers and libraries
// (or saying which is missing), counting checks, the expected sheets from
// the package under node, and reading printed PDFs with poppler-utils.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export const SKIP = 77;

export function parseArgs(argv) {
  const args = {};
  for (let i = 2; i < argv.length; i += 2) args[argv[i].replace(/^--/, '')] = argv[i + 1];
  return args;
}

export function which(program) {
  try {
    return execFileSync('sh', ['-c', `command -v ${program}`], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

// Loads the named npm packages from DEPS/node_modules; exits 77 (skipped), or
// 1 when CI is set, naming everything missing.
export function requireAll({ deps, programs = [], packages = [], files = [] }) {
  const missing = [];
  for (const [program, debian] of programs) if (!which(program)) missing.push(`${program} (Debian package ${debian})`);
  for (const [file, what] of files) {
    try {
      execFileSync('test', ['-e', file]);
    } catch {
      missing.push(`${file} (${what})`);
    }
  }
  const loaded = {};
  const require = createRequire(join(resolve(deps ?? '.'), 'package.json'));
  for (const name of packages) {
    try {
      loaded[name] = require(name);
    } catch {
      missing.push(`${name} in ${deps}/node_modules (.ci/browser-deps installs it)`);
    }
  }
  if (missing.length) {
    console.log(`${process.env.CI ? 'FAILED' : 'SKIPPED'}: needs ${missing.join(', ')}`);
    process.exit(process.env.CI ? 1 : SKIP);
  }
  loaded.resolve = (name) => require.resolve(name);
  return loaded;
}

export class Checks {
  constructor() {
    this.passed = 0;
    this.failed = 0;
  }

  check(condition, message) {
    if (condition) {
      this.passed += 1;
    } else {
      this.failed += 1;
      console.log(`FAIL: ${message}`);
    }
    return condition;
  }

  equal(actual, expected, message) {
    const same = JSON.stringify(actual) === JSON.stringify(expected);
    return this.check(same, `${message}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }

  finish() {
    console.log(`${this.passed} passed, ${this.failed} failed`);
    process.exit(this.failed ? 1 : 0);
  }
}

// A list of addresses short enough for a message.
export function brief(urls) {
  return `${urls.length} requests: ${urls.slice(0, 4).map((u) => (u.length > 80 ? `${u.slice(0, 77)}...` : u)).join(' ')}`;
}

export async function loadPackage(packageDir) {
  return import(pathToFileURL(join(resolve(packageDir), 'node.js')).href);
}

export function questionTexts(sheet) {
  const texts = [];
  for (const c of sheet.chains) texts.push(...c.terms.map((t) => t.text));
  for (const q of sheet.products) texts.push(q.multiplicand.text, q.multiplier.text);
  for (const q of sheet.quotients) texts.push(q.dividend.text, q.divisor.text);
  return texts;
}

export function answersOf(sheet) {
  return [
    ...sheet.chains.map((c) => c.answer.text),
    ...sheet.products.map((q) => q.product.text),
    ...sheet.quotients.map((q) => q.quotient.text),
  ];
}

const run = (program, argv) => execFileSync(program, argv, { encoding: 'utf8', maxBuffer: 1 << 28 });

export function pdfPageCount(pdf) {
  return Number(run('pdfinfo', [pdf]).match(/^Pages:\s+(\d+)/m)[1]);
}

// The words of one page, the printed minus sign read as "-".
export function pdfPageWords(pdf, page) {
  return run('pdftotext', ['-f', `${page}`, '-l', `${page}`, '-enc', 'UTF-8', pdf, '-'])
    .replace(/\u2212/g, '-')
    .split(/\s+/)
    .filter(Boolean);
}

// The expected words not found on the page, each word found once per time
// it is expected.
export function missingWords(words, expected) {
  const counts = new Map();
  for (const w of words) counts.set(w, (counts.get(w) ?? 0) + 1);
  const absent = [];
  for (const e of expected) {
    const n = counts.get(e) ?? 0;
    if (n === 0) absent.push(e);
    else counts.set(e, n - 1);
  }
  return absent;
}

export function pdfPagePng(pdf, page, outPrefix, dpi = 60) {
  run('pdftoppm', ['-f', `${page}`, '-l', `${page}`, '-r', `${dpi}`, '-png', '-singlefile', pdf, outPrefix]);
  return `${outPrefix}.png`;
}
