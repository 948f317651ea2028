/* A host asks for one level 10 worksheet with a fixed seed and prints it. */
#include <stdio.h>
#include <tovak/tovak.h>

int main(void) {
  Worksheet sheet;
  char text[TOVAK_TEXT_BUFFER_SIZE];
  int q, t;

  GetLevelWithSeed(&sheet, 10, 5);
  printf("level %d, %d chains\n", (int)sheet.level, (int)sheet.chain_count);
  for (q = 0; q < sheet.chain_count; ++q) {
    for (t = 0; t < sheet.chains[q].term_count; ++t) {
      const char *term = sheet.chains[q].terms[t];
      if (t == 0) {
        printf("%s", term);
      } else if (term[0] == '-') {
        printf(" - %s", term + 1);
      } else {
        printf(" + %s", term);
      }
    }
    printf(" = %s\n", sheet.chains[q].answer);
  }

  GetLevelToStringWithSeed(10, text, 5);
  printf("%s\n", text);
  return 0;
}
