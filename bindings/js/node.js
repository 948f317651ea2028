// tovak under node: the module is read from disk beside this file.
import { webcrypto } from 'node:crypto';
import { readFile } from 'node:fs/promises';

import { bind } from './api.js';

const bytes = await readFile(new URL('./tovak.wasm', import.meta.url));
// node 18 has Web Crypto only as a module, not yet as a global.
const api = await bind(await WebAssembly.compile(bytes), globalThis.crypto ?? webcrypto);

export const { generate, encode, record, html, json, version, languages } = api;
