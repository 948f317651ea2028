// Text broken into lines no wider than a room: at spaces where it can be,
// inside a word (between characters, never inside one) where a word alone is
// wider than the room, as in a title written without spaces.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovak::page {

using WidthOf = std::function<double(std::string_view)>;

// The lines of `text`, each at most `room` wide as `width` measures it.
std::vector<std::string> WrapToWidth(std::string_view text, double room, const WidthOf& width);

}  // namespace tovak::page
