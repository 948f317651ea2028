/* The native side of the package's speed comparison: per level, the best of
 * ROUNDS runs over seeds FIRST to LAST of GetLevelWithSeed, in microseconds
 * per sheet, one line "LEVEL MICROSECONDS" each.
 *
 *   tovak_native_sheet_times FIRST LAST ROUNDS */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <tovak/tovak.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: tovak_native_sheet_times FIRST LAST ROUNDS\n");
    return 2;
  }
  const int first = atoi(argv[1]);
  const int last = atoi(argv[2]);
  const int rounds = atoi(argv[3]);
  if (first == 0 || last < first || rounds < 1 || (first < 0 && last >= 0)) {
    fprintf(stderr, "tovak_native_sheet_times: seeds must be a non-zero range, rounds at least 1\n");
    return 2;
  }
  for (int level = 1; level <= 10; ++level) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
      Worksheet sheet;
      const double start = Now();
      for (int seed = first; seed <= last; ++seed) GetLevelWithSeed(&sheet, level, seed);
      const double seconds = Now() - start;
      if (seconds < best) best = seconds;
    }
    printf("%d %.3f\n", level, best * 1e6 / (last - first + 1));
  }
  return 0;
}
