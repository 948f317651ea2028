// tovak with the module inside this JavaScript: nothing is fetched, so a
// page made of one file, or opened from disk, can use it.
import { bind } from './api.js';
import moduleBase64 from './wasm_base64.js';

function bytesOf(base64) {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const api = await bind(await WebAssembly.compile(bytesOf(moduleBase64)), globalThis.crypto);

export const { generate, encode, record, html, json, version, languages } = api;
