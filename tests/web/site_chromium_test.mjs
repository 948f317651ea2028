// The site in headless Chromium, as a teacher and a child use it: the
// teacher's page (choose, preview, print 30 sheets to PDF), the address
// reproducing a set, practice with right and wrong answers, flash mode on a
// fake clock, the history kept, exported and cleared, the one-file edition
// from file://, axe-core on every page state, and no request leaving the
// site's origin. Screenshots of each page state go to --out (and, with
// --screenshots DIR, small copies for the README).
//
// node site_chromium_test.mjs --site DIR --package DIR --deps DIR --out DIR [--screenshots DIR]
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  answersOf, brief, Checks, loadPackage, missingWords, parseArgs, pdfPageCount, pdfPagePng, pdfPageWords, questionTexts, requireAll,
} from './harness.mjs';
import { serveFolder } from './static-server.mjs';

const args = parseArgs(process.argv);
const { 'playwright-core': playwright, 'axe-core': axePackage, resolve: resolveModule } = requireAll({
  deps: args.deps,
  programs: [['chromium', 'chromium'], ['pdfinfo', 'poppler-utils'], ['pdftotext', 'poppler-utils'], ['pdftoppm', 'poppler-utils']],
  packages: ['playwright-core', 'axe-core'],
  files: [[join(args.site ?? '', 'index.html'), 'the built site: the tovak_site target'], [join(args.package ?? '', 'node.js'), 'the JavaScript package']],
});
void axePackage;
const axeSource = readFileSync(resolveModule('axe-core/axe.min.js'), 'utf8');
const tovak = await loadPackage(args.package);
mkdirSync(args.out, { recursive: true });
if (args.screenshots) mkdirSync(args.screenshots, { recursive: true });
const t = new Checks();
const server = await serveFolder(args.site);
const browser = await playwright.chromium.launch({ executablePath: '/usr/bin/chromium' });
const axeResults = [];

// Every request a page makes, to check that none leaves the origin.
// The list also proves the watch sees requests at all: its first entry is
// the page's own address.
function watch(page, allowed) {
  const outside = [];
  const seen = [];
  page.on('request', (r) => {
    const url = r.url();
    seen.push(url);
    if (!allowed(url)) outside.push(url);
  });
  outside.seen = seen;
  page.on('pageerror', (e) => t.check(false, `page error: ${e.message}`));
  return outside;
}
const onOrigin = (url) => url.startsWith(`${server.origin}/`) || /^(data|blob|about):/.test(url);

async function newPage(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, acceptDownloads: true, ...options });
  const page = await context.newPage();
  const outside = watch(page, options.allowed ?? onOrigin);
  return { context, page, outside };
}

// The whole page to look at, and what the window shows for the README.
async function shot(page, name, options = {}) {
  await page.screenshot({ path: join(args.out, `${name}.png`), ...options });
  if (args.screenshots) await page.screenshot({ path: join(args.screenshots, `${name}.png`) });
}

async function axe(page, state) {
  for (const frame of page.frames()) await frame.evaluate(axeSource);
  const result = await page.evaluate(() => globalThis.axe.run(document, { resultTypes: ['violations'] }));
  const violations = result.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.length }));
  axeResults.push({ state, violations });
  const serious = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  t.check(serious.length === 0, `axe on ${state}: ${JSON.stringify(serious)}`);
}

const ready = (page, count) => page.waitForFunction((n) => {
  const s = document.getElementById('set-status');
  return document.getElementById('print')?.disabled === false && s && s.textContent.startsWith(`Ready to print: ${n} `);
}, count, { timeout: 60000 });

