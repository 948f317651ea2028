// The package under node makes the native build's sheets, byte for byte:
// every level, seeds 1 to 200 and the 32-bit edge seeds, both the library's
// text and the 2048-byte record; each edge seed also in its unsigned form,
// which the package reads as the same 32 bits. The seeds are shared out
// among worker threads, each with its own instance of the module and its
// own native process. And generate() gives the object of the tool's JSON
// line, member for member, for a spread of those sheets.
import { availableParallelism } from 'node:os';
import { isDeepStrictEqual } from 'node:util';
import { isMainThread, parentPort, Worker, workerData } from 'node:worker_threads';

import { args, check, EDGE_SEEDS, finish, hexOf, importPackage, LEVELS, nativeSheets, need, run } from './harness.mjs';

function compareSeeds(tovak, seeds) {
  const native = nativeSheets(seeds);
  const failures = [];
  for (const seed of seeds) {
    for (const level of LEVELS) {
      const expected = native.get(`${level} ${seed}`);
      for (const asked of seed < 0 ? [seed, seed >>> 0] : [seed]) {
        const text = tovak.encode(level, asked);
        const record = tovak.record(level, asked);
        if (text.text !== expected.text) failures.push(`level ${level} seed ${asked}: text ${text.text} != ${expected.text}`);
        if (hexOf(record.bytes) !== expected.hex) failures.push(`level ${level} seed ${asked}: record differs`);
        if (text.seed !== seed >>> 0 || record.seed !== seed >>> 0) {
          failures.push(`level ${level} seed ${asked}: returned seeds ${text.seed}, ${record.seed}`);
        }
      }
    }
  }
  return failures;
}

if (!isMainThread) {
  parentPort.postMessage(compareSeeds(await importPackage(), workerData.seeds));
} else {
  const tovak = await importPackage();
  need(args['native-sheets'], 'the native build (tovak_native_sheets)');
  const seeds = [...Array.from({ length: 200 }, (_, i) => i + 1), ...EDGE_SEEDS];
  const workers = Math.max(1, Math.min(6, availableParallelism() - 1));
  // Dealt round-robin, so that every worker gets its share of slow seeds.
  const shares = Array.from({ length: workers }, (_, w) => seeds.filter((_, i) => i % workers === w));
  const results = await Promise.all(
    shares.map(
      (share) =>
        new Promise((resolve, reject) => {
          const worker = new Worker(new URL(import.meta.url), { argv: process.argv.slice(2), workerData: { seeds: share } });
          worker.once('message', resolve);
          worker.once('error', reject);
        }),
    ),
  );
  const failures = results.flat();
  check(failures.length === 0, `${failures.length} differences, the first: ${failures.slice(0, 20).join('; ')}`);
  const sheets = seeds.length * LEVELS.length;

  need(args.tovak, 'the native tool');
  const jsonSeeds = [1, 2, 77, 150, 200, ...EDGE_SEEDS];
  for (const level of LEVELS) {
    for (const seed of jsonSeeds) {
      const line = run(args.tovak, [String(level), '--seed', String(seed), '--format', 'json']);
      check(isDeepStrictEqual(tovak.generate(level, seed), JSON.parse(line)),
            `level ${level} seed ${seed}: generate() is not the object of the tool's JSON line`);
    }
  }
  finish(`node ${process.version}, ${workers} workers: ${sheets} sheets (levels 1-10, seeds 1-200 and ` +
         `${EDGE_SEEDS.length} edge seeds, these also unsigned) compared in text and record; ` +
         `${LEVELS.length * jsonSeeds.length} generate() objects with the tool's JSON`);
}
