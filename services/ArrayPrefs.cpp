// The stored-array codec (see ArrayPrefs.h).
#include "services/ArrayPrefs.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "services/Base64.h"
#include "services/Utf16Units.h"

namespace twelve {

namespace {
// Turns arrays into one text value and back, with the first byte of the decoded block telling the
// two types apart. Writers build the whole text before they touch the store, so a refused array
// leaves the old value in place. Readers check the block's shape first, then its type byte, and
// only then unpack. The overloads with defaults handle the absent key themselves and leave the
// rest to the plain readers.
constexpr uint8_t kInt32 = 1;
constexpr uint8_t kString = 3;

void Corrupt(const std::string& key) { Log::Error("Corrupt preference file for " + key); }
}  // namespace

std::string ArrayPrefs::EncodeInts(const std::vector<int>& values) {
  std::vector<uint8_t> block{kInt32};
  block.reserve(1 + 4 * values.size());
  for (int v : values) {
    // Shifting an unsigned copy fixes the byte order on every machine: 258 becomes 02 01 00 00 and
    // -2 becomes FE FF FF FF.
    uint32_t u = static_cast<uint32_t>(v);
    for (int b = 0; b < 4; ++b) block.push_back(static_cast<uint8_t>(u >> (8 * b)));
  }
  return Base64::Encode(block);
}

bool ArrayPrefs::SetIntArray(const std::string& key, const std::vector<int>& values) {
  Prefs::SetString(key, EncodeInts(values));
  return true;
}

bool ArrayPrefs::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
  std::vector<uint8_t> block{kString};
  std::string joined;
  for (auto& s : values) {
    size_t units = Utf16Units::Count(s);
    // The length has to fit the single byte written below.
    if (units > 255) {
      Log::Error("Strings cannot be longer than 255 characters when setting " + key);
      return false;
    }
    block.push_back(static_cast<uint8_t>(units));
    joined += s;
  }
  Prefs::SetString(key, Base64::Encode(block) + "|" + joined);
  return true;
}

std::vector<int> ArrayPrefs::GetIntArray(const std::string& key) {
  if (!Prefs::HasKey(key)) return {};
  auto block = Base64::Decode(Prefs::GetString(key));
  // One type byte plus four per int: three ints make 13 bytes, and an empty array is the type byte
  // alone.
  if (!block || block->empty() || (block->size() - 1) % 4 != 0) {
    Corrupt(key);
    return {};
  }
  if ((*block)[0] != kInt32) {
    Log::Error(key + " is not a Int32 array");
    return {};
  }
  std::vector<int> out((block->size() - 1) / 4);
  for (size_t i = 0; i < out.size(); ++i) {
    uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= uint32_t((*block)[1 + 4 * i + b]) << (8 * b);
    out[i] = static_cast<int>(u);  // two's complement by definition since C++20
  }
  return out;
}

std::vector<std::string> ArrayPrefs::GetStringArray(const std::string& key) {
  if (!Prefs::HasKey(key)) return {};
  std::string text = Prefs::GetString(key);
  // Base64 text contains no "|", so the first one is the separator even when the strings have bars
  // of their own. The shortest block takes four characters, hence the lower limit on its position.
  size_t bar = text.find('|');
  if (bar == std::string::npos || bar <= 3) {
    Corrupt(key);
    return {};
  }
  auto block = Base64::Decode(text.substr(0, bar));
  if (!block || block->empty()) {
    Corrupt(key);
    return {};
  }
  if ((*block)[0] != kString) {
    Log::Error(key + " is not a string array");
    return {};
  }
  std::vector<std::string> out;
  out.reserve(block->size() - 1);
  size_t at = bar + 1;
  for (size_t i = 1; i < block->size(); ++i) {
    // Lengths count UTF-16 units while `text` is indexed in bytes, so each length is converted
    // before cutting. One bad length discards the whole array, since the later strings could no
    // longer be located.
    auto bytes = Utf16Units::BytesFor(text, at, (*block)[i]);
    if (!bytes) {
      Corrupt(key);
      return {};
    }
    out.push_back(text.substr(at, *bytes));
    at += *bytes;
  }
  return out;
}

std::vector<int> ArrayPrefs::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
  // The defaults stand in for an absent key only; a stored value that cannot be read still gives
  // an empty array.
  if (!Prefs::HasKey(key)) return std::vector<int>(defaultSize > 0 ? defaultSize : 0, defaultValue);
  return GetIntArray(key);
}

std::vector<std::string> ArrayPrefs::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                    int defaultSize) {
  if (!Prefs::HasKey(key)) return std::vector<std::string>(defaultSize > 0 ? defaultSize : 0, defaultValue);
  return GetStringArray(key);
}

}  // namespace twelve
