// node inline_wasm.mjs MODULE.wasm OUT.js: the module as a base64 string
// exported by a JavaScript file, for the package's one-file entry.
import { readFileSync, writeFileSync } from 'node:fs';

const [wasmPath, outPath] = process.argv.slice(2);
const base64 = readFileSync(wasmPath).toString('base64');
writeFileSync(outPath, `// The module tovak.wasm, as base64.\nexport default '${base64}';\n`);
