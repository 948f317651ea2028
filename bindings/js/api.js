// The package's functions over an instance of the WebAssembly module. Every
// argument is checked first (checks.js), so that the module only ever sees a
// level 1 to 10 and a non-zero seed, and every result is copied out of the
// module's memory before the next call can overwrite it.
import { checkDocumentOptions, checkLevel, checkLine, checkSeed } from './checks.js';
import { ModuleFault, wasmImports } from './wasm_imports.js';

const RECORD_BYTES = 2048;

function randomSeedFrom(crypto) {
  if (!crypto || typeof crypto.getRandomValues !== 'function') {
    throw new Error('tovak: no crypto.getRandomValues here to draw a seed; pass a seed');
  }
  const word = new Uint32Array(1);
  // Zero would ask the library for its clock seed; it comes once in 2 ** 32.
  do crypto.getRandomValues(word);
  while (word[0] === 0);
  return word[0];
}

export async function bind(module, crypto) {
  let wasm = null;
  const memory = () => new Uint8Array(wasm.memory.buffer);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // A string in the module's memory, from its malloc, NUL-terminated.
  function stringIn(text) {
    const bytes = encoder.encode(text);
    const pointer = wasm.malloc(bytes.length + 1);
    if (pointer === 0) throw new ModuleFault('out of memory');
    const view = memory();
    view.set(bytes, pointer);
    view[pointer + bytes.length] = 0;
    return { pointer, size: bytes.length };
  }

  // The reprint function of the document being written, and what it threw.
  let reprint = null;
  let reprintError = null;
  const host = {
    memory: () => wasm.memory,
    reprintLine(level, seed, titlePointer) {
      try {
        const view = memory();
        const title = decoder.decode(view.subarray(titlePointer, view.indexOf(0, titlePointer)));
        return stringIn(checkLine(reprint(level, seed, title), 'the reprint line')).pointer;
      } catch (error) {
        reprintError = error;
        return 0;
      }
    },
  };
  const instance = await WebAssembly.instantiate(module, wasmImports(host));
  wasm = instance.exports;
  wasm._initialize();

  const seedOf = (seed) => checkSeed(seed) ?? randomSeedFrom(crypto);
  // The library takes the seed as a C int: the same 32 bits, signed.
  const asInt = (seed) => seed | 0;
  const resultText = (pointer) => decoder.decode(memory().subarray(pointer, pointer + wasm.tovak_wasm_result_length()));
  function stringAt(pointer) {
    if (pointer === 0) throw new ModuleFault('no result');
    return resultText(pointer);
  }

  const version = stringAt(wasm.tovak_wasm_version());
  const languages = Object.freeze(
    JSON.parse(stringAt(wasm.tovak_wasm_languages())).map((language) => Object.freeze(language)));

  function encode(level, seed) {
    checkLevel(level);
    const used = seedOf(seed);
    return { text: stringAt(wasm.tovak_wasm_text(level, asInt(used))), seed: used };
  }

  function record(level, seed) {
    checkLevel(level);
    const used = seedOf(seed);
    const pointer = wasm.tovak_wasm_record(level, asInt(used));
    if (pointer === 0) throw new ModuleFault('no record');
    return { bytes: memory().slice(pointer, pointer + RECORD_BYTES), seed: used };
  }

  function generate(level, seed) {
    checkLevel(level);
    const used = seedOf(seed);
    return JSON.parse(stringAt(wasm.tovak_wasm_json(level, asInt(used))));
  }

  function documentOf(options, format) {
    const checked = checkDocumentOptions(options, format);
    const seed = checked.seed ?? randomSeedFrom(crypto);
    const request = stringIn(JSON.stringify({ ...checked.request, seed }));
    reprint = checked.reprint;
    reprintError = null;
    let pointer;
    try {
      pointer = wasm.tovak_wasm_document(request.pointer, request.size);
    } finally {
      wasm.free(request.pointer);
      reprint = null;
    }
    if (reprintError) throw reprintError;
    if (pointer === 0) throw new RangeError(`tovak: ${stringAt(wasm.tovak_wasm_last_result())}`);
    return { text: resultText(pointer), seed };
  }

  const html = (options) => documentOf(options, 'html');
  const json = (options) => documentOf(options, 'json');

  return { generate, encode, record, html, json, version, languages };
}
