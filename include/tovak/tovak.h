/*
 * tovak: worksheets of mental-arithmetic drill for abacus-style calculation.
 *
 * One call composes one worksheet of a level from 1 (hardest) to 10
 * (easiest) and hands it over either as a fixed 2048-byte record
 * (Worksheet) or as one line of text:
 *
 *   levels 1 to 6   ten addition-and-subtraction chains, ten multiplications
 *                   and ten divisions;
 *   levels 7 to 10  ten chains only.
 *
 * Every number is display text ("1,234", "-0.05", "12.3400"), and every
 * question carries its answer. A non-zero seed reproduces a worksheet
 * exactly: the same 2048 bytes on every platform, compiler, build type and
 * machine speed. A seeded call never reads the clock.
 *
 * Usage:
 *
 *   #include <stdio.h>
 *   #include <tovak/tovak.h>
 *
 *   Worksheet sheet;
 *   char text[TOVAK_TEXT_BUFFER_SIZE];
 *   int q;
 *
 *   GetLevelWithSeed(&sheet, 10, 5);
 *   for (q = 0; q < sheet.chain_count; ++q)
 *     printf("%s %s %s = %s\n", sheet.chains[q].terms[0], sheet.chains[q].terms[1],
 *            sheet.chains[q].terms[2], sheet.chains[q].answer);
 *
 *   GetLevelToStringWithSeed(10, text, 5);
 *   puts(text);  // 10#1@5@8@14#5@6@1@12#...
 *
 * State and threads: the library keeps no global state. There is nothing to
 * initialise or tear down, and loading or unloading it does no work. Each
 * call works on its own automatic state, with its own random source, and
 * allocates nothing on the heap, so any number of threads may call any of
 * the four functions at once; no call draws from or reseeds the C library's
 * random generator.
 *
 * Cost: one call does all its work before it returns, and how long that
 * takes depends on the seed. Most sheets take well under a millisecond
 * (levels 1, 2, 7, 10) up to about a twentieth of a second (levels 8, 9). The
 * slowest sheet seen over seeds 1 to 2000 of each level, in a release build:
 * level 5 about 0.6 s; levels 3, 4 and 9 about 0.5 s; levels 6 and 8 about
 * 0.4 s; the other levels a few milliseconds.
 *
 * The interface is plain C; the header compiles as C89, C99 and later, and
 * as C++98 and later.
 */
#ifndef TOVAK_TOVAK_H
#define TOVAK_TOVAK_H

#include <stddef.h>
#include <stdint.h>

/* The version: the three numbers below are its one source (the build reads
 * them from here); the number and the string are made from them. */
#define TOVAK_VERSION_MAJOR 0
#define TOVAK_VERSION_MINOR 1
#define TOVAK_VERSION_PATCH 0
#define TOVAK_VERSION_NUMBER \
  (TOVAK_VERSION_MAJOR * 10000 + TOVAK_VERSION_MINOR * 100 + TOVAK_VERSION_PATCH)
#define TOVAK_STRINGIFY_(x) #x
#define TOVAK_STRINGIFY(x) TOVAK_STRINGIFY_(x)
/* "0.1.0" */
#define TOVAK_VERSION_STRING           \
  TOVAK_STRINGIFY(TOVAK_VERSION_MAJOR) \
  "." TOVAK_STRINGIFY(TOVAK_VERSION_MINOR) "." TOVAK_STRINGIFY(TOVAK_VERSION_PATCH)

#if defined(_WIN32)
#if defined(TOVAK_BUILDING_LIBRARY)
#define TOVAK_API __declspec(dllexport)
#else
#define TOVAK_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) || defined(__clang__)
#define TOVAK_API __attribute__((visibility("default")))
#else
#define TOVAK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes of one number text: at most 9 characters and the NUL. */
#define TOVAK_NUMBER_TEXT_SIZE 10
/* Bytes of a Worksheet record and of the text buffer of the text functions. */
#define TOVAK_WORKSHEET_SIZE 2048
#define TOVAK_TEXT_BUFFER_SIZE 2048
/* Room of the record: questions of each kind, and terms of one chain. A
 * worksheet fills ten questions of each kind it has and at most ten terms. */
#define TOVAK_MAX_CHAINS 10
#define TOVAK_MAX_TERMS 12
#define TOVAK_MAX_PRODUCTS 10
#define TOVAK_MAX_QUOTIENTS 10

