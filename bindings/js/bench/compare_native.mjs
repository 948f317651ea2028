// Time per sheet at every level, the package under node beside the native
// library, in one run: per level, the native program and then the package
// make the same sheets (seeds FIRST to LAST), each the best of ROUNDS runs.
//
//   node compare_native.mjs --package DIR --native BIN [--first 1] [--last 50] [--rounds 3]
//
// BIN is tovak_native_sheet_times from the native build
// (build/bindings/js/tovak_native_sheet_times).
import { execFileSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const args = { first: '1', last: '50', rounds: '3' };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!args.package || !args.native) {
  console.error('usage: node compare_native.mjs --package DIR --native BIN [--first N] [--last N] [--rounds N]');
  process.exit(2);
}
const first = Number(args.first);
const last = Number(args.last);
const rounds = Number(args.rounds);
const tovak = await import(pathToFileURL(join(resolve(args.package), 'node.js')).href);

function packageMicroseconds(level) {
  let best = Infinity;
  for (let round = 0; round < rounds; ++round) {
    const start = performance.now();
    for (let seed = first; seed <= last; ++seed) tovak.record(level, seed);
    best = Math.min(best, performance.now() - start);
  }
  return (best * 1000) / (last - first + 1);
}

// One sheet of each level first, so that neither side pays a first call's costs.
for (let level = 1; level <= 10; ++level) tovak.record(level, first);
const rows = [];
for (let level = 1; level <= 10; ++level) {
  const native = Number(execFileSync(args.native, [level, first, last, rounds].map(String), { encoding: 'utf8' }));
  const wasm = packageMicroseconds(level);
  rows.push({ level, native, wasm, ratio: wasm / native });
}
const ms = (us) => (us / 1000).toFixed(us < 10000 ? 3 : 1);
console.log(`node ${process.version}, seeds ${first}-${last}, best of ${rounds}`);
console.log('| Level | native ms/sheet | node ms/sheet | node / native |');
console.log('|---|---|---|---|');
for (const row of rows) console.log(`| ${row.level} | ${ms(row.native)} | ${ms(row.wasm)} | ${row.ratio.toFixed(2)} |`);
