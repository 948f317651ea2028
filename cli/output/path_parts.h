// A path split at its last slash: the folder a name is in, and the name;
// and the name split at the dot of its extension.
#pragma once

#include <cstddef>
#include <string>

namespace tovak::cli {

// "a/b/c" is in "a/b", "c" in ".", "/c" in "/"; "a/b/" is the folder "a/b"
// with an empty last name.
std::string FolderOf(const std::string& path);
std::string LastNameOf(const std::string& path);

// Where the extension of the last name begins: the index of its last dot
// ("week.v2.pdf": the dot of ".pdf"), or path.size() when the last name has
// no dot. Folders' dots ("dir.v2/week") are not extensions.
size_t ExtensionStart(const std::string& path);

}  // namespace tovak::cli
