// The random numbers behind every position key, loaded from "RandomNumbers.txt", and the full key of a board.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace twelve::chess {

class Board;

class Zobrist {
 public:
  static constexpr int seed = 2361912;
  static constexpr const char* randomNumbersFileName = "RandomNumbers.txt";
  // 64 squares x 8 types x 2 colours, 16 castling fields, 9 en-passant fields, the side to move.
  static constexpr int numRandomNumbers = 64 * 8 * 2 + 16 + 9 + 1;

  // [piece type][colour index][square]
  static std::array<std::array<std::array<uint64_t, 64>, 2>, 8> piecesArray;
  static std::array<uint64_t, 16> castlingRights;
  // Indexed by the en-passant field: 0 none, 1..8 files a..h.
  static std::array<uint64_t, 9> enPassantFile;
  static uint64_t sideToMove;

  // Fills the tables from the numbers file at `randomNumbersPath`; when it is missing or damaged, from the
  // same numbers generated in memory (nothing is written: the content folder may be read-only).
  static void InitZobrist(const std::string& randomNumbersPath);
  // Fills the tables from generated numbers only.
  static void InitZobrist();
  // Fills the tables from the numbers file's text as the asset loader read it; from the generated numbers
  // when there is no text or it is damaged (`source` names the file in the log line).
  static void InitZobristFromText(const std::string* text, const std::string& source);
  static bool IsInitialized();

  static uint64_t CalculateZobristKey(const Board& board);

  // The numbers of the file in order; false (with a log line) when the file is missing or malformed.
  static bool ReadRandomNumbers(const std::string& path, std::vector<uint64_t>& out);
  // The same for text already read; `source` names it in the log line.
  static bool ParseRandomNumbers(const std::string& text, std::vector<uint64_t>& out, const std::string& source);
  // The 1050 numbers of the fixed seed, in file order.
  static std::vector<uint64_t> GenerateRandomNumbers();
  // The file's text: the numbers in decimal joined by ",", with no line break.
  static std::string RandomNumbersText(const std::vector<uint64_t>& numbers);
  // Writes a new numbers file from the seeded generator (the offline tool does this).
  static bool WriteRandomNumbers(const std::string& path);

 private:
  static void Fill(const std::vector<uint64_t>& numbers);
};

}  // namespace twelve::chess
