/* The public header used from C: every function called, results checked. */
#include <stdio.h>
#include <string.h>
#include <tovak/tovak.h>

static int failures = 0;

/* A failed check is counted and the run goes on, so one run reports them all. The do-while wrapper
   makes the macro a single statement, usable in an unbraced if. */
#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                \
    }                                                            \
  } while (0)

int main(void) {
  Worksheet a, b;
  char text[TOVAK_TEXT_BUFFER_SIZE], text2[TOVAK_TEXT_BUFFER_SIZE];

  CHECK(sizeof(Worksheet) == 2048);
  CHECK(GetLevelWithSeed(&a, 10, 5) == &a);
  CHECK(a.level == 10 && a.chain_count == 10 && a.product_count == 0);
  CHECK(GetLevelToStringWithSeed(10, text, 5) == 0);
  /* The level comes first, then ten groups of three terms and their sum: 4@7@-8@3 is 4 + 7 - 8 =
     3. */
  CHECK(strcmp(text,
               "10#1@5@8@14#5@6@1@12#2@4@7@13#4@7@-8@3#2@3@-5@0#7@2@9@18#8@3@6@17#1@6@2@9#9@-2@4@"
               "11#6@9@-3@12#") == 0);

  /* Clock seeds: retried when a second boundary falls between the calls. */
  {
    int tries, same = 0;
    for (tries = 0; tries < 3 && !same; ++tries) {
      CHECK(GetLevel(&a, 10) == &a);
      /* Seed 0 asks for the clock, so both calls agree when they fall in the same second. */
      CHECK(GetLevelWithSeed(&b, 10, 0) == &b);
      same = memcmp(&a, &b, sizeof a) == 0;
    }
    CHECK(same);
    /* Without this reset the success of the record loop would skip the text loop. */
    same = 0;
    for (tries = 0; tries < 3 && !same; ++tries) {
      CHECK(GetLevelToString(10, text) == 0);
      CHECK(GetLevelToStringWithSeed(10, text2, 0) == 0);
      same = strcmp(text, text2) == 0;
    }
    CHECK(same);
  }

  CHECK(GetLevelWithSeed(NULL, 10, 5) == NULL);
  CHECK(GetLevelToStringWithSeed(10, NULL, 5) == 0);

  if (failures == 0) printf("C interface: all checks passed\n");
  /* The exit status carries the result to the test runner. */
  return failures == 0 ? 0 : 1;
}
