// The site in Firefox ESR, driven by puppeteer-core over WebDriver BiDi: the
// teacher's preview and print pages from an address, practice marked right
// and wrong, the one-file edition from file://, and no request leaving the
// origin.
//
// node site_firefox_test.mjs --site DIR --package DIR --deps DIR --out DIR
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { answersOf, brief, Checks, loadPackage, parseArgs, requireAll } from './harness.mjs';
import { serveFolder } from './static-server.mjs';

const args = parseArgs(process.argv);
const { 'puppeteer-core': puppeteer } = requireAll({
  deps: args.deps,
  programs: [['firefox-esr', 'firefox-esr']],
  packages: ['puppeteer-core'],
  files: [[join(args.site ?? '', 'index.html'), 'the built site: the tovak_site target'], [join(args.package ?? '', 'node.js'), 'the JavaScript package']],
});
const tovak = await loadPackage(args.package);
mkdirSync(args.out, { recursive: true });
const t = new Checks();
const server = await serveFolder(args.site);
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
  userDataDir: join(args.out, 'profile'),
});

async function newPage(allowed) {
  const page = await browser.newPage();
  const outside = [];
  const seen = [];
  page.on('request', (r) => {
    seen.push(r.url());
    if (!allowed(r.url())) outside.push(r.url());
  });
  outside.seen = seen;
  page.on('pageerror', (e) => t.check(false, `page error: ${e.message}`));
  return { page, outside };
}
const onOrigin = (url) => url.startsWith(`${server.origin}/`) || /^(data|blob|about):/.test(url);
const waitReady = (page, n) => page.waitForFunction((count) =>
  document.getElementById('print')?.disabled === false &&
  document.getElementById('set-status').textContent.startsWith(`Ready to print: ${count} `), { timeout: 60000 }, n);
const printedSeeds = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#print-pages section.sheet')].map((s) => [Number(s.dataset.level), Number(s.dataset.seed)]));

try {
  {
    const { page, outside } = await newPage(onOrigin);
    await page.goto(`${server.base}?level=8&seed=77&count=3`);
    await waitReady(page, 3);
    t.equal(await printedSeeds(page), [[8, 77], [8, 78], [8, 79]], 'the set of the address');
    // The frame loads the joined document after the page says it is ready.
    const previewed = await page.waitForFunction(
      () => document.getElementById('preview').contentDocument?.querySelectorAll('section.sheet').length === 3,
      { timeout: 10000 }).then(() => true, () => false);
    t.check(previewed, 'the preview shows the three sheets');
    const expected = tovak.generate(8, 77).chains[0].terms.map((x) => x.text.replace('-', '\u2212'));
    const firstChain = await page.evaluate(() => [...document.querySelectorAll('#print-pages section.sheet')][0].textContent);
    t.check(expected.every((term) => firstChain.includes(term)), 'the first sheet holds its first chain');
    t.check(outside.seen.some((u) => u.endsWith('/app.js')), `the page's own requests are seen: ${brief(outside.seen)}`);
    t.equal(outside, [], 'requests leaving the origin (teacher)');
    await page.close();
  }
  {
    const { page, outside } = await newPage(onOrigin);
    await page.goto(`${server.base}?view=practice&level=4&seed=12`);
    await page.waitForSelector('#answer-chain-1');
    const answers = answersOf(tovak.generate(4, 12));
    const wrong = new Set([0, 15, 29]);
    for (let i = 0; i < answers.length; i++) {
      const id = i < 10 ? `answer-chain-${i + 1}` : i < 20 ? `answer-product-${i - 9}` : `answer-quotient-${i - 19}`;
      // A wrong answer: one more than the right one (1,235.5 for 1,234.5).
      await page.type(`#${id}`, wrong.has(i) ? String(Number(answers[i].replace(/,/g, '')) + 1) : answers[i]);
    }
    await page.click('#check');
    await page.waitForSelector('#score:not(:empty)');
    const score = await page.$eval('#score', (e) => e.textContent);
    t.check(score.startsWith('Score: 27 of 30 right'), `the score: ${score}`);
    const invalid = await page.$$eval('.answer', (els) => els.map((e, i) => (e.getAttribute('aria-invalid') === 'true' ? i : -1)).filter((i) => i >= 0));
    t.equal(invalid, [...wrong], 'the answers marked wrong');
    t.equal(outside, [], 'requests leaving the origin (practice)');
    await page.close();
  }
  {
    const folder = join(args.out, 'one-file');
    mkdirSync(folder, { recursive: true });
    const file = join(folder, 'tovak.html');
    copyFileSync(join(args.site, 'tovak-one-file.html'), file);
    const url = pathToFileURL(file).href;
    const { page, outside } = await newPage((u) => u.startsWith(url) || /^(data|blob|about):/.test(u));
    await page.goto(`${url}?level=6&seed=9`);
    await waitReady(page, 1);
    t.equal(await printedSeeds(page), [[6, 9]], 'one-file edition: the sheet of the address');
    // Firefox reports no request for a file:// page, but its worker's data: one.
    t.check(outside.seen.some((u) => u.startsWith('data:text/javascript')), `the one-file edition's worker request is seen: ${brief(outside.seen)}`);
    t.equal(outside, [], 'requests of the one-file edition other than itself');
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
t.finish();
