// What every test of the JavaScript package shares: its arguments (from
// tests/js_tests.cmake), checks that count failures and print each one, the
// seeds it compares, and the native build's sheets to compare with.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';

export const SKIP = 77;

export const args = {};
for (let i = 2; i < process.argv.length; i += 2) {
  args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
if (args.work) mkdirSync(args.work, { recursive: true });

// The 32-bit seeds at the ends of both halves, as the C library takes them.
export const EDGE_SEEDS = [-1, -2, -2147483648, -2147483647, 2147483646, 2147483647];
export const LEVELS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10];

let failures = 0;
let passes = 0;
export function check(condition, message) {
  if (condition) {
    passes += 1;
  } else {
    failures += 1;
    if (failures <= 30) console.log(`FAIL: ${message}`);
  }
}

// What `call` throws, or null.
export function thrown(call) {
  try {
    call();
  } catch (error) {
    return error;
  }
  return null;
}

export function skip(why) {
  if (process.env.CI) {
    console.log(`FAILED: ${why} (CI is set, where nothing may be missing)`);
    process.exit(1);
  }
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIP);
}

export function finish(summary) {
  console.log(`${summary}: ${passes} checks passed, ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

export function need(path, what) {
  if (!path || !existsSync(path)) skip(`${what} (${path ?? 'not given'})`);
  return path;
}

// The package as a host imports it: its node entry, or another of its files.
export async function importPackage(entry = 'node.js') {
  need(join(args.package ?? '', 'tovak.wasm'), 'the built package (build the wasm preset)');
  return import(pathToFileURL(join(args.package, entry)).href);
}

export function run(program, argv, options = {}) {
  return execFileSync(program, argv, { encoding: 'utf8', maxBuffer: 1 << 30, ...options });
}

// The native build's record (hex) and text for every level of each seed,
// by level and seed as given: native.get(`${level} ${seed}`).
export function nativeSheets(seeds) {
  need(args['native-sheets'], 'the native build (tovak_native_sheets)');
  const sheets = new Map();
  for (const line of run(args['native-sheets'], seeds.map(String)).trimEnd().split('\n')) {
    const [level, seed, hex, text] = line.split(' ');
    sheets.set(`${level} ${seed}`, { hex, text });
  }
  return sheets;
}

export const hexOf = (bytes) => Buffer.from(bytes).toString('hex');
