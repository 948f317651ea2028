// A C++17 host: the header compiles and reads the same sheet as the C record.
#include <cstdio>
#include <cstring>
#include <tovak/tovak.hpp>

int main() {
  const tovak::Sheet sheet = tovak::generate(2, 41);
  Worksheet record;
  GetLevelWithSeed(&record, 2, 41);
  int failures = 0;
  if (sheet.products.size() != 10 || sheet.chains.size() != 10) ++failures;
  for (std::size_t p = 0; p < sheet.products.size(); ++p) {
    if (sheet.products[p].product.text() != record.products[p].product) ++failures;
  }
  int rounded = 0;
  for (const tovak::Quotient& q : sheet.quotients) rounded += q.rounded != tovak::Rounded::no;
  if (rounded != 2) ++failures;
  if (tovak::encode(2, 41).compare(0, 2, "2#") != 0) ++failures;
  std::printf("%s\n", failures == 0 ? "C++17 host reads the sheet" : "C++17 host disagrees");
  return failures == 0 ? 0 : 1;
}
