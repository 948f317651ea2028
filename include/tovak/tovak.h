/*
 * tovak: worksheets of mental-arithmetic drill for abacus-style calculation.
 *
 * One call composes one worksheet of a level from 1 (hardest) to 10
 * (easiest): ten addition-and-subtraction chains and, at levels 1 to 6, ten
 * multiplications and ten divisions. Every number is display text; every
 * question carries its answer. A non-zero seed reproduces a worksheet
 * exactly at every level: the same 2048 bytes on every platform, compiler,
 * build type and machine speed. A seeded call never reads the clock.
 *
 * Cost: most sheets take well under a millisecond (levels 1, 2, 7, 10) to
 * about a tenth of a second (levels 8, 9); the slowest seen over seeds 1 to
 * 300 of each level took about 1 s (level 5) and half a second (levels 4,
 * 8, 9) in a release build.
 *
 * The interface is plain C and compiles as C and as C++.
 */
#ifndef TOVAK_TOVAK_H
#define TOVAK_TOVAK_H

#include <stddef.h>
#include <stdint.h>

#define TOVAK_VERSION_MAJOR 0
#define TOVAK_VERSION_MINOR 1
#define TOVAK_VERSION_PATCH 0
#define TOVAK_VERSION_NUMBER \
  (TOVAK_VERSION_MAJOR * 10000 + TOVAK_VERSION_MINOR * 100 + TOVAK_VERSION_PATCH)
#define TOVAK_VERSION_STRING "0.1.0"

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
#define TOVAK_MAX_CHAINS 10
#define TOVAK_MAX_TERMS 12
#define TOVAK_MAX_PRODUCTS 10
#define TOVAK_MAX_QUOTIENTS 10

/*
 * Every text field holds a NUL-terminated display text ("1,234", "-0.05",
 * "12.3400") followed by zeros to the end of its 10 bytes. Integers are
 * signed 32-bit in the host's byte order.
 */

/* An addition-and-subtraction chain; a negative term is subtracted. */
typedef struct ChainQuestion {
  int32_t term_count;
  char terms[TOVAK_MAX_TERMS][TOVAK_NUMBER_TEXT_SIZE];
  char answer[TOVAK_NUMBER_TEXT_SIZE];
  uint8_t reserved[2];
} ChainQuestion;

/* multiplicand x multiplier = product */
typedef struct ProductQuestion {
  char multiplicand[TOVAK_NUMBER_TEXT_SIZE];
  char multiplier[TOVAK_NUMBER_TEXT_SIZE];
  char product[TOVAK_NUMBER_TEXT_SIZE];
} ProductQuestion;

/* dividend / divisor = quotient */
typedef struct QuotientQuestion {
  char dividend[TOVAK_NUMBER_TEXT_SIZE];
  char divisor[TOVAK_NUMBER_TEXT_SIZE];
  char quotient[TOVAK_NUMBER_TEXT_SIZE];
} QuotientQuestion;

/* One worksheet: exactly 2048 bytes; every byte not written is 0. */
typedef struct Worksheet {
  int32_t level;
  int32_t chain_count;
  int32_t product_count;
  int32_t quotient_count;
  ChainQuestion chains[TOVAK_MAX_CHAINS];
  ProductQuestion products[TOVAK_MAX_PRODUCTS];
  QuotientQuestion quotients[TOVAK_MAX_QUOTIENTS];
  uint8_t reserved[72];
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
 * A level outside 1 to 10 gives a level 1 worksheet.
 * Returns `destination`; a null destination is left alone and null returned.
 * Thread safety: safe to call from several threads at once; each call has
 * its own random source and touches neither the C library's rand() nor any
 * other shared state.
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
 * writes it as text into `buffer` (TOVAK_TEXT_BUFFER_SIZE writable chars):
 * the level and "#", then one group per question, fields closed by "@" and
 * groups by "#", for example "10#7@1@5@13#9@7@1@17#...". Every char after
 * the terminating NUL is 0. The text never exceeds the buffer.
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
