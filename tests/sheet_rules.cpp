/*
 * Checks the record and its text first, then applies the rules of the level: one set of chain
 * rules for levels 1 to 4, another for 5 to 9 and a third for 10.
 */
#include "sheet_rules.h"

#include <gtest/gtest.h>

#include "chain_sheet_checks.h"
#include "frame/worksheet_text.h"
#include "level10_checks.h"
#include "pattern_sheet_checks.h"
#include "product_quotient_checks.h"
#include "record_checks.h"

namespace tovak::testing {

void ExpectFinishedSheet(const Worksheet& sheet, int level) {
  // A mismatch here is recorded without ending the function.
  EXPECT_EQ(RecordFaults(sheet, level), "");
  char text[TOVAK_TEXT_BUFFER_SIZE];
  EncodeWorksheet(sheet, text);
  EXPECT_EQ(text, TextOfRecord(sheet));

  if (level <= 4) {
    ExpectChainSection(sheet, level, "");
  } else if (level <= 9) {
    ExpectPatternSection(sheet, PatternRulesOf(level));
  } else {
    ExpectLevel10Sheet(sheet);
  }
  if (level <= 6) {
    SectionTally tally;
    ExpectProductQuotientSections(sheet, level, tally);
    ExpectPaddedSectionTexts(sheet);
  }
}

}  // namespace tovak::testing
