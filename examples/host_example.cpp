// A C++ host: one level 3 sheet, its first chain and its rounded products.
#include <iostream>
#include <tovak/tovak.hpp>

int main() {
  const tovak::Sheet sheet = tovak::generate(3, 77);
  std::cout << "level " << sheet.level << ", seed " << sheet.seed << "\n";
  // Refers into sheet without copying, so it needs sheet to stay alive and to have at least one
  // chain.
  const tovak::Chain& chain = sheet.chains[0];
  for (const tovak::Number& term : chain.terms) std::cout << term.text() << " ";
  std::cout << "= " << chain.answer.text() << " (" << chain.answer.scaled() << ")\n";
  for (const tovak::Product& p : sheet.products) {
    // Leaves out products that needed no rounding; for the others, the line shows the rounded
    // answer and the exact value behind it.
    if (p.rounded == tovak::Rounded::no) continue;
    std::cout << p.multiplicand.text() << " x " << p.multiplier.text() << " = " << p.product.text()
              << ", rounded " << tovak::to_string(p.rounded) << " from " << p.exact.to_double()
              << "\n";
  }
  std::cout << tovak::encode(10, 5) << "\n";
}