// ---- Opening the page: the time to the first sheet, and the address it writes.
{
  const { context, page, outside } = await newPage();
  const opened = Date.now();
  await page.goto(`${server.base}`);
  await page.frameLocator('#preview').locator('section.page').first().waitFor({ timeout: 30000 });
  const firstSheetMs = Date.now() - opened;
  console.log(`first sheet shown ${firstSheetMs} ms after opening the page`);
  writeFileSync(join(args.out, 'first-sheet-ms.txt'), `${firstSheetMs}\n`);
  const address = new URL(page.url());
  t.check(/^[1-9][0-9]*$/.test(address.searchParams.get('seed') ?? ''), `the page writes its drawn seed into the address: ${page.url()}`);
  t.equal(address.searchParams.get('level'), '3', 'the default level in the address');
  await ready(page, 1);
  t.check(outside.seen.some((u) => u.endsWith('/app.js')) && server.requests.includes('/tovak/tovak.wasm'),
    `the page's own requests are seen: ${brief(outside.seen)}; the server's: ${brief(server.requests)}`);
  t.equal(outside, [], 'requests leaving the origin (opening)');
  await context.close();
}

// ---- The teacher: a class of 30 at level 3 on Letter with a title, printed.
const SEED = 1037;
{
  const { context, page, outside } = await newPage();
  await page.goto(`${server.base}?level=5&seed=${SEED}`);
  await ready(page, 1);
  await page.selectOption('select[aria-label="Level of class 1"]', '3');
  await page.fill('input[aria-label="Sheets for class 1"]', '30');
  await page.press('input[aria-label="Sheets for class 1"]', 'Tab');
  await page.fill('input[aria-label="Title of class 1"]', 'Class 3B');
  await page.press('input[aria-label="Title of class 1"]', 'Tab');
  // The page stays responsive while the set is made: the longest task the
  // main thread runs meanwhile (the sheets themselves are made in the worker).
  await page.evaluate(() => {
    // The progress bar as the teacher sees it fill, sheet by sheet.
    globalThis.progressSeen = new Set();
    setInterval(() => {
      const bar = document.getElementById('set-progress');
      if (bar && !bar.hidden) globalThis.progressSeen.add(bar.value);
    }, 5);
    globalThis.longestTask = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) globalThis.longestTask = Math.max(globalThis.longestTask, entry.duration);
    }).observe({ type: 'longtask' });
  });
  await page.selectOption('#paper', 'letter');
  await page.waitForFunction(() => document.getElementById('set-progress') && !document.getElementById('set-progress').hidden);
  await ready(page, 30);
  const longestTask = await page.evaluate(() => globalThis.longestTask);
  // Chromium reports tasks of over 50 ms only.
  console.log(`longest main-thread task while 30 sheets were made: ${longestTask ? `${Math.round(longestTask)} ms` : 'none over 50 ms'}`);
  t.check(longestTask < 250, `the page froze for ${Math.round(longestTask)} ms while the set was made`);
  const progressSeen = await page.evaluate(() => [...globalThis.progressSeen].sort((a, b) => a - b));
  t.check(progressSeen.filter((v) => v > 0 && v < 30).length >= 3 && progressSeen.at(-1) === 30,
    `the progress bar fills as the sheets are made: ${progressSeen.join(' ')}`);
  // The button prints the page (the browser's dialogue, stood in for here).
  await page.evaluate(() => { globalThis.printed = 0; window.print = () => { globalThis.printed += 1; }; });
  await page.click('#print');
  t.equal(await page.evaluate(() => globalThis.printed), 1, 'the Print button opens the print dialogue');
  const address = new URL(page.url());
  t.equal(Object.fromEntries(address.searchParams), { level: '3', count: '30', title: 'Class 3B', seed: String(SEED), paper: 'letter' },
    'the address holds every choice');
  await shot(page, 'teacher');
  await axe(page, 'teacher page, 30 sheets ready');

  const pdf = join(args.out, 'class-3b.pdf');
  await page.emulateMedia({ media: 'print' });
  await page.pdf({ path: pdf, format: 'Letter', margin: { top: 0, right: 0, bottom: 0, left: 0 }, preferCSSPageSize: true });
  await page.emulateMedia({ media: 'screen' });
  const expected = Array.from({ length: 30 }, (_, i) => tovak.generate(3, SEED + i));
  const keyPages = await page.locator('#print-pages section.keys').count();
  const pages = pdfPageCount(pdf);
  t.equal(pages, 30 + keyPages, 'printed pages: one per sheet, then the key pages');
  t.check(keyPages >= 1 && keyPages < 30, `the set has a few key pages: ${keyPages}`);
  expected.forEach((sheet, i) => {
    const words = pdfPageWords(pdf, i + 1);
    const absent = missingWords(words, questionTexts(sheet));
    t.check(absent.length === 0, `page ${i + 1} (seed ${sheet.seed}) misses ${absent.slice(0, 5).join(' ')}`);
    t.check(words.includes('Class') && words.includes('3B'), `page ${i + 1} carries the title`);
    const reprint = words.find((w) => w.includes('?'));
    const line = reprint ? new URL(reprint) : null;
    t.check(line && `${line.origin}${line.pathname}` === server.base && line.searchParams.get('seed') === String(sheet.seed) &&
      line.searchParams.get('level') === '3' && line.searchParams.get('paper') === 'letter',
    `page ${i + 1}: the reprint line is the sheet's address: ${reprint}`);
  });
  const keyWords = [];
  for (let p = 31; p <= pages; p++) keyWords.push(...pdfPageWords(pdf, p));
  const absentAnswers = missingWords(keyWords, expected.flatMap(answersOf));
  t.check(absentAnswers.length === 0, `the key pages miss answers ${absentAnswers.slice(0, 5).join(' ')}`);
  pdfPagePng(pdf, 1, join(args.out, 'printed-sheet'), 50);
  pdfPagePng(pdf, 31, join(args.out, 'printed-key'), 50);
  if (args.screenshots) {
    copyFileSync(join(args.out, 'printed-sheet.png'), join(args.screenshots, 'printed-sheet.png'));
  }

  // The address reproduces the set: opened afresh, the same pages.
  const printedPages = await page.evaluate(() => document.getElementById('print-pages').innerHTML);
  const again = await newPage();
  await again.page.goto(page.url());
  await ready(again.page, 30);
  const reopened = await again.page.evaluate(() => document.getElementById('print-pages').innerHTML);
  t.check(reopened === printedPages, 'the same address makes the same printed pages');
  const firstSeeds = await again.page.evaluate(() => [...document.querySelectorAll('#print-pages section.sheet')].map((s) => Number(s.dataset.seed)));
  t.equal(firstSeeds, expected.map((s) => s.seed), 'the sheets printed, by seed');
  t.equal([...outside, ...again.outside], [], 'requests leaving the origin (teacher)');
  await again.context.close();

  // A list of classes: each on its own count and title, on the seeds after the last.
  await page.goto(`${server.base}?class=9:2:Class%209A&class=7:3:Class%207C&seed=40&key=none&date=2027-01-15`);
  await ready(page, 5);
  t.equal(await page.inputValue('#date'), '2027-01-15', 'the date from the address');
  const dated = await page.$$eval('#print-pages section.sheet', (ss) => ss.filter((s) => s.textContent.includes('2027-01-15')).length);
  t.equal(dated, 5, 'sheets that carry the date');
  const sheets = await page.evaluate(() => [...document.querySelectorAll('#print-pages section.page')].map((s) =>
    [s.className, Number(s.dataset.level), Number(s.dataset.seed), s.textContent.includes('Class 9A') ? '9A' : s.textContent.includes('Class 7C') ? '7C' : '']));
  t.equal(sheets, [[9, 40, '9A'], [9, 41, '9A'], [7, 42, '7C'], [7, 43, '7C'], [7, 44, '7C']].map(([l, s, c]) => ['page sheet', l, s, c]),
    'a list of classes: levels, seeds and titles of its sheets, no keys');
  await context.close();
}

