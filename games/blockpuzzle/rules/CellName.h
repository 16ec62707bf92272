// The cells' object names ("Block_" row "_" column) and reading them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/blockpuzzle/rules/Board.h"

namespace twelve::blockpuzzle {

// A decimal whole number (optional sign, blanks around it allowed, 32-bit range); defaultValue otherwise.
int TryParseInt(std::string_view text, int defaultValue);

std::string CellName(int row, int column);
// The position in a cell's name: split at '_', parts 1 and 2 read as numbers; none when there are fewer
// than three parts or either number reads as -1.
std::optional<CellPos> ParseCellName(std::string_view name);

}  // namespace twelve::blockpuzzle
