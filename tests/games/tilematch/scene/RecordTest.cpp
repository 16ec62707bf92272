// The saved record under "Morvix": its XML form, a first run, a record missing fields or holding bad
// values, and one that is not a record at all.
#include <gtest/gtest.h>

#include "games/tilematch/scene/DataGameXml.h"
#include "games/tilematch/scene/Preference.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace twelve::tilematch {
namespace {

// Prefs, the Preference instance and the log capture are shared by the whole process, so they are
// cleared before and after a test. Preference reads the store when its instance is first asked for
// after a Reset, so a test must put its record in Prefs before calling Instance().
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::DeleteAll();
    Preference::Reset();
    Log::SetEnabled(true);
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override {
    Log::SetCapture(false);
    Preference::Reset();
    Prefs::DeleteAll();
  }
};

TEST_F(RecordTest, WritesEveryFieldInStoredOrderAndReadsItBack) {
  // IsMusic, IsVibrate, NumRefresh and NoAds are left alone, so the values expected for them below
  // are the defaults. The others are set away from their defaults where a lost field would
  // otherwise go unnoticed.
  DataGame d;
  d.IsSound = false;
  d.CurrentLevel = 41;
  d.UnlockLevel = 42;
  d.NumUndo = 0;
  d.NumHelp = 12;
  d.NumRevive = 3;
  d.TutDone = true;
  d.Config.TimeCanWatchAds = 30.5f;
  d.DartMode = true;
  d.Language = "Portuguese & <more>";
  const std::string xml = ToXml(d);
  // rfind with position 0 can match at the very start alone, which makes this a test for a prefix.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>", 0), 0u) << xml;
  const char* order[] = {"<IsMusic>true", "<IsSound>false", "<IsVibrate>true", "<CurrentLevel>41", "<UnlockLevel>42",
                         "<NumUndo>0", "<NumHelp>12", "<NumRefresh>5", "<NumRevive>3", "<NoAds>false",
                         "<TutDone>true", "<GameConfig>", "<TimeCanWatchAds>30.5", "<DartMode>true", "<Language>"};
  // Each search starts where the last element was found, so an element written too early is not
  // found again and fails. This checks the order as well as the presence.
  size_t at = 0;
  for (const char* element : order) {
    const size_t next = xml.find(element, at);
    ASSERT_NE(next, std::string::npos) << element << " after byte " << at << " in\n" << xml;
    at = next;
  }
  EXPECT_NE(xml.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos);
  EXPECT_NE(xml.find("&amp; &lt;more&gt;"), std::string::npos) << "text is escaped";
  DataGame back;
  std::string problems;
  ASSERT_TRUE(FromXml(xml, back, problems));
  EXPECT_TRUE(problems.empty()) << problems;
  // Comparing whole records also covers what the list above leaves out, such as the text of
  // Language after it was escaped and read back.
  EXPECT_EQ(back, d);
}

TEST_F(RecordTest, ReadsInAnyOrderAndKeepsDefaultsForWhatIsMissingOrUnreadable) {
  // One text covers several cases: an unknown element, fields out of order, a number padded with
  // spaces, one below the range, one above it, one that is no number, and fields that are absent.
  const std::string stored =
      "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<DataGame>\n  <Extra>1</Extra>\n  <TutDone>true</TutDone>\n"
      "  <NumHelp> 9 </NumHelp>\n  <CurrentLevel>-7</CurrentLevel>\n  <NumUndo>lots</NumUndo>\n"
      "  <UnlockLevel>99999</UnlockLevel>\n</DataGame>";
  DataGame d;
  std::string problems;
  ASSERT_TRUE(FromXml(stored, d, problems)) << "the utf-16 claim of a text held in memory is ignored";
  EXPECT_TRUE(d.TutDone);
  EXPECT_EQ(d.NumHelp, 9);
  EXPECT_EQ(d.NumUndo, 5) << "an unreadable value keeps its default";
  // Only the value that could not be parsed is named. The levels that were out of range are pulled
  // back without being reported: -7 becomes 0 and 99999 becomes 10050.
  EXPECT_EQ(problems, "NumUndo");
  EXPECT_FALSE(d.DartMode) << "no DartMode element";
  EXPECT_EQ(d.Language, "English");
  EXPECT_EQ(d.CurrentLevel, 0) << "a stored level below 0 plays the first";
  EXPECT_EQ(d.UnlockLevel, 10050);
}

TEST_F(RecordTest, AFirstRunStoresTheDefaultsAtOnce) {
  // The store is empty here, so this first call has to create the record and write it as well.
  Preference& p = Preference::Instance();
  EXPECT_EQ(p.dataGame, DataGame{});
  ASSERT_TRUE(Prefs::HasKey("Morvix"));
  DataGame stored;
  std::string problems;
  ASSERT_TRUE(FromXml(Prefs::GetString("Morvix"), stored, problems));
  EXPECT_EQ(stored.NumUndo, 5);
  EXPECT_FALSE(stored.TutDone);
}

TEST_F(RecordTest, AnUnreadableRecordStartsFromTheDefaultsIsLoggedAndIsReplacedAtTheNextSave) {
  // The four texts fail in different ways: a root that is never closed, no markup, a root of
  // another name, and a document type declaration in front of an otherwise valid empty record.
  for (const char* damaged : {"<DataGame><NumUndo>3</NumUndo>", "not xml at all", "<Other/>",
                              "<!DOCTYPE x [<!ENTITY a \"b\">]><DataGame/>"}) {
    SCOPED_TRACE(damaged);
    // Without the reset the instance of the previous round would be returned and the damaged text
    // never read.
    Preference::Reset();
    Log::ClearCaptured();
    Prefs::SetString("Morvix", damaged);
    Preference& p = Preference::Instance();
    EXPECT_EQ(p.dataGame, DataGame{});
    EXPECT_NE(Log::Captured().find("\"Morvix\" is unreadable"), std::string::npos) << Log::Captured();
    // Unlike a missing record, which is stored as defaults at once, a damaged one is left
    // untouched by loading. It takes SaveData to overwrite it.
    EXPECT_EQ(Prefs::GetString("Morvix"), damaged) << "kept until the next save";
    p.dataGame.NumHelp = 8;
    p.SaveData();
    DataGame stored;
    std::string problems;
    ASSERT_TRUE(FromXml(Prefs::GetString("Morvix"), stored, problems));
    EXPECT_EQ(stored.NumHelp, 8);
  }
}

}  // namespace
}  // namespace twelve::tilematch
