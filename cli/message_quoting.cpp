#include "message_quoting.h"

namespace tovak::cli {

std::string QuotedForMessage(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace tovak::cli
