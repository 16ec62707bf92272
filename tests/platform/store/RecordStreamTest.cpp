// The byte-stream records: round trips, and streams that are damaged, cut short, oversized or of a
// class the caller did not ask for.
#include "platform/store/RecordStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve {
namespace {

// Turns records into bytes and back, in memory and through files, and checks what is refused.
// Match builds the four-field sample record that the list cases share. The same encoded list is
// first decoded whole, then altered or cut at chosen offsets, and last written to and read from a
// temporary folder. A refused list comes back empty, with an error text that says why.
Record Match(const std::string& date, int32_t result) {
  Record r("MatchHistory");
  r.Set("date", date).Set("result", result).Set("isBlack", true).Set("listFEN", StringList{"8/8", "8/7k"});
  return r;
}

// Bytes of a little-endian u32, to write a count or a length into a stream by hand.
std::string U32(uint32_t v) {
  std::string s(4, '\0');
  // Lowest byte first: 0x7fffffff becomes ff ff ff 7f.
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xff);
  return s;
}

TEST(RecordStreamTest, RoundTripsInDeclarationOrderAndMatchesFieldsByName) {
  Record cached("CachedMatch");
  cached.Set("gameMode", int32_t{1}).Set("p1Time", 12.25f).Set("lowElo", false).Set("listFEN", StringList{});
  // The length 7 is given because the text holds a zero byte, where the plain constructor would
  // stop. The field shows that such a byte and non-ASCII ones survive the trip.
  cached.Set("note", std::string("caf\xc3\xa9\0x", 7));
  Record back;
  std::string error;
  ASSERT_TRUE(RecordStream::Decode(RecordStream::Encode(cached), {"CachedMatch"}, back, error)) << error;
  EXPECT_EQ(back, cached);
  EXPECT_EQ(back.fields()[1].name, "p1Time") << "declaration order is kept";

  const std::vector<Record> list = {Match("01/02/2026 10:00 AM", 1), Match("02/02/2026 11:30 PM", 0)};
  std::vector<Record> listBack;
  ASSERT_TRUE(RecordStream::Decode(RecordStream::Encode(list), {"MatchHistory"}, listBack, error)) << error;
  EXPECT_EQ(listBack, list);

  // Starts at -1 so that the 0 stored in the second record can be told from a variable nobody
  // wrote to.
  int32_t result = -1;
  std::string date;
  float asFloat = 0;
  EXPECT_TRUE(listBack[1].Get("result", result) && result == 0);
  EXPECT_TRUE(listBack[1].Get("date", date) && date == "02/02/2026 11:30 PM");
  EXPECT_FALSE(listBack[1].Get("result", asFloat)) << "a field of another type is not read";
  EXPECT_FALSE(listBack[1].Get("missing", result));
}

TEST(RecordStreamTest, RefusesStreamsThatAreNotWhatTheCallerAskedFor) {
  const std::string good = RecordStream::Encode(std::vector<Record>{Match("d", 2)});
  // Offsets into `good`: 4 magic, 2 version, 1 shape, 4 record count, then the class name's length.
  constexpr size_t kCount = 7, kClass = 11;
  // Overwrites bytes in place, so the stream keeps its length and only the chosen value is wrong.
  auto with = [&](size_t at, const std::string& bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  // 11 + 4 + 12 + 4 + 4 + 4 = 39: past the class name's length and its 12 letters, two four-byte
  // values and the letters of the first field's name.
  const size_t firstTag = kClass + 4 + std::strlen("MatchHistory") + 4 + 4 + std::strlen("date");
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;  // nullptr: decodes
    RecordStream::Classes accepted = {"MatchHistory"};
  };
  // The cut at 11 + 9 = 20 bytes falls after the length, which ends at 15, so 5 of the class
  // name's 12 letters are left. The version bytes need an explicit length because the second one
  // is zero.
  const std::vector<Case> cases = {
      {"good", good, nullptr},
      {"a class not asked for", good, "a record of class \"MatchHistory\" is not accepted here", {"MyPuzzle"}},
      {"not a stream", "hello world", "not a record stream"},
      {"another version", with(4, std::string("\x02\x00", 2)), "stream version 2 is not supported"},
      {"one record where a list is asked for", RecordStream::Encode(Match("d", 2)), "holds one record, not a list"},
      {"empty", "", "not a record stream"},
      {"cut in the header", good.substr(0, 5), "cut short"},
      {"cut in a string", good.substr(0, kClass + 9), "cut short: 12 bytes wanted, 5 left"},
      {"cut before the last byte", good.substr(0, good.size() - 1), "cut short"},
      {"a record count beyond the bytes", with(kCount, U32(0xffffffff)), "record count 4294967295 is more than"},
      {"a name length beyond the bytes", with(kClass, U32(0x7fffffff)), "cut short: 2147483647 bytes wanted"},
      {"an unknown type tag", with(firstTag, "\x09"), "unknown field type 9"},
      {"trailing bytes", good + "xy", "2 bytes after the end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled beforehand, so an empty list after a refusal shows that Decode cleared it.
    std::vector<Record> out = {Record("stale")};
    std::string error;
    EXPECT_EQ(RecordStream::Decode(c.bytes, c.accepted, out, error), c.error == nullptr);
    if (c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_TRUE(out.empty()) << "nothing half-read is handed back";
    }
  }
  // Every cut of a good stream is refused, never read past its end.
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<Record> out;
    std::string error;
    EXPECT_FALSE(RecordStream::Decode(good.substr(0, n), {"MatchHistory"}, out, error)) << n;
  }
}

TEST(RecordStreamTest, FilesAreWrittenWholeAndDamagedOnesMovedAside) {
  test::TempDataFolder folder;
  Log::SetCapture(true);
  const std::string path = folder / "history.bytes";
  const std::vector<Record> list = {Match("d", 1)};
  ASSERT_TRUE(RecordStream::Write(path, list));
  std::vector<Record> back;
  std::string error;
  ASSERT_TRUE(RecordStream::Read(path, {"MatchHistory"}, back, error)) << error;
  EXPECT_EQ(back, list);

  struct Case {
    const char* name;
    std::function<void()> make;
    bool movedAside;
  };
  const std::vector<Case> cases = {
      {"missing", [&] { Files::Remove(path); }, false},
      {"cut short", [&] { Files::WriteAtomic(path, RecordStream::Encode(list).substr(0, 20)); }, true},
      {"oversized", [&] { Files::WriteAtomic(path, std::string(RecordStream::kMaxBytes + 1, 'x')); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cut-short case leaves a renamed file behind, which the next case would otherwise take
    // for its own.
    for (const std::string& name : folder.Names()) Files::Remove(folder / name);
    c.make();
    // On the first pass back still holds the record read above, so finding it empty shows that a
    // failed Read clears it.
    EXPECT_FALSE(RecordStream::Read(path, {"MatchHistory"}, back, error));
    EXPECT_TRUE(back.empty());
    EXPECT_NE(error.find(path), std::string::npos) << error;
    const auto names = folder.Names();
    // rfind from position 0 can match only at the start, which makes this a prefix test; what
    // follows the prefix is left open.
    const bool aside = !names.empty() && names[0].rfind("history.bytes.damaged-", 0) == 0;
    EXPECT_EQ(aside, c.movedAside) << ::testing::PrintToString(names);
    EXPECT_EQ(Files::Exists(path), std::string(c.name) == "oversized") << "a file too big is left alone";
  }
  Log::SetCapture(false);
}

}  // namespace
}  // namespace twelve
