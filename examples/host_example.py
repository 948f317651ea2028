"""A Python host: one level 3 sheet, its first chain and its rounded products."""
import tovak

sheet = tovak.generate(3, seed=77)
print(f"level {sheet.level}, seed {sheet.seed}")
chain = sheet.chains[0]
print(" ".join(term.text for term in chain.terms), "=", chain.answer.text, f"({chain.answer.value})")
for p in sheet.products:
    if p.rounded:
        print(f"{p.multiplicand.text} x {p.multiplier.text} = {p.product.text},"
              f" rounded {p.rounded} from {float(p.exact)}")
print(tovak.encode(10, seed=5))