// ---- A language: the sheets printed in German, a sheet practised in Arabic.
{
  const { context, page, outside } = await newPage();
  await page.goto(`${server.base}?level=3&seed=77&lang=de`);
  await ready(page, 1);
  const offered = await page.$$eval('#lang option', (os) => os.map((o) => o.value));
  t.check(offered.includes('en') && offered.includes('de') && offered.includes('ar'), `languages offered: ${offered}`);
  t.equal(await page.inputValue('#lang'), 'de', 'the language from the address');
  const printed = await page.textContent('#print-pages section.sheet');
  t.check(printed.includes('3.636') && !printed.includes('3,636'), 'the German sheet writes 3,636 as 3.636');
  await page.goto(`${server.base}?view=practice&level=10&seed=8&lang=ar`);
  await page.locator('#answer-chain-1').waitFor();
  const sheet = tovak.generate(10, 8);
  const arabic = (text) => text.replace(/[0-9]/g, (d) => String.fromCharCode(0x660 + Number(d)));
  t.equal(await page.textContent('ol.terms li'), arabic(sheet.chains[0].terms[0].text), 'practice shows the Arabic digits');
  await page.keyboard.type(arabic(sheet.chains[0].answer.text));
  await page.keyboard.press('Tab');
  await page.keyboard.type(sheet.chains[1].answer.text);
  await page.click('#check');
  t.equal(await page.textContent('#mark-chain-1'), '\u2713 Right', 'an answer in Arabic digits');
  t.equal(await page.textContent('#mark-chain-2'), '\u2713 Right', 'an answer in Latin digits on the Arabic sheet');
  t.equal(outside, [], 'requests leaving the origin (languages)');
  await context.close();
}

