// A path split at its last slash: the folder a name is in, and the name.
#pragma once

#include <string>

namespace tovak::cli {

// "a/b/c" is in "a/b", "c" in ".", "/c" in "/"; "a/b/" is the folder "a/b"
// with an empty last name.
std::string FolderOf(const std::string& path);
std::string LastNameOf(const std::string& path);

}  // namespace tovak::cli
