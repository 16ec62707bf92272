// Int and string arrays in the settings store, each kept as one string under its key:
//   int array:    Base64 of [0x01, each int as 4 bytes little-endian two's complement]
//   string array: Base64 of [0x03, one length byte per string in UTF-16 units] + "|" + the strings
// Saved games written by earlier versions use this form, so the bytes must not change.
// Every failure is a log line and an empty result (reads) or false (writes); nothing throws.
#pragma once

#include <string>
#include <vector>

namespace twelve {

class ArrayPrefs {
 public:
  static bool SetIntArray(const std::string& key, const std::vector<int>& values);
  // False (nothing stored) when a string is longer than 255 UTF-16 units.
  static bool SetStringArray(const std::string& key, const std::vector<std::string>& values);

  // Empty when the key is absent or its text cannot be read as an array of that type.
  static std::vector<int> GetIntArray(const std::string& key);
  static std::vector<std::string> GetStringArray(const std::string& key);
  // When the key is absent: `defaultSize` copies of `defaultValue`; otherwise the plain read.
  static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                 int defaultSize);

  // The stored forms themselves (for tests and tools).
  static std::string EncodeInts(const std::vector<int>& values);
};

}  // namespace twelve
