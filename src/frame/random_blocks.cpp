#include "frame/random_blocks.h"

#include <cstddef>

#include "frame/random_source.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOVAK_WIDE_BLOCKS 1
#include <immintrin.h>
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
    jump.multiplier *= Pcg32::kMultiplier;
    jump.increment = jump.increment * Pcg32::kMultiplier + Pcg32::kIncrement;
  }
  return jump;
}

// Four lanes, each four steps apart: the steps of one lane wait on one
// another, the lanes do not.
constexpr int kLanes = 4;
constexpr Jump kLaneJump = JumpOf(kLanes);
static_assert(kRandomBlock % kLanes == 0);

}  // namespace

void FillBlockInLanes(uint64_t state, uint32_t* block) {
  uint64_t lane[kLanes];
  lane[0] = state;
  for (int j = 1; j < kLanes; ++j) lane[j] = Pcg32::Step(lane[j - 1]);
  for (int i = 0; i < kRandomBlock; i += kLanes) {
    for (int j = 0; j < kLanes; ++j) {
      block[i + j] = Pcg32::Output(lane[j]);
      lane[j] = lane[j] * kLaneJump.multiplier + kLaneJump.increment;
    }
  }
}

namespace {

#ifdef TOVAK_WIDE_BLOCKS
// The lanes' first states: successive states, lane by lane, register by
// register, so that the block's values come out in their serial order.
// Inlined into the fills, whose targets give the registers.
template <typename Lanes64, int kGroups>
[[gnu::always_inline]] inline void FirstStates(uint64_t state, Lanes64 (&lanes)[kGroups]) {
  constexpr int kWidth = static_cast<int>(sizeof(Lanes64) / sizeof(uint64_t));
  for (Lanes64& group : lanes) {
    for (int j = 0; j < kWidth; ++j) {
      group[j] = state;
      state = Pcg32::Step(state);
    }
  }
}

// Lanes in vector registers, `kGroups` registers of `Lanes64` side by side
// so that one register's multiply need not wait for the one before it.
// Inlined into each caller, whose target lets the compiler use the wider
// instructions.
template <typename Lanes64, typename Lanes32, int kGroups>
[[gnu::always_inline]] inline void FillVectors(uint64_t state, uint32_t* block) {
  constexpr int kWidth = static_cast<int>(sizeof(Lanes64) / sizeof(uint64_t));
  constexpr int kAll = kWidth * kGroups;
  constexpr Jump kJump = JumpOf(kAll);
  static_assert(kRandomBlock % kAll == 0);
  Lanes64 lanes[kGroups];
  FirstStates(state, lanes);
  for (int i = 0; i < kRandomBlock; i += kAll) {
    for (int g = 0; g < kGroups; ++g) {
      const Lanes64 old = lanes[g];
      const Lanes32 xorshifted = __builtin_convertvector(((old >> 18) ^ old) >> 27, Lanes32);
      const Lanes32 rot = __builtin_convertvector(old >> 59, Lanes32);
      const Lanes32 out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
      __builtin_memcpy(block + i + g * kWidth, &out, sizeof out);
      lanes[g] = old * kJump.multiplier + kJump.increment;
    }
  }
}

using Lanes64x8 = uint64_t __attribute__((vector_size(64)));
using Lanes64x4 = uint64_t __attribute__((vector_size(32)));
using Lanes32x4 = uint32_t __attribute__((vector_size(16)));

// 512-bit registers that multiply 64-bit lanes. The output is made in the
// 64-bit lanes: the rotation by the lane's top five bits is one instruction
// over the 32-bit halves (the low half, the output, turned by them; the high
// half by 0), and one narrowing then keeps the low halves, where the
// rotation written out for any vector takes five instructions and each of
// its two narrowed operands a permutation. (The masked forms, all lanes
// set, start from zeros rather than an undefined register, which GCC's own
// headers would have it warn of.)
__attribute__((target("avx512f,avx512dq,avx512vl"))) void FillWith512(uint64_t state,
                                                                      uint32_t* block) {
  constexpr int kGroups = 4;
  constexpr int kWidth = 8;
  constexpr int kAll = kWidth * kGroups;
  constexpr Jump kJump = JumpOf(kAll);
  static_assert(kRandomBlock % kAll == 0);
  Lanes64x8 lanes[kGroups];
  FirstStates(state, lanes);
  for (int i = 0; i < kRandomBlock; i += kAll) {
    for (int g = 0; g < kGroups; ++g) {
      const Lanes64x8 old = lanes[g];
      const Lanes64x8 xorshifted = ((old >> 18) ^ old) >> 27;
      const Lanes64x8 rot = old >> 59;
      const __m512i turned = _mm512_maskz_rorv_epi32(0xFFFF, reinterpret_cast<__m512i>(xorshifted),
                                                     reinterpret_cast<__m512i>(rot));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(block + i + g * kWidth),
                          _mm512_maskz_cvtepi64_epi32(0xFF, turned));
      lanes[g] = old * kJump.multiplier + kJump.increment;
    }
  }
}

// 256-bit registers, where each 64-bit product is made of 32-bit ones.
__attribute__((target("avx2"))) void FillWith256(uint64_t state, uint32_t* block) {
  FillVectors<Lanes64x4, Lanes32x4, 4>(state, block);
}

VectorFill Supported() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
      __builtin_cpu_supports("avx512vl")) {
    return VectorFill::k512;
  }
  if (__builtin_cpu_supports("avx2")) return VectorFill::k256;
  return VectorFill::kNone;
}
#endif

}  // namespace

VectorFill BestVectorFill() {
#ifdef TOVAK_WIDE_BLOCKS
  static const VectorFill kBest = Supported();
  return kBest;
#else
  return VectorFill::kNone;
#endif
}

bool FillBlockInVector([[maybe_unused]] VectorFill fill, [[maybe_unused]] uint64_t state,
                       [[maybe_unused]] uint32_t* block) {
#ifdef TOVAK_WIDE_BLOCKS
  switch (fill) {
    case VectorFill::k512:
      FillWith512(state, block);
      return true;
    case VectorFill::k256:
      FillWith256(state, block);
      return true;
    case VectorFill::kNone:
      break;
  }
#endif
  return false;
}

#if TOVAK_RANDOM_BLOCKS
void RandomSource::Refill() {
  constexpr Jump kBlockJump = JumpOf(kRandomBlock);
  const std::size_t kept = end_ - next_;
  for (std::size_t k = 0; k < kept; ++k) block_[k] = block_[next_ + k];
  uint32_t* fresh = block_ + kept;
  if (!FillBlockInVector(BestVectorFill(), state_, fresh)) FillBlockInLanes(state_, fresh);
  state_ = state_ * kBlockJump.multiplier + kBlockJump.increment;
  next_ = 0;
  end_ = kept + kBlock;
}
#endif

}  // namespace tovak
