// Zobrist numbers: a fixed-seed splitmix64 stream, stored once as the content file the opening book is keyed by.
#include "games/chess/engine/Zobrist.h"

#include <atomic>
#include <charconv>
#include <fstream>
#include <sstream>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/EngineTrace.h"

namespace twelve::chess {

// Supplies the numbers that position keys are XORed from. The Init functions take them from text
// or from the seeded generator, and Fill spreads them over these static tables. One of them has to
// run before any key is computed, as the tables start as zeros, and refilling with other numbers
// makes earlier keys incomparable.
std::array<std::array<std::array<uint64_t, 64>, 2>, 8> Zobrist::piecesArray{};
std::array<uint64_t, 16> Zobrist::castlingRights{};
std::array<uint64_t, 9> Zobrist::enPassantFile{};
uint64_t Zobrist::sideToMove = 0;

namespace {
// Set at the end of Fill, so a thread that reads true also sees the filled tables.
std::atomic<bool> initialized{false};

// splitmix64: small, fast and fully specified, so the tool and the in-memory fallback agree bit for bit.
struct SeededGenerator {
  uint64_t state;
  explicit SeededGenerator(uint64_t s) : state(s) {}
  uint64_t RandomUnsigned64BitNumber() {
    // The state advances by a fixed step, with unsigned wraparound as part of the algorithm; the
    // lines below only mix a copy.
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
};
}  // namespace

// The sequence depends on the seed alone, so changing the seed changes every key and breaks the
// match with keys saved earlier.
std::vector<uint64_t> Zobrist::GenerateRandomNumbers() {
  SeededGenerator prng(static_cast<uint64_t>(seed));
  std::vector<uint64_t> numbers;
  numbers.reserve(numRandomNumbers);
  for (int i = 0; i < numRandomNumbers; i++) numbers.push_back(prng.RandomUnsigned64BitNumber());
  return numbers;
}

std::string Zobrist::RandomNumbersText(const std::vector<uint64_t>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); i++) {
    if (i > 0) text += ',';
    text += std::to_string(numbers[i]);
  }
  return text;
}

bool Zobrist::WriteRandomNumbers(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << RandomNumbersText(GenerateRandomNumbers());
  return static_cast<bool>(out);
}

namespace {
// Returns false only when the file can't be opened. An empty file counts as read and is then
// rejected by ParseRandomNumbers.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}
}  // namespace

bool Zobrist::ReadRandomNumbers(const std::string& path, std::vector<uint64_t>& out) {
  out.clear();
  std::string text;
  if (!ReadFile(path, text)) {
    EngineTrace::Log("Zobrist numbers file not found: " + path);
    return false;
  }
  return ParseRandomNumbers(text, out, path);
}

// Accepts only plain decimal fields split by commas. On failure `out` is left empty, never partly
// filled.
bool Zobrist::ParseRandomNumbers(const std::string& text, std::vector<uint64_t>& out, const std::string& source) {
  out.clear();
  size_t pos = 0;
  // The position may equal the text's length, so that an empty last field is still examined: "5,"
  // fails at number 2. Reading stops at the required count, and text after that comma is ignored.
  while (pos <= text.size() && static_cast<int>(out.size()) < numRandomNumbers) {
    size_t comma = text.find(',', pos);
    size_t end = comma == std::string::npos ? text.size() : comma;
    uint64_t value = 0;
    const char* first = text.data() + pos;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Rejects empty fields, values beyond 64 bits and leftover characters. Spaces count as
    // leftovers too, and so does a line break after the last number.
    if (ec != std::errc() || ptr != last || first == last) {
      EngineTrace::Log("Zobrist numbers file is malformed at number " + std::to_string(out.size() + 1) + ": " + source);
      out.clear();
      return false;
    }
    out.push_back(value);
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  if (static_cast<int>(out.size()) < numRandomNumbers) {
    EngineTrace::Log("Zobrist numbers file holds " + std::to_string(out.size()) + " of " +
                     std::to_string(numRandomNumbers) + " numbers: " + source);
    out.clear();
    return false;
  }
  return true;
}

// Needs at least numRandomNumbers entries, as nothing here checks the size. The reading order is
// the file format: square, then piece index, then White before Black. Piece index 3 in black on
// square 2 takes number 2 * 16 + 3 * 2 + 1 = 39, counted from 0.
void Zobrist::Fill(const std::vector<uint64_t>& numbers) {
  size_t n = 0;
  for (int square = 0; square < 64; square++) {
    for (int pieceIndex = 0; pieceIndex < 8; pieceIndex++) {
      piecesArray[pieceIndex][Board::WhiteIndex][square] = numbers[n++];
      piecesArray[pieceIndex][Board::BlackIndex][square] = numbers[n++];
    }
  }
  for (int i = 0; i < 16; i++) castlingRights[i] = numbers[n++];
  for (int i = 0; i < 9; i++) enPassantFile[i] = numbers[n++];
  sideToMove = numbers[n++];
  initialized.store(true);
}

void Zobrist::InitZobrist(const std::string& randomNumbersPath) {
  std::string text;
  bool found = ReadFile(randomNumbersPath, text);
  InitZobristFromText(found ? &text : nullptr, randomNumbersPath);
}

void Zobrist::InitZobristFromText(const std::string* text, const std::string& source) {
  std::vector<uint64_t> numbers;
  if (!text) EngineTrace::Log("Zobrist numbers file not found: " + source);
  // The null test comes first, so a missing text is never dereferenced. Both failures end in the
  // same generated numbers.
  if (!text || !ParseRandomNumbers(*text, numbers, source)) {
    EngineTrace::Log("Create");  // generated in memory; the content folder is not written
    numbers = GenerateRandomNumbers();
  }
  EngineTrace::Append("init zobrist\n");
  Fill(numbers);
  EngineTrace::Append("init zobrist done\n");
}

void Zobrist::InitZobrist() {
  EngineTrace::Append("init zobrist\n");
  Fill(GenerateRandomNumbers());
  EngineTrace::Append("init zobrist done\n");
}

bool Zobrist::IsInitialized() { return initialized.load(); }

// Builds the key from scratch by visiting all squares; XOR makes the order of the parts
// irrelevant.
uint64_t Zobrist::CalculateZobristKey(const Board& board) {
  EngineTrace::Append("0\n");
  uint64_t zobristKey = 0;
  for (int square = 0; square < 64; square++) {
    int piece = board.Square[square];
    if (piece != 0) {
      int pieceType = Piece::PieceType(piece);
      int colourIndex = Piece::IsColour(piece, Piece::White) ? Board::WhiteIndex : Board::BlackIndex;
      zobristKey ^= piecesArray[pieceType][colourIndex][square];
    }
  }
  EngineTrace::Append("1\n");
  // The low four bits of the state are the castling field and the next four the en-passant field:
  // 0b1010011 gives en-passant 5 and castling 3.
  int epIndex = static_cast<int>((board.currentGameState >> 4) & 15);
  zobristKey ^= enPassantFile[epIndex];
  EngineTrace::Append("2\n");
  // Only Black adds this number, so the same placement has different keys for the two sides.
  if (board.ColourToMove == Piece::Black) zobristKey ^= sideToMove;
  EngineTrace::Append("3\n");
  zobristKey ^= castlingRights[board.currentGameState & 0b1111];
  EngineTrace::Append("4\n");
  return zobristKey;
}

}  // namespace twelve::chess
