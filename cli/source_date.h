// The date a document is stamped with. Builds that must be reproducible say
// it in SOURCE_DATE_EPOCH (seconds since 1970, UTC); without it a document
// carries no date, so that the same command gives the same bytes.
#pragma once

#include <optional>
#include <string>

namespace tovak::cli {

struct SourceDate {
  std::optional<std::string> date;  // "2023-11-14T22:13:20Z"; absent: no date
  std::string error;                // one line when the value is not a date
};

// From the value of SOURCE_DATE_EPOCH (nullptr: not set).
SourceDate SourceDateOf(const char* epoch_seconds);

}  // namespace tovak::cli