// ---- The child: one sheet by keyboard alone, some answers wrong, checked.
{
  const { context, page, outside } = await newPage();
  await page.goto(`${server.base}?view=practice&level=3&seed=77`);
  await page.locator('#answer-chain-1').waitFor();
  const sheet = tovak.generate(3, 77);
  const answers = answersOf(sheet);
  const typed = answers.map((a) => a.replace(/,/g, ''));
  // Wrong on purpose: chain 2 off by one, chain 4 left empty, product 2
  // letters; right in other forms: a rounded product without its zero, with
  // group commas, a minus sign typed as U+2212.
  const rounded = sheet.products.findIndex((p) => p.product.rounded && p.product.text.endsWith('0'));
  typed[1] = String(Number(typed[1]) + 1);
  typed[3] = '';
  typed[11] = 'abc';
  typed[0] = answers[0];
  if (rounded >= 0) typed[10 + rounded] = answers[10 + rounded].replace(/0$/, '');
  const exactIndex = sheet.quotients.findIndex((q) => q.quotient.rounded);
  typed[20 + exactIndex] = String(sheet.quotients[exactIndex].quotient.exact.value);
  const wrong = new Set([1, 3, 11, 20 + exactIndex]);
  t.check(await page.evaluate(() => document.activeElement?.id), 'a field has focus when the sheet opens');
  for (const text of typed) {
    if (text) await page.keyboard.type(text);
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Enter'); // the Check button has focus after the last field
  await page.locator('#score').filter({ hasText: 'Score' }).waitFor();
  const marks = await page.evaluate(() => [...document.querySelectorAll('.answer')].map((i) =>
    [i.getAttribute('aria-invalid'), document.getElementById(i.getAttribute('aria-describedby')).textContent]));
  marks.forEach(([invalid, text], i) => {
    const isWrong = wrong.has(i);
    t.check(isWrong ? invalid === 'true' && text.startsWith('\u2717') && text.includes(answers[i].replace(/^-/, '\u2212'))
      : invalid === 'false' && text === '\u2713 Right', `answer ${i + 1} (${typed[i]} for ${answers[i]}): ${invalid} "${text}"`);
  });
  const score = await page.textContent('#score');
  t.check(score.startsWith(`Score: ${30 - wrong.size} of 30 right in `), `the score: ${score}`);
  t.check(score.includes('addition and subtraction 8 of 10') && score.includes('multiplication 9 of 10') && score.includes('division 9 of 10'),
    `the score per section: ${score}`);
  t.equal(await page.evaluate(() => document.activeElement?.id), 'score', 'Check moves the focus to the score');
  await shot(page, 'practice-marked', { fullPage: true });
  const focusStyle = await page.evaluate(() => {
    document.getElementById('again').focus();
    return getComputedStyle(document.activeElement).outlineStyle;
  });
  t.check(focusStyle !== 'none', `focus is visible: outline ${focusStyle}`);
  await axe(page, 'practice after Check');
  await page.check('#large-type');
  const large = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).fontSize));
  t.equal(large, 24, 'large type: the root font size in px');
  await page.reload();
  t.check(await page.isChecked('#large-type'), 'large type is kept');
  await page.locator('#answer-chain-1').waitFor();
  await axe(page, 'practice, large type');
  await page.uncheck('#large-type');
  t.equal(outside, [], 'requests leaving the origin (practice)');
  await context.close();
}

