// The JSON reader: typed reads that name the bad field, and texts that are damaged, cut short or too big.
#include "platform/store/JsonDocument.h"

#include <gtest/gtest.h>

#include "platform/store/Files.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve {
namespace {

// A level file as a game would read it: every field read, ok() checked once.
struct Level {
  std::string name;
  int size = 0;
  double speed = 0;
  bool timed = false;
  std::vector<int> cells;
};

// Fields are read without a check in between: a bad one is recorded in the document, and later
// errors do not replace it. The order of the reads therefore decides which error is reported. When
// this gives false, `level` may be partly filled.
bool ReadLevel(JsonDocument& doc, Level& level) {
  JsonNode root = doc.Root();
  level.name = root["name"].String();
  level.size = root["size"].IntIn(1, 12);
  // Missing and null both give the default, but a value of the wrong type is an error.
  level.speed = root["speed"].NumberOr(1.5);
  // A missing `rules` passes through to the default of `timed`, while `rules` holding a number is
  // reported under its own path.
  level.timed = root["rules"]["timed"].BoolOr(false);
  // The index becomes part of the error path, as in `$.cells[1]`. A whole number written as 2.0 is
  // accepted as an int.
  for (JsonNode cell : root["cells"].Elements()) level.cells.push_back(cell.Int());
  return doc.ok();
}

TEST(JsonDocumentTest, ReadsGoodTextsAndNamesTheFirstBadField) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // empty: read whole
  };
  // In the damaged text the second comma is character 13, which gives the column. The value
  // 4294967296 is 2^32, one past the largest unsigned 32-bit number. For the depth limit of 64, 65
  // open brackets are one too many, while the last row has one object around 63 arrays and so
  // reaches exactly 64.
  const std::vector<Case> cases = {
      {"every field", R"({"name":"a","size":4,"speed":2.5,"rules":{"timed":true},"cells":[1,2.0,3]})", ""},
      {"optional fields missing or null", R"({"name":"a","size":4,"speed":null,"cells":[]})", ""},
      {"a string for an int", R"({"name":"a","size":"4","cells":[]})", "lvl: $.size: expected an integer, found string"},
      {"an int out of range", R"({"name":"a","size":13,"cells":[]})", "lvl: $.size: expected an integer from 1 to 12, found 13"},
      {"a fraction for an int", R"({"name":"a","size":2,"cells":[1,2.5]})", "lvl: $.cells[1]: expected an integer, found 2.5"},
      {"an int beyond 32 bits", R"({"name":"a","size":2,"cells":[4294967296]})", "lvl: $.cells[0]: expected an integer"},
      {"a missing required field", R"({"size":2,"cells":[]})", "lvl: $.name: missing"},
      {"an object where an array belongs", R"({"name":"a","size":2,"cells":{}})", "lvl: $.cells: expected an array, found object"},
      {"a number where an object belongs", R"({"name":"a","size":2,"rules":5,"cells":[]})", "lvl: $.rules: expected an object, found number"},
      {"the first of two errors", R"({"name":7,"size":"x","cells":[]})", "lvl: $.name: expected a string, found number"},
      {"not an object at all", R"([1,2])", "lvl: $: expected an object, found array"},
      {"damaged", R"({"name":"a",,})", "lvl: $: parse error at line 1, column 13"},
      {"cut short", R"({"name":"a","cells":[1,)", "lvl: $: parse error"},
      {"empty", "", "lvl: $: parse error"},
      {"bytes that are not UTF-8", "{\"name\":\"\xff\"}", "lvl: $: parse error"},
      {"nested too deep", std::string(65, '[') + std::string(65, ']'), "lvl: $: nested deeper than 64 levels"},
      {"nested deep but within the limit", "{\"name\":\"a\",\"size\":1,\"cells\":[],\"x\":" + std::string(63, '[') +
                                               std::string(63, ']') + "}", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JsonDocument doc;
    Level level;
    const bool parsed = doc.Parse(c.text, "lvl");
    // Fields are read only after a successful parse, so a parse error is not followed by
    // complaints about missing fields.
    const bool read = parsed && ReadLevel(doc, level);
    EXPECT_EQ(read, c.error.empty());
    // The expected text is compared as a prefix, so a row may leave out the parser's own wording.
    // For a row with no error the check above decides.
    EXPECT_EQ(doc.error().substr(0, c.error.size()), c.error) << doc.error();
    if (!parsed) {
      EXPECT_TRUE(doc.value().is_null()) << "nothing half-parsed is kept";
    }
  }
  JsonDocument doc;
  Level level;
  // The table compares errors only, so its first row is read again here for the values.
  ASSERT_TRUE(doc.Parse(cases[0].text) && ReadLevel(doc, level));
  EXPECT_EQ(level.name, "a");
  EXPECT_EQ(level.size, 4);
  EXPECT_EQ(level.speed, 2.5);
  EXPECT_TRUE(level.timed);
  EXPECT_EQ(level.cells, (std::vector<int>{1, 2, 3}));
}

TEST(JsonDocumentTest, FilesAreBoundedInSizeAndSavedWhole) {
  test::TempDataFolder folder;
  const std::string path = folder / "levels.json";
  // The name holds a two-byte UTF-8 character, which must come back unchanged.
  const nlohmann::json value = {{"name", "caf\xc3\xa9"}, {"size", 3}};
  ASSERT_TRUE(JsonDocument::Save(path, value));
  JsonDocument doc;
  ASSERT_TRUE(doc.Load(path));
  EXPECT_EQ(doc.value(), value);

  struct Case {
    const char* name;
    size_t fileBytes;
    size_t maxBytes;
    bool loads;
  };
  // The bound is inclusive: 1000 bytes load with a limit of 1000, and 1001 do not.
  const std::vector<Case> cases = {
      {"at the bound", 1000, 1000, true},
      {"one byte over", 1001, 1000, false},
      {"far over the default", JsonDocument::kMaxBytes + 1, JsonDocument::kMaxBytes, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A string value padded to the size wanted: '"' + padding + '"'.
    ASSERT_TRUE(Files::WriteAtomic(path, "\"" + std::string(c.fileBytes - 2, 'x') + "\""));
    EXPECT_EQ(doc.Load(path, c.maxBytes), c.loads) << doc.error();
    // An error from `Load` names the file.
    if (!c.loads) {
      EXPECT_NE(doc.error().find(path), std::string::npos) << doc.error();
    }
    // `Parse` has the same bound. Blanks fail at either size, so the error text has to tell the
    // cases apart: it says `allowed` only when the size was the reason.
    std::string text(c.fileBytes, ' ');
    EXPECT_EQ(doc.Parse(text, "t", c.maxBytes), false) << "blanks alone are no JSON";
    EXPECT_EQ(doc.error().find("allowed") != std::string::npos, !c.loads) << doc.error();
  }
  // A missing file is reported as unreadable, not as a parse error.
  EXPECT_FALSE(doc.Load(folder / "missing.json"));
  EXPECT_NE(doc.error().find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace twelve
