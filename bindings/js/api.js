// The package's functions over an instance of the WebAssembly module: every
// argument checked here, so that the module only ever sees a level 1 to 10
// and a non-zero seed, and every result copied out of the module's memory
// before the next call can overwrite it.
import { ModuleFault, wasmImports } from './wasm_imports.js';

const RECORD_BYTES = 2048;
const LOWEST_SEED = -2147483648;
const HIGHEST_SEED = 4294967295;

// A value as a message shows it: '3' with its quotes, 2.5, NaN, an object's kind.
function shown(value) {
  if (typeof value === 'string') return JSON.stringify(value);
  if (typeof value === 'bigint') return `${value}n`;
  if (typeof value === 'function') return 'a function';
  if (Array.isArray(value)) return 'an array';
  if (value === null) return 'null';
  if (typeof value === 'object') return 'an object';
  return String(value);
}

export function checkLevel(level, name = 'level') {
  if (typeof level !== 'number') {
    throw new TypeError(`tovak: ${name} must be a number 1 to 10, not ${shown(level)}`);
  }
  if (!Number.isInteger(level) || level < 1 || level > 10) {
    throw new RangeError(`tovak: ${name} must be a whole number 1 to 10, not ${shown(level)}`);
  }
  return level;
}

// A 32-bit seed in the unsigned form; null when the caller left it to chance.
export function checkSeed(seed, name = 'seed') {
  if (seed === undefined || seed === null || seed === 0) return null;
  if (typeof seed !== 'number') {
    throw new TypeError(`tovak: ${name} must be a number, not ${shown(seed)}`);
  }
  if (!Number.isInteger(seed) || seed < LOWEST_SEED || seed > HIGHEST_SEED) {
    throw new RangeError(
      `tovak: ${name} must be a whole number -2147483648 to 4294967295 (32 bits), not ${shown(seed)}`,
    );
  }
  return seed >>> 0;
}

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
  let instance = null;
  instance = await WebAssembly.instantiate(module, wasmImports(() => instance.exports.memory));
  const wasm = instance.exports;
  wasm._initialize();

  const decoder = new TextDecoder();
  const memory = () => new Uint8Array(wasm.memory.buffer);
  const seedOf = (seed) => checkSeed(seed) ?? randomSeedFrom(crypto);
  // The library takes the seed as a C int: the same 32 bits, signed.
  const asInt = (seed) => seed | 0;

  function stringAt(pointer) {
    if (pointer === 0) throw new ModuleFault('no result');
    return decoder.decode(memory().subarray(pointer, pointer + wasm.tovak_wasm_result_length()));
  }

  const version = stringAt(wasm.tovak_wasm_version());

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

  return { generate, encode, record, version };
}
