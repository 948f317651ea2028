#!/usr/bin/env node
// Builds the site into one folder that any static web server serves as it
// is, and the one-file edition (everything inside one HTML file, the
// WebAssembly as base64) that works opened from disk.
//
//   node web/build.mjs --package DIR [--out DIR] [--esbuild PATH]
//
// --package: the built JavaScript package (the folder holding package.json,
// index.js, inline.js and tovak.wasm). --out: default build/site. esbuild
// (Debian's package, or any on the PATH) bundles the modules.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const src = join(here, 'src');
export const ONE_FILE_NAME = 'tovak-one-file.html';

function options(argv) {
  const o = { out: 'build/site', esbuild: 'esbuild' };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!['package', 'out', 'esbuild'].includes(name) || argv[i + 1] === undefined) {
      throw new Error(`usage: node web/build.mjs --package DIR [--out DIR] [--esbuild PATH] (not "${argv[i]}")`);
    }
    o[name] = argv[i + 1];
  }
  if (!o.package) throw new Error('--package DIR is needed: the built JavaScript package');
  for (const file of ['package.json', 'index.js', 'inline.js', 'tovak.wasm']) {
    if (!existsSync(join(o.package, file))) throw new Error(`${o.package} has no ${file}: build the JavaScript package first`);
  }
  return o;
}

// esbuild finds the package as "tovak" through NODE_PATH, so the sources
// import it as any host would.
function bundler(esbuild, packageDir) {
  const modules = mkdtempSync(join(tmpdir(), 'tovak-site-'));
  symlinkSync(resolve(packageDir), join(modules, 'tovak'));
  const bundle = (entry) => execFileSync(esbuild, [
    join(src, entry), '--bundle', '--format=esm', '--platform=browser', '--target=es2022', '--minify',
    '--legal-comments=none', '--log-level=warning',
  ], { env: { ...process.env, NODE_PATH: modules }, maxBuffer: 1 << 28 }).toString('utf8');
  return { bundle, done: () => rmSync(modules, { recursive: true, force: true }) };
}

// Text that is safe inside a <script> element: it cannot end the element or
// open a comment in it. Both forms mean the same in JavaScript source.
function scriptText(code) {
  return code.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
}

function sha256(text) {
  return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

export function build(o) {
  mkdirSync(o.out, { recursive: true });
  const { bundle, done } = bundler(o.esbuild, o.package);
  try {
    const app = bundle('app.js');
    const css = readFileSync(join(src, 'site.css'), 'utf8');
    const page = readFileSync(join(src, 'index.html'), 'utf8');

    writeFileSync(join(o.out, 'app.js'), app);
    writeFileSync(join(o.out, 'worker.js'), bundle('worker.js'));
    writeFileSync(join(o.out, 'site.css'), css);
    writeFileSync(join(o.out, 'index.html'), page);
    copyFileSync(join(o.package, 'tovak.wasm'), join(o.out, 'tovak.wasm'));

    const appScript = scriptText(app);
    const onePage = page
      .replace(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/, (m, policy) =>
        `<meta http-equiv="Content-Security-Policy" content="${policy.replace("script-src 'self'", `script-src ${sha256(appScript)}`)}">`)
      .replace('<link rel="stylesheet" href="site.css">', () => `<style>\n${css}</style>`)
      .replace('<script type="module" src="app.js"></script>', () =>
        `<script type="text/plain" id="worker-source">${scriptText(bundle('worker-inline.js'))}</script>\n` +
        `<script type="module">${appScript}</script>`);
    if (onePage === page) throw new Error('index.html no longer has the parts the one-file edition replaces');
    writeFileSync(join(o.out, ONE_FILE_NAME), onePage);
  } finally {
    done();
  }
  return ['index.html', 'app.js', 'worker.js', 'site.css', 'tovak.wasm', ONE_FILE_NAME].map((f) => join(o.out, f));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  try {
    for (const file of build(options(process.argv.slice(2)))) console.log(file);
  } catch (error) {
    console.error(`web/build.mjs: ${error.message}`);
    process.exit(1);
  }
}
