// The saved record as XML text: the standard serialisation of a plain record (a declaration, the root
// DataGame with the schema namespaces, one element per field in stored order), read tolerantly.
#pragma once

#include <string>

#include "games/tilematch/rules/DataGame.h"
#include "games/tilematch/rules/LevelInfo.h"

namespace twelve::tilematch {

std::string ToXml(const DataGame& data);
// Reads a stored record over the defaults: elements in any order, unknown ones skipped, missing ones
// and unreadable values keep their defaults (each unreadable value is named in `problems`). False when
// the text is not a DataGame document at all; `data` is then left at the defaults.
bool FromXml(const std::string& text, DataGame& data, std::string& problems);

}  // namespace twelve::tilematch
