/* The header in the oldest dialects it promises, C89 and C++98 (this file
 * is compiled as both): it compiles warning-free, and its version string
 * is the three version numbers. */
#include <stdio.h>
#include <string.h>
#include <tovak/tovak.h>

int main(void) {
  char expected[32];
  Worksheet sheet;
  sprintf(expected, "%d.%d.%d", TOVAK_VERSION_MAJOR, TOVAK_VERSION_MINOR, TOVAK_VERSION_PATCH);
  if (strcmp(TOVAK_VERSION_STRING, expected) != 0) {
    fprintf(stderr, "version string %s, numbers %s\n", TOVAK_VERSION_STRING, expected);
    return 1;
  }
  if (GetLevelWithSeed(&sheet, 10, 5) != &sheet || sheet.level != 10) return 1;
  return 0;
}
