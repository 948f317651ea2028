// The package as a host project gets it: `npm pack` makes the tarball, which
// installs offline into a scratch project; the README's example, saved and
// run as the README says, prints what the README shows; both entries load
// by name; the declarations name every export and nothing else, and a
// TypeScript host that uses them compiles, while misuse does not.
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { args, check, finish, need, run, skip } from './harness.mjs';

need(join(args.package ?? '', 'tovak.wasm'), 'the built package (build the wasm preset)');
let npm = '';
try {
  npm = run('sh', ['-c', 'command -v npm']).trim();
} catch {
  skip('the package test needs npm (Debian package npm)');
}

const tsc = join(resolve(args.deps), 'node_modules', 'typescript', 'bin', 'tsc');
if (!existsSync(tsc)) skip(`the package test needs typescript in ${args.deps}/node_modules; run .ci/browser-deps`);

const work = resolve(args.work);
rmSync(work, { recursive: true, force: true });
const packed = join(work, 'packed');
const project = join(work, 'project');
mkdirSync(packed, { recursive: true });
mkdirSync(project, { recursive: true });
// npm's cache and configuration of its own, so that nothing of the machine's
// is read or written and --offline proves no download is needed.
const env = { ...process.env, npm_config_cache: join(work, 'npm-cache'), npm_config_userconfig: join(work, 'npmrc'),
              npm_config_update_notifier: 'false', npm_config_fund: 'false', npm_config_audit: 'false' };
writeFileSync(join(work, 'npmrc'), '');

const [info] = JSON.parse(run(npm, ['pack', '--json', '--pack-destination', packed], { cwd: args.package, env }));
const tarball = join(packed, info.filename);
const shipped = info.files.map((file) => file.path).sort();
const wanted = ['README.md', 'api.js', 'checks.js', 'index.d.ts', 'index.js', 'inline.js', 'node.js',
                'package.json', 'tovak.wasm', 'wasm_base64.js', 'wasm_imports.js'];
check(JSON.stringify(shipped) === JSON.stringify(wanted), `the tarball holds ${shipped.join(', ')}`);
const wasmBytes = info.files.find((file) => file.path === 'tovak.wasm')?.size;

writeFileSync(join(project, 'package.json'), JSON.stringify({ name: 'scratch', private: true }));
run(npm, ['install', '--offline', '--no-audit', '--no-fund', '--loglevel=error', tarball], { cwd: project, env });
const installed = join(project, 'node_modules', 'tovak');

// The README's example: the js block after "## Example", saved as the README
// names it, run by the README's command, and its output block.
const readme = readFileSync(join(installed, 'README.md'), 'utf8');
const example = readme.slice(readme.indexOf('## Example'));
const blocks = [...example.matchAll(/^```(\w*)\n(.*?)^```$/gms)].map(([, language, text]) => ({ language, text }));
const code = blocks.find((block) => block.language === 'js');
const command = blocks.find((block) => block.language === 'sh');
const output = blocks.find((block) => block.language === 'text');
const savedAs = example.match(/Saved as `([\w.]+)`/)?.[1];
check(code && command && output && savedAs, 'the README shows the example, its file name, its command and its output');
if (code && command && output && savedAs) {
  writeFileSync(join(project, savedAs), code.text);
  const printed = run('sh', ['-c', command.text], { cwd: project });
  check(printed === output.text, `the README's example printed:\n${printed}\nnot:\n${output.text}`);
}

// Both entries by name from the project, and the same sheet from each.
const script = `
import * as tovak from 'tovak';
import * as inline from 'tovak/inline';
const same = tovak.encode(9, 123).text === inline.encode(9, 123).text;
console.log(JSON.stringify({ exports: Object.keys(tovak).sort(), inline: Object.keys(inline).sort(), same }));
`;
writeFileSync(join(project, 'entries.mjs'), script);
const entries = JSON.parse(run(process.execPath, ['entries.mjs'], { cwd: project }));
check(entries.same, 'tovak and tovak/inline make the same sheet');
check(JSON.stringify(entries.exports) === JSON.stringify(entries.inline), `the entries export ${entries.exports} and ${entries.inline}`);

// The declarations: every export declared, nothing declared that is not exported.
const declarations = readFileSync(join(installed, 'index.d.ts'), 'utf8');
const declared = [...declarations.matchAll(/^export (?:function|const) (\w+)/gm)].map(([, name]) => name).sort();
check(JSON.stringify(declared) === JSON.stringify(entries.exports),
      `index.d.ts declares ${declared.join(', ')}; the package exports ${entries.exports.join(', ')}`);

// A TypeScript host: every function as declared, and each misuse refused
// by the compiler (an @ts-expect-error that is not needed fails the build).
writeFileSync(join(project, 'host.ts'), `import { generate, encode, record, html, json, version, type Sheet } from 'tovak';
import * as inline from 'tovak/inline';
const sheet: Sheet = generate(3, 77);
const total: number = sheet.chains[0].answer.value + (sheet.products[0]?.product.exact?.numerator ?? 0);
const rounded: 'down' | 'up' | undefined = sheet.quotients[0]?.quotient.rounded;
const text: string = encode(10).text + inline.encode(10, 5).text;
const bytes: Uint8Array = record(3, -1).bytes;
const page = html({ classes: [{ level: 3, count: 30, title: '3B' }], paper: 'letter', key: 'only', date: '2026-12-24',
                    reprint: (level, seed, title) => \`/?level=\${level}&seed=\${seed}&t=\${title}\`, note: 'x' });
const lines = json({ levels: [7, 8, 9], seed: 5, count: 2 });
const first: number = page.seed + lines.seed;
console.log(total, rounded, text.length, bytes.length, first, version.length);
// @ts-expect-error a level is a number
generate('3');
// @ts-expect-error paper is 'a4' or 'letter'
html({ levels: 3, paper: 'a5' });
// @ts-expect-error key is 'after', 'none' or 'only'
html({ levels: 3, key: 'before' });
// @ts-expect-error no such option
json({ levels: 3, papr: 'a4' });
// @ts-expect-error a reprint function returns a string
html({ levels: 3, reprint: () => 5 });
`);
const compiled = run(process.execPath, [tsc, '--noEmit', '--strict', '--target', 'es2022', '--module', 'nodenext',
                                         '--moduleResolution', 'nodenext', 'host.ts'], { cwd: project, stdio: 'pipe' });
check(compiled === '', `tsc: ${compiled}`);

finish(`${info.filename} (${info.size} bytes packed, tovak.wasm ${wasmBytes} bytes) installed offline and run`);
