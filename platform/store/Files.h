// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace twelve {

class Files {
 public:
  // Writes to a temporary file beside `path`, syncs it and renames it over `path`, so the target is
  // either the old or the new bytes, never a mix. Missing parent folders are created.
  // False (with a log line) on any failure; the temporary file is then removed.
  static bool WriteAtomic(const std::string& path, const std::string& bytes);
  // Files above this are refused unless a reader names its own bound.
  static constexpr size_t kDefaultMaxBytes = size_t{64} << 20;
  // The whole file into `out`; false (and `out` cleared) when it cannot be read. Only regular files
  // are read (a pipe or a device could block or never end), and only up to `maxBytes`.
  static bool ReadAll(const std::string& path, std::string& out, size_t maxBytes = kDefaultMaxBytes);
  // Moves a saved file that cannot be read to "<path>.damaged-<UTC time>" (numbered when taken), with
  // the files that belong to it (`path` + each companion suffix), so the player's data is kept for
  // inspection and a fresh file can take its place. `why` goes into the log line. Returns the new
  // name, or an empty string (logged) when the file could not be moved.
  static std::string MoveAside(const std::string& path, const std::string& why,
                               const std::vector<std::string>& companions = {});
  static bool Exists(const std::string& path);
  // True when the file is gone afterwards (also when it never existed).
  static bool Remove(const std::string& path);
};

}  // namespace twelve
