// The book: its reading rules, the weighted choice, and the shipped book keyed as the engine plays.
#include <fstream>
#include <sstream>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/engine/BookCreator.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PGNLoader.h"

namespace twelve::chess::test {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Book, ReadingRules) {
  Book book = BookCreator::LoadBookFromFile(
      "11: 796 (45), 1804 (15),\n"
      "12:\n"
      "13: 796 (3), 796 (9), 900 (2)\r\n"
      "bad line\n"
      "14: 7x7 (1), 901 (4)\n"
      "\n"
      "15: 796 (1)\n");
  ASSERT_TRUE(book.HasPosition(11));
  const auto& moves = book.GetBookPosition(11).numTimesMovePlayed;
  ASSERT_EQ(moves.size(), 2u);  // the trailing "," adds nothing
  EXPECT_EQ(moves[0], (std::pair<uint16_t, int>{796, 45}));
  EXPECT_EQ(moves[1], (std::pair<uint16_t, int>{1804, 15}));
  EXPECT_FALSE(book.HasPosition(12));  // no moves, no position
  const auto& repeated = book.GetBookPosition(13).numTimesMovePlayed;
  ASSERT_EQ(repeated.size(), 2u);
  EXPECT_EQ(repeated[0].second, 4);  // a repeated move gains 1, not its own count
  EXPECT_EQ(book.GetBookPosition(14).numTimesMovePlayed.size(), 1u);  // the unreadable entry is skipped
  EXPECT_FALSE(book.HasPosition(15));  // reading stops at the empty line
  EXPECT_TRUE(book.GetRandomBookMoveWeighted(99).IsInvalid());
}

TEST(Book, WeightedChoicePullsCountsTowardTheirMean) {
  Book book;
  book.Add(1, Move(796), 45);
  book.Add(1, Move(1804), 15);
  // 45 and 15 become 37.5 and 22.5: probabilities 0.625 and 0.375.
  EXPECT_EQ(book.GetRandomBookMoveWeighted(1, 0.0f).Value(), 796);
  EXPECT_EQ(book.GetRandomBookMoveWeighted(1, 0.62f).Value(), 796);
  EXPECT_EQ(book.GetRandomBookMoveWeighted(1, 0.63f).Value(), 1804);
  EXPECT_EQ(book.GetRandomBookMoveWeighted(1, 0.999f).Value(), 1804);
  book.Add(2, Move(900), 1);
  for (float r : {0.0f, 0.5f, 0.99f}) EXPECT_EQ(book.GetRandomBookMoveWeighted(2, r).Value(), 900);

  int first = 0;
  for (int i = 0; i < 2000; i++) first += book.GetRandomBookMoveWeighted(1).Value() == 796;
  EXPECT_NEAR(first / 2000.0, 0.625, 0.05);
}

TEST(Book, CreateBookKeepsMovesPlayedOftenEnough) {
  InitNumbers();
  BookCreator creator;
  creator.maxPlyToRecord = 2;
  creator.minMovePlayCount = 2;
  int illegal = -1;
  std::string text = creator.CreateBook("e4 e5 Nf3\n1. e4 c5\nd4 d5\ne4 e5\n\ne4 e5\n", &illegal);
  EXPECT_EQ(illegal, 0);
  Board b = FromFen(FenUtility::startFen);
  Move e4 = Find(b, "e2e4");
  std::string startLine = std::to_string(b.ZobristKey) + ": " + std::to_string(e4.Value()) + " (3)\n";
  EXPECT_EQ(text.rfind(startLine, 0), 0u) << text;  // d4 was played once and is left out
  b.MakeMove(e4);
  Move e5 = Find(b, "e7e5");
  EXPECT_NE(text.find(std::to_string(b.ZobristKey) + ": " + std::to_string(e5.Value()) + " (2)\n"), std::string::npos);
  EXPECT_EQ(BookCreator::LoadBookFromFile(text).bookPositions.size(), 2u);

  creator.maxPlyToRecord = 3;
  creator.CreateBook("e4 e5 Ke3\n", &illegal);
  EXPECT_EQ(illegal, 1);
}

// The shipped book and numbers: every book move is legal where it is stored, and the keys are the ones the
// engine reaches when the driver mirrors double pawn steps with their flag.
TEST(Book, ShippedBookMatchesPlay) {
  Zobrist::InitZobrist(std::string(TWELVE_TEST_SOURCE_DIR) + "/../../../assets/streaming/RandomNumbers.txt");
  std::string text = ReadFile(std::string(TWELVE_TEST_SOURCE_DIR) + "/../../../assets/chess/book.txt");
  ASSERT_FALSE(text.empty());
  Book book = BookCreator::LoadBookFromFile(text);
  EXPECT_GT(book.bookPositions.size(), 300u);

  Board b = FromFen(FenUtility::startFen);
  ASSERT_TRUE(book.HasPosition(b.ZobristKey));
  for (const char* line : {"e2e4 c7c5 g1f3 d7d6 d2d4", "d2d4 g8f6 c2c4 e7e6", "e2e4 e7e5 g1f3 b8c6 f1b5"}) {
    Board g = FromFen(FenUtility::startFen);
    std::istringstream in(line);
    for (std::string name; in >> name;) {
      Move m = Find(g, name);
      ASSERT_FALSE(m.IsInvalid()) << name;
      g.MakeMove(m);
      EXPECT_TRUE(book.HasPosition(g.ZobristKey)) << line << " after " << name;
    }
  }

  // Replay the games file and check each stored move is legal in its position.
  std::string games = ReadFile(std::string(TWELVE_TEST_SOURCE_DIR) + "/../../../assets/chess/openings.txt");
  std::istringstream lines(games);
  int checked = 0;
  for (std::string l; std::getline(lines, l) && !l.empty();) {
    Board g = FromFen(FenUtility::startFen);
    for (const Move& m : PGNLoader::MovesFromPGN(l, 16)) {
      if (book.HasPosition(g.ZobristKey)) {
        for (const auto& [value, count] : book.GetBookPosition(g.ZobristKey).numTimesMovePlayed) {
          EXPECT_FALSE(Find(g, PerftCounter::MoveName(Move(value))).IsInvalid());
          checked++;
        }
      }
      g.MakeMove(m);
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace twelve::chess::test
