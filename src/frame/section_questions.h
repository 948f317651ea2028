// Every section of a worksheet asks ten questions: ten chains, ten
// multiplications, ten divisions. The record has room for exactly that many
// of each, so one constant serves them all.
#pragma once

#include "tovak/tovak.h"

namespace tovak {

constexpr int kSectionQuestions = TOVAK_MAX_CHAINS;
static_assert(TOVAK_MAX_PRODUCTS == kSectionQuestions && TOVAK_MAX_QUOTIENTS == kSectionQuestions,
              "every section holds the same number of questions");

}  // namespace tovak
