// tovak: worksheets of mental-arithmetic drill, as WebAssembly.
//
// Every function is synchronous: the module's WebAssembly is compiled when
// the module is imported (top-level await), so `import { generate } from
// 'tovak'` is all a host needs, in node 18 or later, a browser page or a Web
// Worker. 'tovak/inline' is the same API with the WebAssembly inside the
// JavaScript (one file, nothing else to serve).
//
// Seeds. A seed is any 32-bit integer, signed (-2147483648 up) or unsigned
// (up to 4294967295), taken as unsigned 32 bits as the C library and the
// `tovak` tool take it: -1 and 4294967295 are the same seed. A seed left out
// (or undefined, null or 0) is drawn from crypto.getRandomValues, never 0.
// Every result says the seed that made it, always in the unsigned form
// (1 to 4294967295), the form of the JSON's `seed`, so it can be passed back.
//
// Errors. A level or seed that is not a number, or an option of the wrong
// type or an unknown option name, throws a TypeError; a number out of range
// or not whole (level 0, 11, 2.5, NaN; seed 2 ** 32) or an unknown option
// value (paper 'a5') throws a RangeError. The message names the argument and
// what it accepts. No input ever gives a sheet of another level.

/** Level 1 (hardest) to 10 (easiest). */
export type Level = 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10;

/** A number as on the sheet: its display text and the same number as a value. */
export interface NumberValue {
  /** "4,742", "-0.05", "171.42": exactly as printed. */
  text: string;
  /** 4742, -0.05, 171.42: an integer when the text has no point, else the double nearest it. */
  value: number;
}

/** The exact value of a rounded answer, from its operands, in lowest terms. */
export interface ExactValue {
  numerator: number;
  denominator: number;
  /** The double nearest numerator / denominator. */
  value: number;
}

/**
 * The answer of a product or quotient. At levels 1 to 4 one product and one
 * quotient are rounded down and one of each up, to two decimals; those carry
 * `rounded` and `exact`. Exact answers carry neither.
 */
export interface Answer extends NumberValue {
  /** 'down': the shown answer is at most the exact value; 'up': above it. */
  rounded?: 'down' | 'up';
  exact?: ExactValue;
}

/** An addition-and-subtraction chain; a negative term is subtracted. */
export interface Chain {
  terms: NumberValue[];
  answer: NumberValue;
}

/** multiplicand × multiplier = product */
export interface Product {
  multiplicand: NumberValue;
  multiplier: NumberValue;
  product: Answer;
}

/** dividend ÷ divisor = quotient */
export interface Quotient {
  dividend: NumberValue;
  divisor: NumberValue;
  quotient: Answer;
}

/**
 * One worksheet in the JSON form every tovak host writes (schema 1): the
 * object `tovak LEVEL --seed SEED --format json` prints, member for member.
 */
export interface Sheet {
  schema: 1;
  level: Level;
  /** 1 to 4294967295: the seed that makes this sheet again. */
  seed: number;
  /** Always ten. */
  chains: Chain[];
  /** Ten at levels 1 to 6, none at 7 to 10. */
  products: Product[];
  /** As products. */
  quotients: Quotient[];
}

/** The worksheet of `level` made from `seed` (drawn when left out). */
export function generate(level: number, seed?: number | null): Sheet;

/** The library's text form of a worksheet, and the seed that made it. */
export interface EncodedSheet {
  /** "10#1@5@8@14#5@6@1@12#...": the level, then one group per question. */
  text: string;
  /** 1 to 4294967295. */
  seed: number;
}

/** The same worksheet as `generate` gives, in the library's text form. */
export function encode(level: number, seed?: number | null): EncodedSheet;

/** The library's 2048-byte Worksheet record, and the seed that made it. */
export interface SheetRecord {
  /** Exactly 2048 bytes, laid out as the C header's `Worksheet`; a fresh copy. */
  bytes: Uint8Array;
  /** 1 to 4294967295. */
  seed: number;
}

/** The same worksheet as `generate` gives, as the C library's record. */
export function record(level: number, seed?: number | null): SheetRecord;

