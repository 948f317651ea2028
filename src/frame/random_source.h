// The random source behind every draw of a worksheet: PCG32 (XSH RR, 64-bit
// state, 32-bit output). One object per call, so a seed gives the same sheet
// everywhere and concurrent calls never disturb each other or any state of the
// host.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace tovak {

// A bound that many draws are reduced by, with the remainder found by a
// multiply and a shift instead of a division: the shuffles' bounds are known
// only at run time, and a division costs several times a draw. Exact for
// every draw: for x below 2^31 and l = ceil(log2 bound), the multiplier
// ceil(2^(31 + l) / bound) gives floor(x / bound) = (x * multiplier) >> (31 + l)
// (Granlund and Montgomery, "Division by invariant integers using
// multiplication", 1994, theorem 4.2), and the product stays below 2^63.
class DrawBound {
 public:
  explicit DrawBound(int32_t bound)
      : bound_(static_cast<uint32_t>(bound)),
        shift_(31 + static_cast<int>(std::bit_width(static_cast<uint32_t>(bound) - 1u))),
        // A bound of 0 is never drawn by (Below(0) would divide by zero);
        // constructing one for a loop that makes no draw must not.
        multiplier_(bound_ == 0 ? 0 : ((uint64_t{1} << shift_) + bound_ - 1) / bound_) {}

  int32_t bound() const { return static_cast<int32_t>(bound_); }

  // x % bound for 0 <= x < 2^31.
  int32_t Remainder(int32_t x) const {
    const auto v = static_cast<uint64_t>(x);
    const auto quotient = static_cast<uint32_t>((v * multiplier_) >> shift_);
    return static_cast<int32_t>(static_cast<uint32_t>(x) - quotient * bound_);
  }

 private:
  uint32_t bound_;
  int shift_;
  uint64_t multiplier_;
};

// The values a block of the random source holds.
inline constexpr int kRandomBlock = 1024;

// Two values of the source, in the order drawn.
struct ValuePair {
  uint32_t first;
  uint32_t second;
};

// The generator itself, shared by both ways of drawing from it.
struct Pcg32 {
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
  static constexpr uint64_t kIncrement = (uint64_t{54} << 1) | 1u;

  static constexpr uint64_t Step(uint64_t state) { return state * kMultiplier + kIncrement; }

  // Two steps as one: Step(Step(state)) = state * kMultiplier^2 +
  // kIncrement * (kMultiplier + 1), modulo 2^64.
  static constexpr uint64_t kMultiplier2 = kMultiplier * kMultiplier;
  static constexpr uint64_t kIncrement2 = kIncrement * (kMultiplier + 1);
  static constexpr uint64_t StepTwice(uint64_t state) { return state * kMultiplier2 + kIncrement2; }

  // The state of stream 54 after seeding, as PCG32's own reference code
  // seeds a stream, so that its reference outputs hold here too (the tests
  // check seed 42).
  static constexpr uint64_t Seeded(uint32_t seed) { return Step(Step(0) + seed); }

  // XSH RR: the output that the state before a step yields.
  static constexpr uint32_t Output(uint64_t old) {
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // The steps from one state to another. Bit k of the distance is settled
  // by a step of 2^k, which leaves the k bits below it alone (the LCG's low
  // k bits run with period 2^k), as PCG computes the distance between two
  // of its generators.
  static constexpr uint64_t StepsBetween(uint64_t from, uint64_t to) {
    uint64_t at = from;
    uint64_t multiplier = kMultiplier;
    uint64_t increment = kIncrement;
    uint64_t distance = 0;
    for (int bit = 0; bit < 64 && at != to; ++bit) {
      const uint64_t mask = uint64_t{1} << bit;
      if ((at & mask) != (to & mask)) {
        at = at * multiplier + increment;
        distance |= mask;
      }
      increment *= multiplier + 1;
      multiplier *= multiplier;
    }
    return distance;
  }
};

// The library is built twice where the processor may make blocks of values
// in vector registers (TOVAK_RANDOM_BLOCKS set), and the build that suits
// the processor is chosen at the first call; both give every sheet alike.
#ifndef TOVAK_RANDOM_BLOCKS
#define TOVAK_RANDOM_BLOCKS 0
#endif

#if TOVAK_RANDOM_BLOCKS
// The values come a block at a time: a block of successive outputs is made
// in one pass, where several steps of the generator run side by side (each
// lane jumps ahead by the block's lane count), and each draw then only reads
// the next one. A draw in the generators' loops no longer waits on the step
// before it, and the steps cost a fraction of their serial form. The values
// and their order are those of the serial generator, one step per value.
//
// A loop may also look at the next few values before it knows how many it
// takes (Ahead, then Take): it can work out a run of draws without a branch
// per draw, then take exactly the draws the rules make.
class RandomSource : public Pcg32 {
 public:
  static constexpr bool kInBlocks = true;

  static constexpr int kBlock = kRandomBlock;  // values made at a time
  static constexpr int kMaxAhead = 32;         // values a loop may look at before taking

