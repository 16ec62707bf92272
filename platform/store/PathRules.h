// The one rule for names that a caller joins onto a folder: plain relative paths that stay inside it.
#pragma once

#include <optional>
#include <string>

namespace twelve::PathRules {

// True for "name" or "sub/folder/name": not empty, not absolute, no "." or ".." part, no empty part,
// no backslash and no NUL. Anything else could reach outside the folder it is joined to.
bool IsSafeRelative(const std::string& name);

// folder + "/" + name when the name is safe; nothing otherwise (and a log line names the refused input).
// `what` names the kind of file in that line ("asset", "data file").
std::optional<std::string> Join(const std::string& folder, const std::string& name, const char* what);
// Reads folder/name whole; false (with a log line) when the name is refused or the file unreadable.
bool ReadInside(const std::string& folder, const std::string& name, const char* what, std::string& out);

}  // namespace twelve::PathRules
