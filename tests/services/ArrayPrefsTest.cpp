// The stored-array form: exact bytes of what is written, round trips, and every way a stored text is
// refused.
#include "services/ArrayPrefs.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "services/Base64.h"

namespace twelve {
namespace {

// Checks how arrays are packed into preference strings and how unreadable ones are turned down.
// Integer arrays become one type byte and four bytes per value, all in Base64. String arrays put a
// type byte and one length byte per string in Base64, then a bar and the joined text. The getters
// return an empty array and log a line when the stored text breaks these rules, and the fixture
// captures the log so tests can tell the reasons apart.
class ArrayPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::DeleteAll();
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override { Log::SetCapture(false); }
  static std::string Bytes(std::vector<uint8_t> b) { return Base64::Encode(b); }
};

TEST_F(ArrayPrefsTest, IntArraysAreStoredInTheirExactForm) {
  // Values are little-endian: 0x12345678 is stored as 78 56 34 12, and -1 as four FF bytes. An
  // empty array still stores its type byte.
  struct Case {
    std::vector<int> values;
    std::string stored;
  } cases[] = {
      {{1}, Bytes({0x01, 0x01, 0x00, 0x00, 0x00})},
      {{}, "AQ=="},
      {{-1}, Bytes({0x01, 0xFF, 0xFF, 0xFF, 0xFF})},
      {{0x12345678, INT32_MIN}, Bytes({0x01, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0x80})},
  };
  for (auto& c : cases) {
    ASSERT_TRUE(ArrayPrefs::SetIntArray("k", c.values));
    EXPECT_EQ(Prefs::GetString("k"), c.stored);
    EXPECT_EQ(ArrayPrefs::GetIntArray("k"), c.values);
  }
  // Pins the helper itself to literal text, so the rows above do not rest on the encoder agreeing
  // with itself.
  EXPECT_EQ(Bytes({0x01, 0x01, 0x00, 0x00, 0x00}), "AQEAAAA=");
  ArrayPrefs::SetIntArray("zeros", std::vector<int>(12, 0));
  // 1 + 12 * 4 = 49 bytes, which take 17 groups of three, and 17 * 4 = 68 characters.
  EXPECT_EQ(Prefs::GetString("zeros").size(), 68u) << "49 bytes of Base64";
}

TEST_F(ArrayPrefsTest, StringArraysCountUtf16UnitsAndSplitAtTheFirstBar) {
  ASSERT_TRUE(ArrayPrefs::SetStringArray("s", {"ab", ""}));
  // The empty string adds a length of 0 and no text, so it survives as an element of its own.
  EXPECT_EQ(Prefs::GetString("s"), Bytes({0x03, 0x02, 0x00}) + "|ab");
  ASSERT_TRUE(ArrayPrefs::SetStringArray("e", {}));
  EXPECT_EQ(Prefs::GetString("e"), "Aw==|");
  EXPECT_TRUE(ArrayPrefs::GetStringArray("e").empty());

  // "é" is one UTF-16 unit (two UTF-8 bytes); the emoji is a surrogate pair (two units, four bytes).
  std::vector<std::string> tricky{"a|b", "|", "é", "\xF0\x9F\x98\x80", "x"};
  ASSERT_TRUE(ArrayPrefs::SetStringArray("t", tricky));
  // The lengths 3, 1, 1, 2, 1 cut the joined text back into strings. Base64 has no bar in its
  // alphabet, so the first bar is always the separator and later ones belong to the text.
  EXPECT_EQ(Prefs::GetString("t"), Bytes({0x03, 3, 1, 1, 2, 1}) + "|a|b|é\xF0\x9F\x98\x80x");
  EXPECT_EQ(ArrayPrefs::GetStringArray("t"), tricky);
}

TEST_F(ArrayPrefsTest, AStringOver255UnitsFailsTheWholeWrite) {
  ASSERT_TRUE(ArrayPrefs::SetStringArray("s", {std::string(255, 'x')}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("s"), std::vector<std::string>{std::string(255, 'x')});
  std::string before = Prefs::GetString("s");
  // A length has one byte, so 255 is the limit. The valid first string is not stored either, and
  // the old value remains.
  EXPECT_FALSE(ArrayPrefs::SetStringArray("s", {"ok", std::string(256, 'y')}));
  EXPECT_EQ(Prefs::GetString("s"), before) << "nothing is stored";
  EXPECT_NE(Log::Captured().find("Strings cannot be longer than 255 characters when setting s"), std::string::npos);
}

TEST_F(ArrayPrefsTest, UnreadableTextGivesAnEmptyArrayAndALogLine) {
  // Each row breaks one rule. Three bytes leave two after the type, not a multiple of four; five
  // bytes with type 3 have a valid length and fail on the type alone. A length of 5 overruns the
  // three units of abc, and a length of 1 would cut a two-unit emoji in half.
  struct Case {
    const char* name;
    std::string stored;
    bool asInts;
    std::string logged;
  } cases[] = {
      {"a string array read as ints", "Aw==|", true, "Corrupt preference file for k"},
      {"not Base64", "A*==", true, "Corrupt preference file for k"},
      {"an empty text", "", true, "Corrupt preference file for k"},
      {"a length that is not 1 + 4n", Bytes({0x01, 1, 2}), true, "Corrupt preference file for k"},
      {"the string type code read as ints", Bytes({0x03, 0, 0, 0, 0}), true, "k is not a Int32 array"},
      {"no separator", "AwIA", false, "Corrupt preference file for k"},
      {"separator too early", "Aw=|x", false, "Corrupt preference file for k"},
      {"the int type code read as strings", Bytes({0x01, 0x00}) + "|", false, "k is not a string array"},
      {"a length past the end", Bytes({0x03, 5}) + "|abc", false, "Corrupt preference file for k"},
      {"a length splitting a surrogate pair", Bytes({0x03, 1}) + "|\xF0\x9F\x98\x80", false,
       "Corrupt preference file for k"},
      {"a header that is not Base64", "A!==|ab", false, "Corrupt preference file for k"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, because several rows expect the same message and an earlier one would
    // satisfy the check.
    Log::ClearCaptured();
    Prefs::SetString("k", c.stored);
    if (c.asInts)
      EXPECT_TRUE(ArrayPrefs::GetIntArray("k").empty());
    else
      EXPECT_TRUE(ArrayPrefs::GetStringArray("k").empty());
    EXPECT_NE(Log::Captured().find(c.logged), std::string::npos) << Log::Captured();
  }
}

TEST_F(ArrayPrefsTest, DefaultsApplyOnlyToAnAbsentKey) {
  EXPECT_EQ(ArrayPrefs::GetIntArray("none", 7, 3), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
  // A negative default size gives an empty array, not an error.
  EXPECT_TRUE(ArrayPrefs::GetIntArray("none", 7, -4).empty());
  EXPECT_TRUE(ArrayPrefs::GetIntArray("none").empty());
  Prefs::SetString("bad", "###");
  EXPECT_TRUE(ArrayPrefs::GetIntArray("bad", 0, 12).empty()) << "a present but unreadable key is not defaulted";
}

}  // namespace
}  // namespace twelve
