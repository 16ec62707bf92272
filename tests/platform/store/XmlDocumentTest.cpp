// The XML layer: good, damaged, cut short and oversized texts; no DOCTYPE; the stored text form.
#include "platform/store/XmlDocument.h"

#include <gtest/gtest.h>

#include "platform/store/Files.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve {
namespace {

// Feeds texts to XmlDocument and compares the result, the error and the printed form. The table
// here covers what parses and what is refused, along with the start of each error text. The second
// test prints a parsed document with and without its declaration, names nodes by path, and sends
// the document through Save and Load.
TEST(XmlDocumentTest, ParsesWellFormedTextsAndRefusesTheRest) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // empty: parses
    size_t maxBytes = XmlDocument::kMaxBytes;
  };
  const std::string board = R"(<resources><board w="8"><cell v="1"/></board></resources>)";
  // The board text is 57 bytes long, so a bound of 57 lets it through and 56 does not. Its first
  // 30 bytes end just after the opening of the cell tag, before any attribute.
  const std::vector<Case> cases = {
      {"a board", board, ""},
      {"with a declaration", R"(<?xml version="1.0" encoding="UTF-16" standalone="no"?>)" + board, ""},
      {"predefined entities and character references", "<a t=\"&lt;&amp;&#65;\"/>", ""},
      {"at the size bound", board, "", board.size()},
      {"over the size bound", board, "save: 57 bytes, more than the 56 allowed", board.size() - 1},
      {"damaged", "<resources><board></resources>", "save: Start-end tags mismatch"},
      {"cut short", board.substr(0, 30), "save: Error parsing start element tag at byte 29"},
      {"an attribute cut short", "<a t=\"1", "save: Error parsing element attribute"},
      {"empty", "", "save: No document element found"},
      {"only a comment", "<!-- nothing -->", "save: No document element found"},
      {"a DOCTYPE", "<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>", "save: a document type declaration is not accepted"},
      {"an outside entity", "<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>", "save: a document type declaration"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc;
    EXPECT_EQ(doc.Parse(c.text, "save", c.maxBytes), c.error.empty());
    // Only the start of the message is compared, so the table can leave out details such as a byte
    // position.
    EXPECT_EQ(doc.error().substr(0, c.error.size()), c.error) << doc.error();
    if (!c.error.empty()) {
      EXPECT_FALSE(doc.Root()) << "a refused text leaves an empty document";
    }
  }
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse("<a t=\"&lt;&amp;&#65;\">&gt;</a>"));
  EXPECT_STREQ(doc.Root().attribute("t").value(), "<&A");
  EXPECT_STREQ(doc.Root().text().get(), ">");
}

TEST(XmlDocumentTest, TextFormsAndFilesRoundTrip) {
  XmlDocument doc;
  // The declaration names UTF-16 although the text is held in plain chars; it is accepted, and
  // printed again unchanged below.
  ASSERT_TRUE(doc.Parse(R"(<?xml version="1.0" encoding="UTF-16" standalone="no"?>)"
                        R"(<resources><board w="8"><cell v="1"/><cell v="2"/></board><score>12</score></resources>)"));
  const std::string body =
      "<resources>\n  <board w=\"8\">\n    <cell v=\"1\" />\n    <cell v=\"2\" />\n  </board>\n"
      "  <score>12</score>\n</resources>\n";
  EXPECT_EQ(doc.Text(false), body) << "the stored form: no declaration, two spaces a level";
  EXPECT_EQ(doc.Text(true), "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"no\"?>\n" + body);

  pugi::xml_node second = doc.Root().child("board").last_child();
  // The index counts from 1 and appears here because two cells share a name. The board and the
  // score have no sibling of their own name and get none.
  EXPECT_EQ(XmlDocument::PathOf(second), "/resources/board/cell[2]");
  EXPECT_EQ(XmlDocument::PathOf(doc.Root().child("score")), "/resources/score");

  test::TempDataFolder folder;
  ASSERT_TRUE(doc.Save(folder / "game.xml"));
  XmlDocument again;
  ASSERT_TRUE(again.Load(folder / "game.xml")) << again.error();
  EXPECT_EQ(again.Text(), doc.Text());
  // 3 + 2000 + 4 = 2007 bytes, well over the bound of 1000 given to Load.
  ASSERT_TRUE(Files::WriteAtomic(folder / "big.xml", "<a>" + std::string(2000, 'x') + "</a>"));
  EXPECT_FALSE(again.Load(folder / "big.xml", 1000));
  EXPECT_NE(again.error().find("big.xml"), std::string::npos) << again.error();
}

}  // namespace
}  // namespace twelve
