// Book text reading and building.
#include "games/chess/engine/BookCreator.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <sstream>
#include <vector>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/TextUtility.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PGNLoader.h"

namespace twelve::chess {

namespace {

// Converts between book text and a Book. Loading splits the text into lines, takes the number
// before the colon as the position key and adds the comma-separated moves with their counts,
// logging what it cannot read. Building replays each game on a fresh board, counts its moves in a
// Book and prints the positions in first-seen order. Both directions stop at the first empty line.
// ParseNumber accepts a text only when the whole of it is one number that fits the target type, so
// "12x" never becomes the key 12.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last && first != last;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Text with CRLF endings leaves a '\r' on each line; if it stayed, a blank line would not be
    // empty and the loops that stop there would run on.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}
}  // namespace

Book BookCreator::LoadBookFromFile(const std::string& bookText) {
  Book book;
  for (const std::string& line : Lines(bookText)) {
    if (line.empty()) break;
    size_t colon = line.find(':');
    uint64_t positionKey = 0;
    if (colon == std::string::npos || !ParseNumber(Trim(line.substr(0, colon)), positionKey)) {
      EngineTrace::Log("Book line skipped, no key: " + line);
      continue;
    }
    std::string movesString = Trim(line.substr(colon + 1));
    size_t pos = 0;
    // After a trailing comma pos equals the size; substr accepts that and returns an empty piece,
    // which is passed over without a log line.
    while (pos <= movesString.size()) {
      size_t comma = movesString.find(',', pos);
      std::string moveInfo = Trim(movesString.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
      if (!moveInfo.empty()) {
        size_t space = moveInfo.find(' ');
        uint16_t moveValue = 0;
        int count = 0;
        std::string countText = space == std::string::npos ? "" : Trim(moveInfo.substr(space + 1));
        // "1234 (56)" splits at its first space into "1234" and "(56)"; dropping the parentheses
        // leaves 56 to parse. A move without a count is not accepted.
        countText.erase(std::remove(countText.begin(), countText.end(), '('), countText.end());
        countText.erase(std::remove(countText.begin(), countText.end(), ')'), countText.end());
        if (space != std::string::npos && ParseNumber(moveInfo.substr(0, space), moveValue) &&
            ParseNumber(countText, count) && count >= 0) {
          book.Add(positionKey, Move(moveValue), count);
        } else {
          // Only this move is dropped; the other moves of the line still load.
          EngineTrace::Log("Book move skipped: " + moveInfo);
        }
      }
      if (comma == std::string::npos) break;
      pos = comma + 1;
    }
  }
  return book;
}

std::string BookCreator::CreateBook(const std::string& gamesText, int* illegalGames) const {
  auto start = std::chrono::steady_clock::now();
  Book book;
  std::vector<uint64_t> keyOrder;  // positions in first-seen order, so the text is stable
  int illegal = 0;
  for (const std::string& line : Lines(gamesText)) {
    if (line.empty()) break;
    std::vector<Move> moves = PGNLoader::MovesFromPGN(line, maxPlyToRecord);
    // A game cut short by an illegal move yields fewer moves than it has words.
    int words = 0;
    // Counts the move words up to the same ply limit the loader had, so a long game is not taken
    // for a cut one. "1. e4 e5 1-0" counts 2: the word with a dot and the result are left out.
    std::istringstream in(line);
    for (std::string w; in >> w && words < maxPlyToRecord;) {
      if (w.find('.') == std::string::npos && w != "1-0" && w != "0-1" && w != "1/2-1/2") words++;
    }
    if (static_cast<int>(moves.size()) < words) illegal++;

    Board board;
    board.LoadPosition(FenUtility::startFen);
    for (const Move& move : moves) {
      // The test has to come before Add, which creates the entry; after it each position would
      // look known and keyOrder would stay empty, leaving no text to write.
      if (!book.HasPosition(board.ZobristKey)) keyOrder.push_back(board.ZobristKey);
      book.Add(board.ZobristKey, move);
      board.MakeMove(move);
    }
  }
  if (illegalGames) *illegalGames = illegal;

  std::string text;
  for (uint64_t key : keyOrder) {
    const auto& entries = book.GetBookPosition(key).numTimesMovePlayed;
    std::string line;
    for (const auto& e : entries) {
      if (e.second < minMovePlayCount) continue;
      line += line.empty() ? "" : ", ";
      line += std::to_string(e.first) + " (" + std::to_string(e.second) + ")";
    }
    // With the default minimum of 10, a position with moves played 12 and 9 times is written with
    // the first move alone, and one with 9 and 3 is left out.
    if (!line.empty()) text += std::to_string(key) + ": " + line + "\n";
  }
  long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EngineTrace::Log("Created book: " + std::to_string(ms) + " ms.");
  return text;
}

}  // namespace twelve::chess