// ---- Flash: level 10 at 0.5 s a term, on a fake clock.
{
  const { context, page, outside } = await newPage();
  // The clock stands still but when the test moves it.
  await page.clock.install({ time: new Date('2026-12-24T09:00:00Z') });
  await page.goto(`${server.base}?view=practice&level=10&seed=5&mode=flash&pace=0.5`);
  await page.locator('#flash-start').waitFor();
  await axe(page, 'flash, before the start');
  await page.clock.pauseAt(new Date('2026-12-24T09:01:00Z'));
  const sheet = tovak.generate(10, 5);
  t.equal(await page.inputValue('#pace'), '0.5', 'the pace from the address');
  await page.focus('#flash-start');
  await page.keyboard.press('Enter');
  const shown = () => page.textContent('#flash-display');
  const timeline = [];
  const sign = (text, i) => (text.startsWith('-') ? `\u2212${text.slice(1)}` : i === 0 ? text : `+${text}`);
  for (let c = 0; c < sheet.chains.length; c++) {
    const chain = sheet.chains[c];
    t.equal(await shown(), 'Ready…', `chain ${c + 1}: the ready cue`);
    await page.clock.runFor(999);
    t.equal(await shown(), 'Ready…', `chain ${c + 1}: still ready at 999 ms`);
    for (let i = 0; i < chain.terms.length; i++) {
      await page.clock.runFor(1);
      timeline.push(await shown());
      t.equal(timeline.at(-1), sign(chain.terms[i].text, i), `chain ${c + 1} term ${i + 1} at its time`);
      if (c === 0 && i === 1) await shot(page, 'flash');
      await page.clock.runFor(424);
      t.equal(await shown(), sign(chain.terms[i].text, i), `chain ${c + 1} term ${i + 1} still shown at 425 ms`);
      await page.clock.runFor(1);
      t.equal(await shown(), '', `chain ${c + 1} term ${i + 1}: blank after 425 ms`);
      await page.clock.runFor(74);
    }
    await page.clock.runFor(1);
    t.equal(await shown(), '?', `chain ${c + 1}: the answer asked after the last term`);
    t.equal(await page.evaluate(() => document.activeElement?.id), 'flash-answer', 'the answer field has focus');
    await page.keyboard.type(c === 4 ? '99' : chain.answer.text);
    await page.keyboard.press('Enter');
  }
  await page.locator('#score').waitFor();
  const score = await page.textContent('#score');
  t.check(score.startsWith('Score: 9 of 10 right'), `flash score: ${score}`);
  const flashMarks = await page.$$eval('ol.flash-marks .mark', (els) => els.map((e) => e.textContent));
  t.check(flashMarks[4].startsWith('\u2717') && flashMarks.filter((m) => m.startsWith('\u2713')).length === 9, `flash marks: ${flashMarks}`);
  await page.clock.resume(); // axe-core times its own work
  await axe(page, 'flash results');
  await page.goto(`${server.base}?view=history`);
  await page.locator('table.history').waitFor();
  t.equal(await page.$$eval('table.history tbody tr', (rows) => rows.map((r) => [...r.cells].slice(1, 4).map((c) => c.textContent))),
    [['5', 'Flash', '9 of 10']], 'the flash drill in the history');
  t.equal(outside, [], 'requests leaving the origin (flash)');
  await context.close();
}

