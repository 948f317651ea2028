// A random first seed, 1 to 4294967295, from the browser's cryptographic
// source (never Math.random, whose sequence a page cannot vouch for).
export function randomSeed(crypto = globalThis.crypto) {
  const word = new Uint32Array(1);
  do crypto.getRandomValues(word);
  while (word[0] === 0);
  return word[0];
}