/*
 * Number texts. Every text field holds a NUL-terminated display text of at
 * most 9 characters followed by zeros to the end of its 10 bytes: a whole
 * number with comma thousands groups ("1,234", "-56"), or a number with a
 * point and a fixed count of decimals ("0.67", "-12.05", "2.3200"). A
 * negative term is subtracted. Integers are signed 32-bit in the host's byte
 * order.
 *
 * Decimals. Two-decimal texts stand for whole numbers read as hundredths:
 * the chain term 123 is shown as 1.23, and its chain is composed and checked
 * as the whole numbers are.
 *   - Chains: entries 5 to 9 (terms and answer) at levels 1 to 5; every
 *     other chain is whole numbers.
 *   - Products and quotients, levels 1 to 4 only: two of the ten questions
 *     of each section, at the same two positions in both sections, are
 *     decimal questions; all other questions are whole numbers. In a decimal
 *     multiplication both factors have two decimals and the product is the
 *     exact product (four decimals) rounded half up to two. In a decimal
 *     division the divisor and the quotient have two decimals and the
 *     dividend four; the quotient shown is the true quotient rounded to two
 *     decimals, which is never an exact half. In each section one of the two
 *     rounds down (the dropped places are below one half) and the other
 *     rounds up.
 *   - Every whole-number division divides without remainder.
 */

/* An addition-and-subtraction chain: the terms, in order, and their sum.
 * Every running total of the terms is 0 or more. */
typedef struct ChainQuestion {
  /* Terms in `terms`, from slot 0: 10 at levels 1 and 2, 8 at 3 and 4,
   * 7 at 5 and 6, 6 at 7, 5 at 8, 4 at 9, 3 at 10. Slots past it are 0. */
  int32_t term_count;
  /* The terms; a negative one ("-345") is subtracted, the first never is. */
  char terms[TOVAK_MAX_TERMS][TOVAK_NUMBER_TEXT_SIZE];
  /* The sum of the terms with their signs, shown like the terms. */
  char answer[TOVAK_NUMBER_TEXT_SIZE];
  uint8_t reserved[2]; /* 0 */
} ChainQuestion;

/* multiplicand x multiplier = product */
typedef struct ProductQuestion {
  char multiplicand[TOVAK_NUMBER_TEXT_SIZE];
  char multiplier[TOVAK_NUMBER_TEXT_SIZE];
  char product[TOVAK_NUMBER_TEXT_SIZE]; /* exact, or rounded: see Decimals */
} ProductQuestion;

/* dividend / divisor = quotient */
typedef struct QuotientQuestion {
  char dividend[TOVAK_NUMBER_TEXT_SIZE];
  char divisor[TOVAK_NUMBER_TEXT_SIZE];
  char quotient[TOVAK_NUMBER_TEXT_SIZE]; /* exact, or rounded: see Decimals */
} QuotientQuestion;

/* One worksheet: exactly 2048 bytes; every byte not written is 0. */
typedef struct Worksheet {
  /* The level actually made: the level asked for when it is 1 to 10, else 1. */
  int32_t level;
  /* Entries of `chains` that hold a question, from entry 0: always 10. */
  int32_t chain_count;
  /* Entries of `products` that hold a question: 10 at levels 1 to 6, else 0. */
  int32_t product_count;
  /* Entries of `quotients` that hold a question: as product_count. */
  int32_t quotient_count;
  ChainQuestion chains[TOVAK_MAX_CHAINS];
  ProductQuestion products[TOVAK_MAX_PRODUCTS];    /* past product_count: 0 */
  QuotientQuestion quotients[TOVAK_MAX_QUOTIENTS]; /* past quotient_count: 0 */
  uint8_t reserved[72];                            /* 0 */
} Worksheet;

/* The record layout is an external interface: pin every size and offset. */
#if defined(__cplusplus) && __cplusplus >= 201103L
#define TOVAK_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#elif !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define TOVAK_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#else
#define TOVAK_STATIC_ASSERT_JOIN2(a, b) a##b
#define TOVAK_STATIC_ASSERT_JOIN(a, b) TOVAK_STATIC_ASSERT_JOIN2(a, b)
#define TOVAK_STATIC_ASSERT(cond, msg) \
  typedef char TOVAK_STATIC_ASSERT_JOIN(tovak_assert_, __LINE__)[(cond) ? 1 : -1]
#endif

