// The saved document: its stored form, updating cells in place, and the checks a stored one must pass.
#include <gtest/gtest.h>

#include "games/blockpuzzle/scene/SavedGameDocument.h"

namespace twelve::blockpuzzle {
namespace {

namespace Doc = SavedGameDocument;

// Builds stored games in memory, writes them out and reads them back, checking the exact text, the
// order of elements and the values. Each test works on its own XmlDocument, and where it builds
// one by hand CreateSkeleton comes first, so that cells and bombs follow the fixed elements. The
// way back is StoredText, then Parse, then Read, which gives either a game or a reason in its last
// argument. A cell whose sprite id is -1 is an empty one.
TEST(SavedGameDocumentTest, TheStoredFormHasNoDeclarationAndTheSkeletonFirst) {
  XmlDocument doc;
  Doc::CreateSkeleton(doc);
  Doc::SetCell(doc, 0, 0, -1);
  EXPECT_EQ(Doc::StoredText(doc),
            "<resources>\n"
            "  <totalScore score=\"\" />\n"
            "  <currentScore score=\"0\" />\n"
            "  <timerValue time=\"\" />\n"
            "  <currentMode modeId=\"\" />\n"
            "  <suggestedObject1 objectName=\"\" />\n"
            "  <suggestedObject2 objectName=\"\" />\n"
            "  <suggestedObject3 objectName=\"\" />\n"
            "  <block row=\"0\" col=\"0\">\n"
            "    <sprite id=\"-1\" />\n"
            "  </block>\n"
            "</resources>\n");
  // Text(true) does carry a declaration with its encoding, so StoredText cannot simply be swapped
  // for it.
  EXPECT_NE(doc.Text(true).find("encoding=\"UTF-16\""), std::string::npos);
  // A document without a root stores as the empty string.
  doc.doc().reset();
  EXPECT_EQ(Doc::StoredText(doc), "");
}

TEST(SavedGameDocumentTest, SetCellUpdatesTheCellsElementOrAppendsOne) {
  XmlDocument doc;
  Doc::CreateSkeleton(doc);
  Doc::SetCell(doc, 2, 3, -1);
  Doc::SetCell(doc, 4, 4, -1);
  Doc::SetCell(doc, 2, 3, 5);
  // Three calls touch two different cells, so there are two elements: the second call for (2, 3)
  // rewrites its sprite id from -1 to 5.
  EXPECT_EQ(doc.Root().select_nodes("block").size(), 2u);
  EXPECT_STREQ(Doc::FindCell(doc, 2, 3).child("sprite").attribute("id").value(), "5");
  // The last element is still the one for (4, 4), which shows that the update of (2, 3) kept its
  // place and was not a removal followed by an append.
  EXPECT_STREQ(doc.Root().last_child().attribute("row").value(), "4");
  Doc::SetCell(doc, 7, 1, 2);
  EXPECT_STREQ(doc.Root().last_child().attribute("row").value(), "7");
}

TEST(SavedGameDocumentTest, RoundTripThroughTheStoredText) {
  XmlDocument doc;
  Doc::CreateSkeleton(doc);
  // Row 9 gets sprites 4, 5 and 6 in columns 0 to 2 and the other 97 cells get -1, which is why
  // FilledCount must be 3 after reading.
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) Doc::SetCell(doc, r, c, (r == 9 && c < 3) ? c + 4 : -1);
  Doc::SetScores(doc, 120, 45);
  Doc::SetTrayName(doc, 1, "Square3(Clone)");

