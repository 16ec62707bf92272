// The saved game's XML document: its skeleton, the cell, bomb, score and tray entries the game keeps in
// step with play, the stored text, and the check a stored document must pass before it is resumed.
#pragma once

#include <optional>
#include <string>

#include "games/blockpuzzle/rules/Board.h"
#include "platform/store/XmlDocument.h"

namespace twelve::blockpuzzle {

namespace SavedGameDocument {

constexpr int kSlots = 3;

// A new document: the declaration and the seven skeleton elements with their first values.
void CreateSkeleton(XmlDocument& doc);
// Updates the "block" element of that cell (row and column compared as text), or appends one.
pugi::xml_node SetCell(XmlDocument& doc, int row, int column, int spriteId);
pugi::xml_node SetBomb(XmlDocument& doc, int row, int column, int number);
void RemoveBomb(XmlDocument& doc, int row, int column);
// Removes every "bomb" element anywhere below the root.
void RemoveAllBombs(XmlDocument& doc);
// The first "block" element of the cell; empty when there is none.
pugi::xml_node FindCell(const XmlDocument& doc, int row, int column);
void SetScores(XmlDocument& doc, int best, int current);
// Tray slot 0 to 2 is kept in "suggestedObject1" to "suggestedObject3".
void SetTrayName(XmlDocument& doc, int slot, const std::string& name);
std::string TrayName(const XmlDocument& doc, int slot);
bool HasCells(const XmlDocument& doc);

// The stored form: no declaration, one element a line, two spaces a level; "" for a document with no root.
std::string StoredText(const XmlDocument& doc);

// What a resumed game reads, once checked.
struct Resumed {
  Board board;
  int score = 0;
};
// Checks a stored document: the seven skeleton elements in place, a current score that is a number of
// at least 0, and every cell element with numeric row and column on the board and a sprite id from -1
// to spriteCount - 1. Nullopt with the first fault in `why` otherwise. Cells without an element are empty.
std::optional<Resumed> Read(const XmlDocument& doc, int rows, int columns, int spriteCount, std::string& why);

}  // namespace SavedGameDocument

}  // namespace twelve::blockpuzzle
