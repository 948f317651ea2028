// The package in real browsers: headless Chromium (driven by playwright-core)
// and Firefox ESR (driven by puppeteer-core over WebDriver BiDi), both
// Debian's. A page on a local server imports the package as a site would,
// from its folder as served, and makes sheets in the page with the entry
// that fetches its .wasm, in a module Web Worker, and with the one-file
// entry; every text and record must be the native build's. The server's log
// shows what each page fetched: the package's own files and nothing else,
// and no .wasm at all for the one-file entry.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize, resolve } from 'node:path';
import { isDeepStrictEqual } from 'node:util';

import { args, check, EDGE_SEEDS, finish, LEVELS, nativeSheets, need, run, skip } from './harness.mjs';

need(join(args.package ?? '', 'tovak.wasm'), 'the built package (build the wasm preset)');
const require = createRequire(join(resolve(args.deps), 'package.json'));
function load(name) {
  try {
    return require(name);
  } catch {
    return null;
  }
}
function which(program) {
  try {
    return execFileSync('sh', ['-c', `command -v ${program}`], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

const playwright = load('playwright-core');
const puppeteer = load('puppeteer-core');
const chromium = which('chromium');
const firefox = which('firefox-esr');
const missing = [];
if (!playwright) missing.push(`playwright-core in ${args.deps}/node_modules`);
if (!puppeteer) missing.push(`puppeteer-core in ${args.deps}/node_modules`);
if (!chromium) missing.push('chromium (Debian package chromium)');
if (!firefox) missing.push('firefox-esr (Debian package firefox-esr)');
if (missing.length) skip(`the browser test needs ${missing.join(', ')}; run .ci/browser-deps`);

// In the page: every level of seeds 1 to 7 and the edge seeds; in the
// worker and with the one-file entry, every level of two seeds.
const pageSeeds = [1, 2, 3, 4, 5, 6, 7, ...EDGE_SEEDS];
const otherSeeds = [77, -1];
const native = nativeSheets([...new Set([...pageSeeds, ...otherSeeds])]);
const toolJson = new Map(
  LEVELS.map((level) => [level, JSON.parse(run(args.tovak, [String(level), '--seed', '77', '--format', 'json']))]),
);

const TYPES = { '.js': 'text/javascript', '.wasm': 'application/wasm', '.html': 'text/html', '.json': 'application/json' };
// The worker takes messages before the package has loaded, as the README
// says a worker should: Chromium closes the page when a message reaches a
// module worker that is still in its top-level await.
const WORKER = `const loading = import('/tovak/index.js');
self.onmessage = async ({ data }) => {
  const tovak = await loading;
  self.postMessage(data.map(([level, seed]) => {
    const { text } = tovak.encode(level, seed);
    const { bytes } = tovak.record(level, seed);
    return { level, seed, text, hex: Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('') };
  }));
};
`;
const requests = [];
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  requests.push(path);
  let body = null;
  if (path === '/' || path === '/page.html') body = '<!DOCTYPE html><html><head><meta charset="utf-8"><title>tovak</title></head><body></body></html>';
  else if (path === '/worker.js') body = WORKER;
  else if (path.startsWith('/tovak/') || path.startsWith('/octet/')) {
    try {
      body = readFileSync(join(args.package, normalize(path.slice('/tovak/'.length)).replace(/^(\.\.[/\\])+/, '')));
    } catch {
      body = null;
    }
  }
  if (body === null) {
    response.writeHead(404).end();
    return;
  }
  // /octet/ serves the package as a server that knows no .wasm would.
  const type = path.startsWith('/octet/') && path.endsWith('.wasm') ? 'application/octet-stream' : TYPES[extname(path)];
  response.writeHead(200, { 'content-type': type ?? 'text/html' }).end(body);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// Runs in the browser: the sheets of `cases` through one entry, in the page
// or in a module worker.
async function makeSheets({ entry, cases, inWorker }) {
  const hex = (bytes) => Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  if (inWorker) {
    const worker = new Worker('/worker.js', { type: 'module' });
    const sheets = await new Promise((resolve, reject) => {
      worker.onmessage = ({ data }) => resolve(data);
      worker.onerror = (event) => reject(new Error(`worker: ${event.message}`));
      worker.postMessage(cases);
    });
    worker.terminate();
    return { sheets };
  }
  const tovak = await import(`/${entry}`);
  const sheets = cases.map(([level, seed]) => ({
    level,
    seed,
    text: tovak.encode(level, seed).text,
    hex: hex(tovak.record(level, seed).bytes),
  }));
  const objects = [];
  for (let level = 1; level <= 10; ++level) objects.push(tovak.generate(level, 77));
  const drawn = tovak.encode(3);
  return { sheets, objects, drawn: { seed: drawn.seed, again: tovak.encode(3, drawn.seed).text === drawn.text } };
}

const casesOf = (seeds) => seeds.flatMap((seed) => LEVELS.map((level) => [level, seed]));
const runs = [
  { name: 'page', entry: 'tovak/index.js', cases: casesOf(pageSeeds), inWorker: false, wasmFetches: 1 },
  { name: 'worker', entry: 'tovak/index.js', cases: casesOf(otherSeeds), inWorker: true, wasmFetches: 1 },
  { name: 'one-file', entry: 'tovak/inline.js', cases: casesOf(otherSeeds), inWorker: false, wasmFetches: 0 },
  // Compiled from its bytes, fetched again, when streaming refuses the type.
  { name: 'octet-stream', entry: 'octet/index.js', cases: casesOf(otherSeeds), inWorker: false, wasmFetches: 2 },
];

function checkRun(browser, run, result, fetched) {
  let same = 0;
  for (const sheet of result.sheets) {
    const expected = native.get(`${sheet.level} ${sheet.seed}`);
    const ok = sheet.text === expected.text && sheet.hex === expected.hex;
    check(ok, `${browser} ${run.name}: level ${sheet.level} seed ${sheet.seed} differs from the native build`);
    if (ok) same += 1;
  }
  check(result.sheets.length === run.cases.length, `${browser} ${run.name}: ${result.sheets.length} sheets made`);
  if (result.objects) {
    result.objects.forEach((object, i) =>
      check(isDeepStrictEqual(object, toolJson.get(i + 1)), `${browser} ${run.name}: generate(${i + 1}, 77) is not the tool's`),
    );
    check(result.drawn.seed >= 1 && result.drawn.seed <= 4294967295 && result.drawn.again,
          `${browser} ${run.name}: a drawn seed (${result.drawn.seed}) makes its sheet again`);
  }
  const strays = fetched.filter(
    (path) => !(['/page.html', '/worker.js', '/favicon.ico'].includes(path) || /^\/(tovak|octet)\/[\w.]+\.(js|wasm)$/.test(path)),
  );
  check(strays.length === 0, `${browser} ${run.name}: fetched ${strays.join(', ')}`);
  const wasmFetches = fetched.filter((path) => path.endsWith('.wasm')).length;
  check(wasmFetches === run.wasmFetches, `${browser} ${run.name}: fetched tovak.wasm ${wasmFetches} times, not ${run.wasmFetches}`);
  return same;
}

// Each run in a fresh page, with the server's log of it; every request the
// browser makes outside the origin is refused and counted.
async function runAll(browser, newPage) {
  console.log(`${browser}: started`);
  const counts = {};
  for (const run of runs) {
    const outside = [];
    const page = await newPage(outside);
    requests.length = 0;
    await page.goto(`${origin}/page.html`);
    const result = await page.evaluate(makeSheets, { entry: run.entry, cases: run.cases, inWorker: run.inWorker });
    counts[run.name] = checkRun(browser, run, result, [...requests]);
    console.log(`${browser} ${run.name}: ${counts[run.name]} sheets as the native build`);
    check(outside.length === 0, `${browser} ${run.name}: requests outside the origin: ${outside.join(', ')}`);
    await page.close();
  }
  return counts;
}

const summary = [];
const chromiumBrowser = await playwright.chromium.launch({
  executablePath: chromium,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
try {
  const context = await chromiumBrowser.newContext();
  const counts = await runAll('chromium', async (outside) => {
    const page = await context.newPage();
    page.on('request', (request) => {
      if (!request.url().startsWith(origin)) outside.push(request.url());
    });
    return page;
  });
  summary.push(`Chromium ${chromiumBrowser.version()}: ${JSON.stringify(counts)}`);
} finally {
  await chromiumBrowser.close();
}

let firefoxBrowser = null;
try {
  firefoxBrowser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true,
                                           userDataDir: join(args.work, 'firefox-profile') });
} catch (error) {
  check(false, `Firefox ESR (${firefox}) could not be started by puppeteer-core: ${error.message}`);
}
if (firefoxBrowser) {
  try {
    const counts = await runAll('firefox', async (outside) => {
      const page = await firefoxBrowser.newPage();
      page.on('request', (request) => {
        if (!request.url().startsWith(origin)) outside.push(request.url());
      });
      return page;
    });
    summary.push(`Firefox ${await firefoxBrowser.version()}: ${JSON.stringify(counts)}`);
  } finally {
    await firefoxBrowser.close();
  }
}
server.close();
finish(`sheets identical to the native build, by browser and entry: ${summary.join('; ')}`);