TOVAK_STATIC_ASSERT(sizeof(ChainQuestion) == 136, "ChainQuestion is 136 bytes");
TOVAK_STATIC_ASSERT(offsetof(ChainQuestion, term_count) == 0, "term_count at 0");
TOVAK_STATIC_ASSERT(offsetof(ChainQuestion, terms) == 4, "terms at 4");
TOVAK_STATIC_ASSERT(offsetof(ChainQuestion, answer) == 124, "answer at 124");
TOVAK_STATIC_ASSERT(offsetof(ChainQuestion, reserved) == 134, "reserved at 134");
TOVAK_STATIC_ASSERT(sizeof(ProductQuestion) == 30, "ProductQuestion is 30 bytes");
TOVAK_STATIC_ASSERT(offsetof(ProductQuestion, multiplicand) == 0, "multiplicand at 0");
TOVAK_STATIC_ASSERT(offsetof(ProductQuestion, multiplier) == 10, "multiplier at 10");
TOVAK_STATIC_ASSERT(offsetof(ProductQuestion, product) == 20, "product at 20");
TOVAK_STATIC_ASSERT(sizeof(QuotientQuestion) == 30, "QuotientQuestion is 30 bytes");
TOVAK_STATIC_ASSERT(offsetof(QuotientQuestion, dividend) == 0, "dividend at 0");
TOVAK_STATIC_ASSERT(offsetof(QuotientQuestion, divisor) == 10, "divisor at 10");
TOVAK_STATIC_ASSERT(offsetof(QuotientQuestion, quotient) == 20, "quotient at 20");
TOVAK_STATIC_ASSERT(sizeof(Worksheet) == TOVAK_WORKSHEET_SIZE, "Worksheet is 2048 bytes");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, level) == 0, "level at 0");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, chain_count) == 4, "chain_count at 4");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, product_count) == 8, "product_count at 8");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, quotient_count) == 12, "quotient_count at 12");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, chains) == 16, "chains at 16");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, products) == 1376, "products at 1376");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, quotients) == 1676, "quotients at 1676");
TOVAK_STATIC_ASSERT(offsetof(Worksheet, reserved) == 1976, "reserved at 1976");

/*
 * GetLevel: composes a worksheet of `level` and copies it into the
 * caller's `destination` (2048 writable bytes), seeded from the calendar
 * clock in whole seconds: two calls in the same second give the same sheet.
 * A level outside 1 to 10 gives a level 1 worksheet (its `level` reads 1).
 * Returns `destination`; a null destination is left alone and null returned.
 * Thread safety: safe to call from several threads at once; each call has
 * its own random source and touches no state shared with other calls or
 * with the host.
 */
TOVAK_API Worksheet *GetLevel(Worksheet *destination, int level);

/*
 * GetLevelWithSeed: as GetLevel, with the random source seeded by `seed`
 * (taken as an unsigned 32-bit value). The same non-zero seed and level
 * give the same 2048 bytes on every platform, compiler and machine; seed 0
 * means the clock, as in GetLevel.
 * Returns `destination` (null stays null and nothing is written).
 * Thread safety: safe to call from several threads at once.
 */
TOVAK_API Worksheet *GetLevelWithSeed(Worksheet *destination, int level, int seed);

/*
 * GetLevelToString: composes a worksheet as GetLevel does (clock seed) and
 * writes it as text into `buffer` (TOVAK_TEXT_BUFFER_SIZE writable chars).
 * The text holds every field of the record in order, fields closed by "@"
 * and questions by "#":
 *
 *   text     = level "#" chain{chain_count} product{product_count}
 *              quotient{quotient_count}
 *   chain    = (term "@"){term_count} answer "#"
 *   product  = multiplicand "@" multiplier "@" product "#"
 *   quotient = dividend "@" divisor "@" quotient "#"
 *
 * where level is the record's level in decimal and every other field is its
 * number text; for example "10#7@1@5@13#9@7@1@17#..." (ten chain groups).
 * The text carries no counts: a reader splits it at "#" and knows from the
 * level that levels 1 to 6 have ten groups of each kind, levels 7 to 10 ten
 * chain groups only. It is at most 1,702 characters before the NUL (levels
 * 1 and 2: ten chains of ten terms, ten products, ten quotients, every text
 * at its 9-character longest), and every char after the NUL is 0, so it
 * always fits the buffer.
 * Returns 0; a null buffer is not written.
 * Thread safety: safe to call from several threads at once.
 */
TOVAK_API int GetLevelToString(int level, char *buffer);

/*
 * GetLevelToStringWithSeed: as GetLevelToString, seeded by `seed`
 * (0 means the clock). The same non-zero seed and level give the same text
 * as the record that GetLevelWithSeed returns, field for field.
 * Returns 0; a null buffer is not written.
 * Thread safety: safe to call from several threads at once.
 */
TOVAK_API int GetLevelToStringWithSeed(int level, char *buffer, int seed);

#ifdef __cplusplus
}
#endif

#endif /* TOVAK_TOVAK_H */
