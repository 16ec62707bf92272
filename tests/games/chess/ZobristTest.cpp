// The numbers file: read in its order, generated in memory when missing or damaged, never written.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/FenUtility.h"

namespace twelve::chess::test {
namespace {

namespace fs = std::filesystem;

// Checks the numbers behind the position keys: how they are generated, the order in which they
// fill the tables, the fallback for an unusable file, and the keys of one position reached in two
// ways. The tables are static members of Zobrist, so whatever a test loads outlives it; TearDown
// therefore runs InitZobrist again after removing the test's directory. Tests that need a file
// pass its text to Write and hand the returned path to InitZobrist before they read the tables.
class ZobristFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("chess-zobrist-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    Zobrist::InitZobrist();
  }
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is returned.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST_F(ZobristFile, ShippedFileIsTheGeneratedNumbers) {
  std::vector<uint64_t> numbers;
  ASSERT_TRUE(Zobrist::ReadRandomNumbers(std::string(TWELVE_TEST_SOURCE_DIR) + "/../../../assets/streaming/RandomNumbers.txt", numbers));
  EXPECT_EQ(numbers, Zobrist::GenerateRandomNumbers());
  EXPECT_EQ(Zobrist::RandomNumbersText(numbers).find_first_of(" \n"), std::string::npos);
}

TEST_F(ZobristFile, TablesFollowTheFileOrder) {
  std::vector<uint64_t> numbers(Zobrist::numRandomNumbers);
  // Number n stands at place n - 1, so an entry's value tells where it was read. Square runs
  // slowest, then piece type, then colour: [7][1][63] is place 63 * 16 + 7 * 2 + 1 = 1023, hence
  // 1024.
  for (size_t i = 0; i < numbers.size(); i++) numbers[i] = i + 1;
  Zobrist::InitZobrist(Write("n.txt", Zobrist::RandomNumbersText(numbers)));
  EXPECT_EQ(Zobrist::piecesArray[0][0][0], 1u);
  EXPECT_EQ(Zobrist::piecesArray[0][1][0], 2u);
  EXPECT_EQ(Zobrist::piecesArray[1][0][0], 3u);
  EXPECT_EQ(Zobrist::piecesArray[7][1][63], 1024u);
  EXPECT_EQ(Zobrist::castlingRights[0], 1025u);
  EXPECT_EQ(Zobrist::enPassantFile[0], 1041u);
  EXPECT_EQ(Zobrist::sideToMove, 1050u);

  // The start position's key holds enPassantFile[0] and castlingRights[15], and no side number.
  Board b = FromFen(FenUtility::startFen);
  uint64_t pieces = 0;
  for (int sq = 0; sq < 64; sq++) {
    int p = b.Square[sq];
    if (p) pieces ^= Zobrist::piecesArray[Piece::PieceType(p)][Piece::IsColour(p, Piece::White) ? 0 : 1][sq];
  }
  EXPECT_EQ(b.ZobristKey, pieces ^ Zobrist::enPassantFile[0] ^ Zobrist::castlingRights[15]);
}

TEST_F(ZobristFile, MissingOrDamagedFileFallsBackWithoutWriting) {
  const auto generated = Zobrist::GenerateRandomNumbers();
  const std::string missing = (dir_ / "RandomNumbers.txt").string();
  const std::string damaged[] = {
      Write("short.txt", "1,2,3"),
      Write("word.txt", "1,2,x,4"),
      Write("empty.txt", ""),
  };
  for (const std::string& path : {missing, damaged[0], damaged[1], damaged[2]}) {
    // Zeroed so that a number left by the previous path cannot satisfy the check after
    // InitZobrist.
    Zobrist::piecesArray[0][0][0] = 0;
    Zobrist::InitZobrist(path);
    EXPECT_EQ(Zobrist::piecesArray[0][0][0], generated[0]) << path;
    EXPECT_EQ(Zobrist::sideToMove, generated.back()) << path;
  }
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ZobristFile, KeysOfLoadedAndPlayedEnPassantDiffer) {
  Zobrist::InitZobrist();
  // Reached by play, the key keeps enPassantFile[0]; loaded with an en-passant square, it never had it.
  Board played = FromFen(FenUtility::startFen);
  Play(played, {"e2e4", "g8f6"});
  Board loaded = FromFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  Play(loaded, {"g8f6"});
  // The first 50 characters end just after the side to move, so castling rights, en-passant square
  // and counters are not compared.
  EXPECT_EQ(FenUtility::CurrentFen(played).substr(0, 50), FenUtility::CurrentFen(loaded).substr(0, 50));
  // XOR cancels whatever the two keys share and leaves their difference.
  EXPECT_EQ(played.ZobristKey ^ loaded.ZobristKey, Zobrist::enPassantFile[0]);
}

}  // namespace
}  // namespace twelve::chess::test