  void Seed(uint32_t seed) {
    state_ = Seeded(seed);
    origin_ = state_;
    next_ = 0;
    end_ = 0;
  }

  uint32_t Next32() {
    if (next_ == end_) [[unlikely]] {
      Refill();
    }
    return block_[next_++];
  }

  // One draw: the top 31 bits of the next value, 0 to 2^31 - 1.
  int32_t Draw() { return static_cast<int32_t>(Next32() >> 1); }

  // A draw reduced to 0 to bound - 1 by Draw() % bound: the one way the
  // generators draw, so that every draw of a sheet can be found by its name.
  int32_t Below(int32_t bound) { return Draw() % bound; }
  int32_t Below(const DrawBound& bound) { return bound.Remainder(Draw()); }

  // Below(bound) when `take` holds, else no draw and an unspecified value
  // below the bound: a draw that the rules make on a condition, made without
  // a branch on it.
  int32_t BelowIf(bool take, int32_t bound) {
    Ensure(1);
    const int32_t value = static_cast<int32_t>(block_[next_] >> 1) % bound;
    next_ += static_cast<std::size_t>(take);
    return value;
  }

  // The next `count` values (at most kMaxAhead) as draws would see them,
  // none taken yet: Ahead()[k] >> 1 is the draw k places on. Take(k) then
  // takes the first k of them, as k calls of Draw() would.
  const uint32_t* Ahead(int count) {
    Ensure(static_cast<std::size_t>(count));
    return block_ + next_;
  }
  void Take(std::size_t count) { next_ += count; }

  // Values yielded since seeding: the steps from the seeded state to the
  // state after the values made, less those made and not yet taken.
  uint64_t draws() const {
    return StepsBetween(origin_, state_) - static_cast<uint64_t>(end_ - next_);
  }

 private:
  void Ensure(std::size_t count) {
    if (end_ - next_ < count) [[unlikely]] {
      Refill();
    }
  }

  // Moves the values not yet taken to the front, makes the next kBlock
  // values after them from state_, and moves state_ past those.
  void Refill();

  uint64_t state_ = 0;   // the state after the last value made
  uint64_t origin_ = 0;  // the state right after seeding
  // The index of the next value and the end of those made; size_t, which no
  // store through the generators' int32_t arrays can alias, so both stay in
  // registers.
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  uint32_t block_[kBlock + kMaxAhead] = {};
};

#else

// Each draw steps the generator itself, the state kept in a register of the
// loop that draws.
class RandomSource : public Pcg32 {
 public:
  static constexpr bool kInBlocks = false;

  void Seed(uint32_t seed) {
    state_ = Seeded(seed);
    origin_ = state_;
  }

  uint32_t Next32() {
    const uint64_t old = state_;
    state_ = Step(old);
    return Output(old);
  }

  // One draw: the top 31 bits of the next value, 0 to 2^31 - 1.
  int32_t Draw() { return static_cast<int32_t>(Next32() >> 1); }

  // The next two values, as two calls of Next32() would yield them. The
  // state after both is stepped from the one before them by its own
  // multiply and add, beside the step to the second value's state, so that
  // a loop of two draws per turn waits on one multiply and add per turn
  // rather than two.
  ValuePair NextTwo() {
    const uint64_t old = state_;
    state_ = StepTwice(old);
    return {Output(old), Output(Step(old))};
  }

  // The next two values, none taken yet; Take(count) then takes the first
  // `count` of them (1 or 2), as `count` calls of Next32() would.
  ValuePair AheadTwo() const { return {Output(state_), Output(Step(state_))}; }
  void Take(int count) { state_ = count == 2 ? StepTwice(state_) : Step(state_); }

  // A draw reduced to 0 to bound - 1 by Draw() % bound: the one way the
  // generators draw, so that every draw of a sheet can be found by its name.
  int32_t Below(int32_t bound) { return Draw() % bound; }
  int32_t Below(const DrawBound& bound) { return bound.Remainder(Draw()); }

  // Below(bound) when `take` holds, else no draw and an unspecified value
  // below the bound: a draw that the rules make on a condition, made without
  // a branch on it (the value is the one the state before a step yields).
  int32_t BelowIf(bool take, int32_t bound) {
    // Masks rather than a conditional, which compilers turn back into a branch.
    const uint64_t old = state_;
    const uint64_t step = 0 - static_cast<uint64_t>(take);
    state_ = old + ((Step(old) - old) & step);
    return static_cast<int32_t>(Output(old) >> 1) % bound;
  }

  // Values yielded since seeding: the number of steps from the seeded state
  // to this one, found from the two states rather than counted, so that no
  // draw pays for a count that only tests and benchmarks read.
  uint64_t draws() const { return StepsBetween(origin_, state_); }

 private:
  uint64_t state_ = 0;
  uint64_t origin_ = 0;  // the state right after seeding
};

#endif

}  // namespace tovak