  XmlDocument back;
  ASSERT_TRUE(back.Parse(Doc::StoredText(doc)));
  std::string why;
  // The numbers are rows, columns and the length of the sprite list, so ids from -1 to 7 are
  // accepted and rows and columns run from 0 to 9.
  auto read = Doc::Read(back, 10, 10, 8, why);
  ASSERT_TRUE(read) << why;
  // The score that a resumed game takes is the last argument of SetScores, 45, and not the 120
  // before it.
  EXPECT_EQ(read->score, 45);
  EXPECT_EQ(read->board.SpriteAt(9, 0), 4);
  EXPECT_EQ(read->board.SpriteAt(9, 2), 6);
  EXPECT_EQ(read->board.FilledCount(), 3);
  EXPECT_EQ(Doc::TrayName(back, 1), "Square3(Clone)");
  EXPECT_EQ(Doc::TrayName(back, 0), "");
  // Storing what was just read gives the same text, so repeated saving and loading does not change
  // a document.
  EXPECT_EQ(Doc::StoredText(back), Doc::StoredText(doc));
}

TEST(SavedGameDocumentTest, DamagedDocumentsAreRefusedWithTheirFault) {
  const std::string skeleton =
      "<totalScore score=\"\"/><currentScore score=\"7\"/><timerValue time=\"\"/><currentMode modeId=\"\"/>"
      "<suggestedObject1 objectName=\"\"/><suggestedObject2 objectName=\"\"/><suggestedObject3 objectName=\"\"/>";
  // Each damaged text differs from the sound one in a single respect, so the reason can be tied to
  // it. The sound one has one block element only, so Read does not insist on an element for every
  // cell. Where several skeleton elements are missing, the reason names timerValue, the first one
  // absent in skeleton order.
  struct Case {
    const char* what;
    std::string text;
    const char* fault;  // a part of the reason, or null when the document reads
  } cases[] = {
      {"sound", "<resources>" + skeleton + "<block row=\"1\" col=\"2\"><sprite id=\"3\"/></block></resources>", nullptr},
      {"sprite id beyond the list", "<resources>" + skeleton + "<block row=\"1\" col=\"2\"><sprite id=\"8\"/></block></resources>", "sprite id"},
      {"sprite id below -1", "<resources>" + skeleton + "<block row=\"1\" col=\"2\"><sprite id=\"-2\"/></block></resources>", "sprite id"},
      {"sprite id not a number", "<resources>" + skeleton + "<block row=\"1\" col=\"2\"><sprite id=\"red\"/></block></resources>", "sprite id"},
      {"no sprite child", "<resources>" + skeleton + "<block row=\"1\" col=\"2\"/></resources>", "sprite id"},
      {"row off the board", "<resources>" + skeleton + "<block row=\"10\" col=\"2\"><sprite id=\"1\"/></block></resources>", "position"},
      {"column not a number", "<resources>" + skeleton + "<block row=\"1\" col=\"b\"><sprite id=\"1\"/></block></resources>", "position"},
      {"a skeleton element missing", "<resources><totalScore score=\"\"/><currentScore score=\"7\"/><block row=\"1\" col=\"2\"><sprite id=\"1\"/></block></resources>", "timerValue"},
      {"score not a number", "<resources>" + std::string(skeleton).replace(skeleton.find("\"7\""), 3, "\"x\"") + "<block row=\"1\" col=\"2\"><sprite id=\"1\"/></block></resources>", "score"},
      {"another root", "<game>" + skeleton + "</game>", "root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XmlDocument doc;
    // Every text here is well-formed XML and must parse, so a refusal can come only from the
    // checks in Read.
    ASSERT_TRUE(doc.Parse(c.text));
    std::string why;
    auto read = SavedGameDocument::Read(doc, 10, 10, 8, why);
    EXPECT_EQ(read.has_value(), c.fault == nullptr) << why;
    if (c.fault) {
      EXPECT_NE(why.find(c.fault), std::string::npos) << why;
    }
  }
}

TEST(SavedGameDocumentTest, BombElementsFollowTheCellsAndAreRemovedTogether) {
  XmlDocument doc;
  Doc::CreateSkeleton(doc);
  Doc::SetBomb(doc, 1, 1, 6);
  // The cell is set after the bomb and still has to land in front of it, so SetCell cannot just
  // append at the end of the root.
  Doc::SetCell(doc, 0, 0, -1);
  EXPECT_STREQ(doc.Root().last_child().name(), "bomb");
  // A second SetBomb for the same cell changes the number from 6 to 4 in the existing element.
  Doc::SetBomb(doc, 1, 1, 4);
  EXPECT_STREQ(doc.Root().child("bomb").attribute("number").value(), "4");
  Doc::SetBomb(doc, 2, 2, 9);
  Doc::RemoveBomb(doc, 1, 1);
  EXPECT_EQ(doc.Root().select_nodes("bomb").size(), 1u);
  Doc::RemoveAllBombs(doc);
  EXPECT_FALSE(doc.Root().child("bomb"));
}

}  // namespace
}  // namespace twelve::blockpuzzle
