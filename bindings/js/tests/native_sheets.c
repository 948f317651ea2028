/* The native build's sheets, for the JavaScript package's identity tests:
 * for every seed given and every level 1 to 10, one line
 *   LEVEL SEED RECORD TEXT
 * with the seed as given, the 2048-byte record in hex, and the text form,
 * both from the four exported functions.
 *
 *   tovak_native_sheets SEED... */
#include <stdio.h>
#include <stdlib.h>
#include <tovak/tovak.h>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    char* end = NULL;
    const long long seed = strtoll(argv[i], &end, 10);
    if (*argv[i] == '\0' || *end != '\0' || seed < -2147483648LL || seed > 2147483647LL) {
      fprintf(stderr, "tovak_native_sheets: not a signed 32-bit seed: %s\n", argv[i]);
      return 2;
    }
    for (int level = 1; level <= 10; ++level) {
      Worksheet sheet;
      char text[TOVAK_TEXT_BUFFER_SIZE];
      GetLevelWithSeed(&sheet, level, (int)seed);
      GetLevelToStringWithSeed(level, text, (int)seed);
      printf("%d %lld ", level, seed);
      const unsigned char* bytes = (const unsigned char*)&sheet;
      for (size_t b = 0; b < sizeof sheet; ++b) printf("%02x", bytes[b]);
      printf(" %s\n", text);
    }
  }
  return fflush(stdout) == 0 ? 0 : 1;
}
