// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <string>

namespace twelve {

class Files {
 public:
  // Writes to a temporary file beside `path`, syncs it and renames it over `path`, so the target is
  // either the old or the new bytes, never a mix. Missing parent folders are created.
  // False (with a log line) on any failure; the temporary file is then removed.
  static bool WriteAtomic(const std::string& path, const std::string& bytes);
  // The whole file into `out`; false (and `out` cleared) when it cannot be read.
  static bool ReadAll(const std::string& path, std::string& out);
  static bool Exists(const std::string& path);
  // True when the file is gone afterwards (also when it never existed).
  static bool Remove(const std::string& path);
};

}  // namespace twelve
