/*
 * Builds, edits and checks the XML form of a saved game. CreateSkeleton lays down the fixed
 * elements, the setters change cells, bombs, scores and tray names in place, and StoredText writes
 * the tree out. Read goes the other way: it accepts a tree only as a whole and returns the board
 * and score, or gives the reason for refusing it. The setters do nothing on a document without a
 * root, so a skeleton or a loaded game has to be there first.
 */
#include "games/blockpuzzle/scene/SavedGameDocument.h"

#include <array>

#include "games/blockpuzzle/rules/CellName.h"

namespace twelve::blockpuzzle::SavedGameDocument {

namespace {

struct SkeletonEntry {
  const char* element;
  const char* attribute;
  const char* initial;
};
// The order is part of the format: CreateSkeleton writes these elements in this order and Read
// demands the same. Reordering or adding an entry makes games stored earlier unreadable.
constexpr std::array<SkeletonEntry, 7> kSkeleton = {{
    {"totalScore", "score", ""},
    {"currentScore", "score", "0"},
    {"timerValue", "time", ""},
    {"currentMode", "modeId", ""},
    {"suggestedObject1", "objectName", ""},
    {"suggestedObject2", "objectName", ""},
    {"suggestedObject3", "objectName", ""},
}};

// Slots count from 0 and element names from 1, so slot 0 is "suggestedObject1".
std::string SlotElement(int slot) { return "suggestedObject" + std::to_string(slot + 1); }

// Positions are compared as text, so "3" is found for row 3 but "03" is not. The first match wins,
// and no match gives a null node.
pugi::xml_node FindAt(const XmlDocument& doc, const char* element, int row, int column) {
  const std::string r = std::to_string(row), c = std::to_string(column);
  for (pugi::xml_node n : doc.Root().children(element))
    if (r == n.attribute("row").value() && c == n.attribute("col").value()) return n;
  return {};
}

// A whole decimal number (blanks allowed), or nullopt; -1 is a valid value here, so no default stands in.
std::optional<int> Number(const char* text) {
  // The lowest int marks a failed parse, so that one value cannot itself be read as a number.
  constexpr int kNone = -2147483647 - 1;
  int v = TryParseInt(text, kNone);
  if (v == kNone) return std::nullopt;
  return v;
}

}  // namespace

void CreateSkeleton(XmlDocument& doc) {
  // Drops the old content first, so a used document can be started afresh.
  doc.doc().reset();
  pugi::xml_node decl = doc.doc().append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-16";
  decl.append_attribute("standalone") = "no";
  pugi::xml_node root = doc.doc().append_child("resources");
  for (const SkeletonEntry& e : kSkeleton) root.append_child(e.element).append_attribute(e.attribute) = e.initial;
}

pugi::xml_node FindCell(const XmlDocument& doc, int row, int column) { return FindAt(doc, "block", row, column); }

// Updates the cell's element or creates it on first use. Filling row 2, column 5 with sprite 4 and
// then emptying it leaves one block element with id -1, not a second or a removed one, so HasCells
// stays true after cells are emptied.
pugi::xml_node SetCell(XmlDocument& doc, int row, int column, int spriteId) {
  pugi::xml_node root = doc.Root();
  if (!root) return {};
  pugi::xml_node cell = FindCell(doc, row, column);
  if (!cell) {
    // Cells stand before any bomb element.
    pugi::xml_node firstBomb = root.child("bomb");
    cell = firstBomb ? root.insert_child_before("block", firstBomb) : root.append_child("block");
    cell.append_attribute("row") = std::to_string(row).c_str();
    cell.append_attribute("col") = std::to_string(column).c_str();
  }
  pugi::xml_node sprite = cell.child("sprite");
  if (!sprite) sprite = cell.append_child("sprite");
  pugi::xml_attribute id = sprite.attribute("id");
  if (!id) id = sprite.append_attribute("id");
  id = std::to_string(spriteId).c_str();
  return cell;
}

// A second call for the same position changes the number in place. New bombs go to the end of the
// root, behind the cells.
pugi::xml_node SetBomb(XmlDocument& doc, int row, int column, int number) {
  pugi::xml_node root = doc.Root();
  if (!root) return {};
  pugi::xml_node bomb = FindAt(doc, "bomb", row, column);
  if (!bomb) {
    bomb = root.append_child("bomb");
    bomb.append_attribute("row") = std::to_string(row).c_str();
    bomb.append_attribute("col") = std::to_string(column).c_str();
  }
  pugi::xml_attribute n = bomb.attribute("number");
  if (!n) n = bomb.append_attribute("number");
  n = std::to_string(number).c_str();
  return bomb;
}

// Repeats until no match is left, so duplicate elements for one position go as well.
void RemoveBomb(XmlDocument& doc, int row, int column) {
  while (pugi::xml_node bomb = FindAt(doc, "bomb", row, column)) doc.Root().remove_child(bomb);
}

void RemoveAllBombs(XmlDocument& doc) {
  // The query has collected its nodes before the first one is removed, so the removals do not
  // disturb the search.
  pugi::xpath_node_set bombs = doc.doc().select_nodes("/*//bomb");
  for (const pugi::xpath_node& b : bombs) b.node().parent().remove_child(b.node());
}

void SetScores(XmlDocument& doc, int best, int current) {
  pugi::xml_node root = doc.Root();
  if (!root) return;
  // The best score goes into "totalScore". An element missing from the root is skipped, not
  // created.
  for (auto [element, value] : {std::pair{"totalScore", best}, std::pair{"currentScore", current}}) {
    pugi::xml_node n = root.child(element);
    if (!n) continue;
    pugi::xml_attribute a = n.attribute("score");
    if (!a) a = n.append_attribute("score");
    a = std::to_string(value).c_str();
  }
}

// A slot without an element is ignored: slot 3 would need "suggestedObject4", which the skeleton
// lacks.
void SetTrayName(XmlDocument& doc, int slot, const std::string& name) {
  pugi::xml_node n = doc.Root().child(SlotElement(slot).c_str());
  if (!n) return;
  pugi::xml_attribute a = n.attribute("objectName");
  if (!a) a = n.append_attribute("objectName");
  a = name.c_str();
}

// pugixml passes null nodes and attributes through such a chain, so a missing element or attribute
// gives an empty string.
std::string TrayName(const XmlDocument& doc, int slot) {
  return doc.Root().child(SlotElement(slot).c_str()).attribute("objectName").value();
}

bool HasCells(const XmlDocument& doc) { return static_cast<bool>(doc.Root().child("block")); }

// A document without a root gives empty text, which the start-up check takes as no saved game.
std::string StoredText(const XmlDocument& doc) { return doc.Root() ? doc.Text(false, "  ") : std::string(); }

std::optional<Resumed> Read(const XmlDocument& doc, int rows, int columns, int spriteCount, std::string& why) {
  pugi::xml_node root = doc.Root();
  if (!root || std::string(root.name()) != "resources") {
    why = "the root element is not \"resources\"";
    return std::nullopt;
  }
  // Walks the root's children next to the skeleton. Other node types such as comments are skipped,
  // but a foreign element among the first seven means refusal; what follows the seven is not
  // looked at here.
  pugi::xml_node at = root.first_child();
  for (const SkeletonEntry& e : kSkeleton) {
    while (at && at.type() != pugi::node_element) at = at.next_sibling();
    if (!at || std::string(at.name()) != e.element) {
      why = std::string("element \"") + e.element + "\" is missing or out of place";
      return std::nullopt;
    }
    at = at.next_sibling();
  }
  Resumed out{Board(rows, columns), 0};
  std::optional<int> score = Number(root.child("currentScore").attribute("score").value());
  if (!score || *score < 0) {
    why = "the current score is not a number of at least 0";
    return std::nullopt;
  }
  out.score = *score;
  // A repeated element for a cell must pass the same checks as the first, so a damaged duplicate
  // also refuses the whole game.
  for (pugi::xml_node cell : root.children("block")) {
    std::optional<int> r = Number(cell.attribute("row").value());
    std::optional<int> c = Number(cell.attribute("col").value());
    std::optional<int> id = Number(cell.child("sprite").attribute("id").value());
    const std::string where = XmlDocument::PathOf(cell);
    if (!r || !c || !out.board.Exists(*r, *c)) {
      why = where + " has no cell position on the board";
      return std::nullopt;
    }
    // With 8 sprites the ids -1 to 7 pass, where -1 is an empty cell. A higher id would point past
    // the end of the board's sprite list.
    if (!id || *id < kEmptySprite || *id >= spriteCount) {
      why = where + " has a sprite id outside -1 to " + std::to_string(spriteCount - 1);
      return std::nullopt;
    }
    // The first element of a cell is the one the game reads and writes.
    if (FindCell(doc, *r, *c) == cell) out.board.Fill(*r, *c, *id);
  }
  return out;
}

}  // namespace twelve::blockpuzzle::SavedGameDocument