// ---- The history of both, exported and cleared; kept in the browser.
{
  const { context, page, outside } = await newPage();
  await page.goto(`${server.base}?view=practice&level=10&seed=8`);
  await page.locator('#answer-chain-1').waitFor();
  const sheet = tovak.generate(10, 8);
  for (const chain of sheet.chains) {
    await page.keyboard.type(chain.answer.text);
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Enter');
  await page.locator('#score').filter({ hasText: 'Score: 10 of 10' }).waitFor();
  await page.goto(`${server.base}?view=practice&level=7&seed=9`);
  await page.locator('#answer-chain-1').waitFor();
  await page.click('#check');
  await page.locator('#score').filter({ hasText: 'Score: 0 of 10' }).waitFor();
  await page.goto(`${server.base}?view=history`);
  await page.locator('h1').filter({ hasText: 'History' }).waitFor();
  const tables = await page.$$eval('table.history', (ts) => ts.map((tb) => [tb.caption.textContent,
    [...tb.tBodies[0].rows].map((r) => [...r.cells].slice(1, 4).map((c) => c.textContent))]));
  t.equal(tables, [
    ['Sheets checked at level 7, newest first', [['9', 'Sheet', '0 of 10']]],
    ['Sheets checked at level 10, newest first', [['8', 'Sheet', '10 of 10']]],
  ], 'the history per level');
  await shot(page, 'history');
  await axe(page, 'history');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export-csv')]);
  const csv = readFileSync(await download.path(), 'utf8').split('\r\n');
  t.equal(download.suggestedFilename(), 'tovak-history.csv', 'the export file name');
  t.equal(csv[0], 'when,level,seed,mode,right,total,seconds', 'the CSV header');
  t.equal(csv.slice(1, 3).map((l) => l.split(',').slice(1, 6)), [['10', '8', 'sheet', '10', '10'], ['7', '9', 'sheet', '0', '10']], 'the CSV lines');
  await page.click('#clear-history');
  t.check(await page.isVisible('#history-empty'), 'cleared in one click');
  await page.reload();
  await page.locator('#history-empty').waitFor();
  t.equal(await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('tovak.history'))), [], 'nothing kept after clearing');
  await axe(page, 'history, empty');
  t.equal(outside, [], 'requests leaving the origin (history)');
  await context.close();
}

// ---- The one-file edition, alone in a folder, opened from disk.
{
  const folder = join(args.out, 'one-file');
  mkdirSync(folder, { recursive: true });
  const file = join(folder, 'tovak.html');
  copyFileSync(join(args.site, 'tovak-one-file.html'), file);
  const url = pathToFileURL(file).href;
  const { context, page, outside } = await newPage({ allowed: (u) => u.startsWith(url) || /^(data|blob|about):/.test(u) });
  await page.goto(`${url}?level=9&seed=3&count=2`);
  await ready(page, 2);
  const seeds = await page.evaluate(() => [...document.querySelectorAll('#print-pages section.sheet')].map((s) => Number(s.dataset.seed)));
  t.equal(seeds, [3, 4], 'one-file edition: the set from its address');
  await page.goto(`${url}?view=practice&level=9&seed=3`);
  await page.locator('#answer-chain-1').waitFor();
  await page.keyboard.type(tovak.generate(9, 3).chains[0].answer.text);
  await page.click('#check');
  t.equal(await page.textContent('#mark-chain-1'), '\u2713 Right', 'one-file edition: practice marks an answer');
  t.check(outside.seen.some((u) => u.startsWith(url)), `the one-file edition's own request is seen: ${brief(outside.seen)}`);
  t.equal(outside, [], 'requests of the one-file edition other than itself');
  await context.close();
}

writeFileSync(join(args.out, 'axe.json'), `${JSON.stringify(axeResults, null, 1)}\n`);
console.log(`axe: ${axeResults.map((r) => `${r.state}: ${r.violations.length ? r.violations.map((v) => `${v.id} (${v.impact})`).join(', ') : 'none'}`).join('; ')}`);
await browser.close();
await server.close();
t.finish();
