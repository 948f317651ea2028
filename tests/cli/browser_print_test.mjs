// Prints the tool's HTML worksheets in headless Chromium, on A4 and on
// Letter, and checks the result as a teacher would find it: the right number
// of pages (one per sheet, then the key pages), every number of every sheet
// on its page and every answer on the key pages, nothing outside the
// printable area, no number on another or on a box, nothing printed in the
// margins (where a browser would put its headers and footers), and a PNG of
// a sheet page and a key page kept to look at.
//
// node browser_print_test.mjs --tovak BIN --fixture BIN --golden DIR --deps DIR --out DIR
// Exits 77 (skipped) with a message when Chromium, poppler-utils or
// playwright-core is missing.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const SKIP = 77;
// The page's own margins: the document asks the browser for none.
const MARGIN_MM = 12;
const PX_PER_MM = 96 / 25.4;
const PT_PER_MM = 72 / 25.4;
const PAPERS = {
  A4: { format: 'A4', widthMm: 210, heightMm: 297 },
  Letter: { format: 'Letter', widthMm: 215.9, heightMm: 279.4 },
};

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

function which(program) {
  try {
    return execFileSync('sh', ['-c', `command -v ${program}`], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

const chromium = which('chromium');
const missing = [];
if (!chromium) missing.push('chromium (Debian package chromium)');
for (const tool of ['pdfinfo', 'pdftotext', 'pdftoppm']) if (!which(tool)) missing.push(`${tool} (poppler-utils)`);
let playwright = null;
try {
  playwright = createRequire(join(resolve(args.deps), 'package.json'))('playwright-core');
} catch {
  missing.push(`playwright-core in ${args.deps}/node_modules`);
}
if (missing.length) {
  console.log(`SKIPPED: browser print test needs ${missing.join(', ')}; run .ci/browser-deps`);
  process.exit(SKIP);
}

mkdirSync(args.out, { recursive: true });
let passed = 0;
let failed = 0;
function check(condition, message) {
  if (condition) {
    passed += 1;
  } else {
    failed += 1;
    console.log(`FAIL: ${message}`);
  }
}

const run = (program, argv) => execFileSync(program, argv, { encoding: 'utf8', maxBuffer: 1 << 28 });

// Every sheet's numbers as their display texts, from the JSON lines of the
// same sheets (each number there is {"text": ..., "value": ...}).
function sheetsOf(jsonText) {
  const textOfNumber = (key, value) =>
    value !== null && typeof value === 'object' && !Array.isArray(value) && 'text' in value
      ? value.text
      : value;
  return jsonText
    .trim()
    .split('\n')
    .map((line) => JSON.parse(line, textOfNumber));
}
function questionTexts(sheet) {
  const texts = [];
  for (const chain of sheet.chains) texts.push(...chain.terms);
  for (const q of sheet.products) texts.push(q.multiplicand, q.multiplier);
  for (const q of sheet.quotients) texts.push(q.dividend, q.divisor);
  return texts.filter((t) => t !== '');
}
function answerTexts(sheet) {
  return [
    ...sheet.chains.map((c) => c.answer),
    ...sheet.products.map((q) => q.product),
    ...sheet.quotients.map((q) => q.quotient),
  ].filter((t) => t !== '');
}
// The library's encoding, rebuilt from the JSON.
function encode(sheet) {
  let text = `${sheet.level}#`;
  for (const c of sheet.chains) text += c.terms.map((t) => `${t}@`).join('') + `${c.answer}#`;
  for (const q of sheet.products) text += `${q.multiplicand}@${q.multiplier}@${q.product}#`;
  for (const q of sheet.quotients) text += `${q.dividend}@${q.divisor}@${q.quotient}#`;
  return text;
}

// Words of a PDF page as the PDF holds them, with the minus sign read as "-".
function pageWords(pdf, page) {
  const text = run('pdftotext', ['-f', `${page}`, '-l', `${page}`, '-enc', 'UTF-8', pdf, '-']);
  return text.replace(/\u2212/g, '-').split(/\s+/).filter(Boolean);
}
function missingFrom(words, expected) {
  const counts = new Map();
  for (const w of words) counts.set(w, (counts.get(w) || 0) + 1);
  const absent = [];
  for (const e of expected) {
    const n = counts.get(e) || 0;
    if (n === 0) absent.push(e);
    else counts.set(e, n - 1);
  }
  return absent;
}
// Word boxes of every page (points), from pdftotext -bbox-layout.
function wordBoxes(pdf) {
  const html = run('pdftotext', ['-bbox', pdf, '-']);
  const pages = [];
  for (const page of html.split('<page ').slice(1)) {
    const [, w, h] = page.match(/width="([\d.]+)" height="([\d.]+)"/);
    const words = [...page.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)].map(
      (m) => ({ xMin: +m[1], yMin: +m[2], xMax: +m[3], yMax: +m[4], text: m[5] }),
    );
    pages.push({ width: +w, height: +h, words });
  }
  return pages;
}

// Boxes measured in the browser under print styles, at the size of the
// paper: every page within the paper, every text and box within its page's
// printable area and on one line, no number over another or over a box.
async function measure(page) {
  return page.evaluate(() => {
    const problems = [];
    const pages = [...document.querySelectorAll('section.page')];
    const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    pages.forEach((p, i) => {
      const area = p.querySelector('.area').getBoundingClientRect();
      const show = (r) => `[${r.left.toFixed(1)}, ${r.right.toFixed(1)}] x [${r.top.toFixed(1)}, ${r.bottom.toFixed(1)}]`;
      for (const el of p.querySelectorAll('.area > *')) {
        const r = el.getBoundingClientRect();
        if (r.left < area.left - 0.5 || r.right > area.right + 0.5 || r.top < area.top - 0.5 || r.bottom > area.bottom + 0.5) {
          problems.push(`page ${i + 1}: "${el.textContent}" at ${show(r)} outside ${show(area)}`);
        }
        if (el.tagName === 'SPAN' && el.getClientRects().length !== 1) problems.push(`page ${i + 1}: "${el.textContent}" spans ${el.getClientRects().length} lines`);
      }
      // The ink of a number: its box less the line's leading.
      const ink = (el) => {
        const r = el.getBoundingClientRect();
        const size = parseFloat(getComputedStyle(el).fontSize);
        return { left: r.left, right: r.right, top: r.top + 0.2 * size, bottom: r.bottom - 0.25 * size };
      };
      const numbers = [...p.querySelectorAll('.num')];
      const boxes = [...p.querySelectorAll('.box')].map((b) => b.getBoundingClientRect());
      numbers.forEach((a, j) => {
        const ra = ink(a);
        for (const b of numbers.slice(j + 1)) if (overlap(ra, ink(b))) problems.push(`page ${i + 1}: "${a.textContent}" overlaps "${b.textContent}"`);
        for (const box of boxes) if (overlap(ra, box)) problems.push(`page ${i + 1}: "${a.textContent}" overlaps a box`);
      });
    });
    const rects = pages.map((p) => p.getBoundingClientRect());
    return { problems, pages: rects.map((r) => ({ width: r.width, height: r.height })), keyPages: document.querySelectorAll('section.page.keys').length };
  });
}

const tovak = args.tovak;
const fixture = args.fixture;
const golden = (level, seed) => join(args.golden, `L${level}_S${seed}.txt`);
const cases = [
  { name: 'level10', tool: ['10', '--seed', '5'] },
  { name: 'level1', tool: ['1', '--seed', '1'] },
  { name: 'level10-count3', tool: ['10', '--seed', '7', '--count', '3'] },
  { name: 'level1-count3', tool: ['1', '--seed', '11', '--count', '3'] },
  { name: 'levels-1-4-7-10', tool: ['1,4,7,10', '--seed', '21', '--count', '2', '--title', 'Class 3B, week 12'] },
  { name: 'level10-no-key', tool: ['10', '--seed', '5', '--no-key'], key: false },
  // A title on two lines and a reprint line wrapped at the foot.
  { name: 'two-line-title', tool: ['3', '--seed', '9', '--count', '2', '--title', "Mrs. Ito's Wednesday afternoon group, week 12 and 13"] },
  // Hand-made records: full sheets of levels not built in this library yet
  // (read from their golden texts), and the widest sheet a record can hold.
  { name: 'golden-level1', fixture: [golden(1, 1)] },
  { name: 'golden-levels-1-to-9', fixture: [1, 2, 3, 4, 5, 6, 7, 8, 9].map((l) => golden(l, 1)) },
  { name: 'widest', fixture: ['widest', 'mixed'] },
];

const userDataDir = mkdtempSync(join(tmpdir(), 'tovak-chromium-'));
const asRoot = process.getuid && process.getuid() === 0;
const context = await playwright.chromium.launchPersistentContext(userDataDir, {
  executablePath: chromium,
  headless: true,
  chromiumSandbox: !asRoot, // --no-sandbox only as root
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

try {
  for (const c of cases) {
    const key = c.key !== false;
    let html;
    let json;
    if (c.tool) {
      html = run(tovak, [...c.tool, '--format', 'html']);
      // The same sheets without what only printed pages show.
      const plain = c.tool.filter((a, i) => a !== '--no-key' && a !== '--title' && c.tool[i - 1] !== '--title');
      json = run(tovak, [...plain, '--format', 'json']);
      const text = run(tovak, [...plain, '--format', 'text']);
      check(
        sheetsOf(json).map(encode).join('\n') === text.trim(),
        `${c.name}: JSON and text formats hold different sheets`,
      );
    } else {
      html = run(fixture, [key ? 'html' : 'html-no-key', ...c.fixture]);
      json = run(fixture, ['json', ...c.fixture]);
    }
    const sheets = sheetsOf(json);
    const htmlPath = join(args.out, `${c.name}.html`);
    writeFileSync(htmlPath, html);

    const page = await context.newPage();
    await page.goto(pathToFileURL(htmlPath).href);
    await page.emulateMedia({ media: 'print' });

    for (const [paperName, paper] of Object.entries(PAPERS)) {
      const label = `${c.name} on ${paperName}`;
      const printable = { width: paper.widthMm * PX_PER_MM, height: paper.heightMm * PX_PER_MM };
      await page.setViewportSize({ width: Math.floor(printable.width), height: Math.floor(printable.height) });
      const measured = await measure(page);
      const keyPages = measured.keyPages;
      check(key ? keyPages >= 1 && keyPages <= sheets.length : keyPages === 0, `${label}: ${keyPages} key pages for ${sheets.length} sheets`);
      check(measured.pages.length === sheets.length + keyPages, `${label}: ${measured.pages.length} page sections`);
      for (const problem of measured.problems) check(false, `${label}: ${problem}`);
      measured.pages.forEach((p, i) => {
        check(p.width <= printable.width + 0.5, `${label}: page ${i + 1} is ${p.width.toFixed(1)}px wide, printable ${printable.width.toFixed(1)}`);
        check(p.height <= printable.height, `${label}: page ${i + 1} is ${p.height.toFixed(1)}px tall, printable ${printable.height.toFixed(1)}`);
      });

      const pdf = join(args.out, `${c.name}-${paperName}.pdf`);
      await page.pdf({ path: pdf, format: paper.format, preferCSSPageSize: false, printBackground: true });
      const info = run('pdfinfo', [pdf]);
      const pages = +info.match(/^Pages:\s+(\d+)/m)[1];
      check(pages === sheets.length + keyPages, `${label}: ${pages} PDF pages, expected ${sheets.length} sheets + ${keyPages} key pages`);
      const [, w, h] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m);
      check(Math.abs(w - paper.widthMm * PT_PER_MM) < 2 && Math.abs(h - paper.heightMm * PT_PER_MM) < 2, `${label}: page size ${w} x ${h} pt`);

      sheets.forEach((sheet, i) => {
        const words = pageWords(pdf, i + 1);
        const absent = missingFrom(words, questionTexts(sheet));
        check(absent.length === 0, `${label}: sheet ${i + 1} lacks ${absent.join(' ')}`);
        check(words.includes(`${sheet.level}`) && words.includes(`${sheet.seed}`) && words.includes('Level') && words.includes('Seed'),
          `${label}: sheet ${i + 1} heading lacks level ${sheet.level} or seed ${sheet.seed}`);
      });
      const keyWords = [];
      for (let k = 0; k < keyPages; k += 1) {
        const words = pageWords(pdf, sheets.length + k + 1);
        check(words.includes('Answer'), `${label}: key page ${k + 1} has no heading`);
        keyWords.push(...words);
      }
      if (key) {
        const absent = missingFrom(keyWords, sheets.flatMap(answerTexts));
        check(absent.length === 0, `${label}: key pages lack ${absent.join(' ')}`);
      }
      // Every printed word inside the margins of its page.
      const margin = MARGIN_MM * PT_PER_MM - 1;
      wordBoxes(pdf).forEach((p, i) => {
        const outside = p.words.filter((wd) => wd.xMin < margin || wd.yMin < margin || wd.xMax > p.width - margin || wd.yMax > p.height - margin);
        check(outside.length === 0, `${label}: page ${i + 1} prints outside its margins: ${outside.map((wd) => wd.text).join(' ')}`);
      });
      if (paperName === 'A4' && (c.name === 'level1' || c.name === 'golden-level1' || c.name === 'widest' || c.name === 'level10')) {
        run('pdftoppm', ['-png', '-r', '80', '-f', '1', '-l', '1', pdf, join(args.out, `${c.name}-sheet`)]);
        if (key) run('pdftoppm', ['-png', '-r', '80', '-f', `${sheets.length + 1}`, '-l', `${sheets.length + 1}`, pdf, join(args.out, `${c.name}-key`)]);
      }
    }
    await page.close();
  }
  // A browser without DejaVu Sans draws the page in another font: nothing may
  // then leave the printable area either (printers clip what is near the edge).
  const fallbackDir = mkdtempSync(join(tmpdir(), 'tovak-fallback-'));
  const fontsConf = join(fallbackDir, 'fonts.conf');
  writeFileSync(fontsConf, `<?xml version="1.0"?>
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><glob>*/dejavu/*</glob><glob>*DejaVu*</glob></rejectfont></selectfont>
</fontconfig>
`);
  const fallback = await playwright.chromium.launchPersistentContext(join(fallbackDir, 'profile'), {
    executablePath: chromium,
    headless: true,
    chromiumSandbox: !asRoot,
    env: { ...process.env, FONTCONFIG_FILE: fontsConf },
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    for (const name of ['level1', 'levels-1-4-7-10', 'two-line-title', 'widest']) {
      const page = await fallback.newPage();
      await page.goto(pathToFileURL(join(args.out, `${name}.html`)).href);
      await page.emulateMedia({ media: 'print' });
      for (const [paperName, paper] of Object.entries(PAPERS)) {
        await page.setViewportSize({ width: Math.floor(paper.widthMm * PX_PER_MM), height: Math.floor(paper.heightMm * PX_PER_MM) });
        const measured = await measure(page);
        for (const problem of measured.problems) check(false, `${name} on ${paperName} without DejaVu Sans: ${problem}`);
        check(measured.pages.length > 0, `${name} on ${paperName} without DejaVu Sans: no pages`);
      }
      await page.close();
    }
  } finally {
    await fallback.close();
    rmSync(fallbackDir, { recursive: true, force: true });
  }
} finally {
  await context.close();
  rmSync(userDataDir, { recursive: true, force: true });
}

console.log(`PNG pages to look at: ${args.out}/*-sheet-*.png, ${args.out}/*-key-*.png`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