/**
 * The line printed at the foot of every sheet that prints that sheet again:
 * a string, in which every `{level}`, `{seed}` and `{title}` is replaced by
 * the sheet's level, (unsigned) seed and class title (URI-encoded, '' for
 * none), e.g. 'https://school.example/tovak/?level={level}&seed={seed}';
 * or a function of the sheet's level, seed and class title that returns the
 * line. One line; a line too long to print at a sheet's foot is refused
 * (RangeError).
 */
export type Reprint = string | ((level: Level, seed: number, title: string) => string);

/** One class of a school's set: `count` sheets of `level` under its own title. */
export interface ClassSheets {
  level: number;
  /** 1 to 10000; default 1. */
  count?: number;
  /** On every sheet and key of the class; default none. */
  title?: string;
}

/** What a set of sheets holds and how it is printed: the tool's options. */
export interface DocumentOptions {
  /**
   * The levels of the set, in the order given (the tool's `3` or `7,8,9`):
   * one level or a list of 1 to 10 levels. `count` sheets of each, all
   * sheets of one level before the next.
   */
  levels?: number | number[];
  /**
   * Instead of levels, count and title (the tool's --classes FILE): a
   * school's classes in print order, each its own level, count and title,
   * on consecutive seeds class after class. Exactly one of levels and
   * classes is given; a set makes at most 10000 sheets.
   */
  classes?: ClassSheets[];
  /** The first sheet's seed (the tool's --seed); drawn when left out. */
  seed?: number | null;
  /** Sheets of each level, 1 to 10000 (--count); default 1. */
  count?: number;
  /**
   * --paper: 'a4' (default) or 'letter'. html() only: json() throws a
   * TypeError for it, as the tool refuses --paper with --format json.
   */
  paper?: 'a4' | 'letter';
  /** --key: 'after' (default) the sheets, 'none', or 'only' the keys. html() only, as paper. */
  key?: 'after' | 'none' | 'only';
  /**
   * --title, printed on every sheet and key: one line (no line break) that
   * fits two lines of a sheet's heading. html() only, as paper.
   */
  title?: string;
  /**
   * --date: the day printed on every sheet, 'YYYY-MM-DD' (a day of the
   * calendar; '2026-02-30' is a RangeError). Left out: a line to write it
   * on. html() only, as paper.
   */
  date?: string;
  /**
   * --lang: the language of the printed labels and numbers, a code of the
   * tool's languages ('de', 'pt-BR', 'pt_BR', 'fa', ...; an unknown one is a
   * RangeError listing them). Left out: English (a page has no environment
   * to take it from, as the tool does). html() only, as paper.
   */
  lang?: string;
  /** --digits: the language's own digits ('native') or 0-9 ('latin'). html() only, as paper. */
  digits?: 'latin' | 'native';
  /**
   * The reprint line of every sheet. html() only, as paper. Left out: the
   * command the tool prints for the same run written to standard output
   * (`tovak 3 --seed 77 -o level3-seed77.html`), so that html() equals
   * `tovak ... --format html` to the byte.
   */
  reprint?: Reprint;
  /**
   * Words shown on screen (never printed) under the document's note on how
   * to print it. html() only, as paper. Left out: the tool's own words (that
   * it can also write the PDF) when `reprint` is left out too, else none.
   */
  note?: string;
}

/** A document and the first seed of its set. */
export interface Document {
  /** Exactly what the tool writes for the same options. */
  text: string;
  /** The first sheet's seed, 1 to 4294967295; the others follow it, one by one. */
  seed: number;
}

/**
 * The set as one self-contained HTML document for printing (what
 * `tovak LEVELS --format html` writes): one sheet to a page, then the keys.
 */
export function html(options: DocumentOptions): Document;

/** The set as JSON lines (what `tovak LEVELS --format json` writes): one Sheet per line. */
export function json(options: DocumentOptions): Document;

/** The version of tovak, "0.1.0". */
export const version: string;

/** A language the printed pages can be in: the `lang` of html(). */
export interface Language {
  /** "de", "pt_BR": what `lang` takes. */
  code: string;
  /** "German": in English, for a list to choose from. */
  name: string;
  /** Persian and Arabic: the pages read from the right. */
  rightToLeft: boolean;
}

/** Every language of the printed pages, English first. */
export const languages: readonly Language[];
