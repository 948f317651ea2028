#include "message_quoting.h"

namespace tovak::cli {

// Built by appending: GCC 12 warns (-Wrestrict, falsely) about the
// inlined `"'" + std::string(...)` in optimised builds.
std::string QuotedForMessage(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}

}  // namespace tovak::cli
