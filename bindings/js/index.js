// tovak in a browser page or a Web Worker: the module is fetched from beside
// this file, and compiled before the importing code runs.
import { bind } from './api.js';

const moduleUrl = new URL('./tovak.wasm', import.meta.url);

async function compileModule() {
  if (typeof WebAssembly.compileStreaming === 'function') {
    try {
      return await WebAssembly.compileStreaming(fetch(moduleUrl));
    } catch (error) {
      // Served with a type other than application/wasm: compiled from its
      // bytes below. A fetch that failed fails again there, and says why.
      if (!(error instanceof TypeError)) throw error;
    }
  }
  const response = await fetch(moduleUrl);
  if (!response.ok) throw new Error(`tovak: ${moduleUrl} answered ${response.status}`);
  return WebAssembly.compile(await response.arrayBuffer());
}

const api = await bind(await compileModule(), globalThis.crypto);

export const { generate, encode, record, html, json, version, languages } = api;
