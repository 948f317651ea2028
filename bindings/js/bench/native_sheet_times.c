/* The native side of the package's speed comparison: the best of ROUNDS
 * runs of GetLevelWithSeed over seeds FIRST to LAST at LEVEL, printed as
 * microseconds per sheet.
 *
 *   tovak_native_sheet_times LEVEL FIRST LAST ROUNDS */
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
  if (argc != 5) {
    fprintf(stderr, "usage: tovak_native_sheet_times LEVEL FIRST LAST ROUNDS\n");
    return 2;
  }
  const int level = atoi(argv[1]);
  const int first = atoi(argv[2]);
  const int last = atoi(argv[3]);
  const int rounds = atoi(argv[4]);
  if (level < 1 || level > 10 || first < 1 || last < first || rounds < 1) {
    fprintf(stderr,
            "tovak_native_sheet_times: a level 1 to 10, seeds 1 <= FIRST <= LAST, ROUNDS >= 1\n");
    return 2;
  }
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    Worksheet sheet;
    const double start = Now();
    for (int seed = first; seed <= last; ++seed) GetLevelWithSeed(&sheet, level, seed);
    const double seconds = Now() - start;
    if (seconds < best) best = seconds;
  }
  printf("%.3f\n", best * 1e6 / (last - first + 1));
  return 0;
}
