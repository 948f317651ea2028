#include "frame/random_blocks.h"

#include <cstddef>

#include "frame/random_source.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOVAK_WIDE_BLOCKS 1
#endif

namespace tovak {
namespace {

// The generator's jump of `steps` steps at once: state * multiplier +
// increment.
struct Jump {
  uint64_t multiplier = 1;
  uint64_t increment = 0;
};

constexpr Jump JumpOf(int steps) {
  Jump jump;
  for (int i = 0; i < steps; ++i) {
    jump.multiplier *= RandomSource::kMultiplier;
    jump.increment = jump.increment * RandomSource::kMultiplier + RandomSource::kIncrement;
  }
  return jump;
}

// Four lanes, each four steps apart: the steps of one lane wait on one
// another, the lanes do not.
constexpr int kLanes = 4;
constexpr Jump kLaneJump = JumpOf(kLanes);
static_assert(RandomSource::kBlock % kLanes == 0);

}  // namespace

void FillBlockInLanes(uint64_t state, uint32_t* block) {
  uint64_t lane[kLanes];
  lane[0] = state;
  for (int j = 1; j < kLanes; ++j) lane[j] = RandomSource::Step(lane[j - 1]);
  for (int i = 0; i < RandomSource::kBlock; i += kLanes) {
    for (int j = 0; j < kLanes; ++j) {
      block[i + j] = RandomSource::Output(lane[j]);
      lane[j] = lane[j] * kLaneJump.multiplier + kLaneJump.increment;
    }
  }
}

namespace {

#ifdef TOVAK_WIDE_BLOCKS
// Eight lanes in one 512-bit register, where the processor multiplies
// 64-bit lanes and shifts 32-bit ones each by its own count.
constexpr int kWideLanes = 8;
constexpr Jump kWideJump = JumpOf(kWideLanes);
static_assert(RandomSource::kBlock % kWideLanes == 0);

using Lanes64 = uint64_t __attribute__((vector_size(64)));
using Lanes32 = uint32_t __attribute__((vector_size(32)));

__attribute__((target("avx512f,avx512dq,avx512vl"))) void FillWide(uint64_t state,
                                                                   uint32_t* block) {
  Lanes64 lanes;
  for (int j = 0; j < kWideLanes; ++j) {
    lanes[j] = state;
    state = RandomSource::Step(state);
  }
  for (int i = 0; i < RandomSource::kBlock; i += kWideLanes) {
    const Lanes32 xorshifted = __builtin_convertvector(((lanes >> 18) ^ lanes) >> 27, Lanes32);
    const Lanes32 rot = __builtin_convertvector(lanes >> 59, Lanes32);
    const Lanes32 out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    __builtin_memcpy(block + i, &out, sizeof out);
    lanes = lanes * kWideJump.multiplier + kWideJump.increment;
  }
}

bool HasVectorLanes() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
         __builtin_cpu_supports("avx512vl");
}
#endif

constexpr Jump kBlockJump = JumpOf(RandomSource::kBlock);

}  // namespace

bool FillBlockInVector([[maybe_unused]] uint64_t state, [[maybe_unused]] uint32_t* block) {
#ifdef TOVAK_WIDE_BLOCKS
  static const bool supported = HasVectorLanes();
  if (supported) {
    FillWide(state, block);
    return true;
  }
#endif
  return false;
}

void RandomSource::Refill() {
  const std::size_t kept = end_ - next_;
  for (std::size_t k = 0; k < kept; ++k) block_[k] = block_[next_ + k];
  uint32_t* fresh = block_ + kept;
  if (!FillBlockInVector(state_, fresh)) FillBlockInLanes(state_, fresh);
  state_ = state_ * kBlockJump.multiplier + kBlockJump.increment;
  next_ = 0;
  end_ = kept + kBlock;
}

}  // namespace tovak
