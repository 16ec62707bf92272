// The chess game's stored records: round trips, and damaged or missing files that cost nothing else.
#include "platform/store/Files.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

// Adds nothing to the fixture but a suite name of its own; the inherited SetUp has opened the
// chess scene before each body runs.
class ChessSavedDataTest : public ChessSceneTest {};

TEST_F(ChessSavedDataTest, RecordsRoundTripAndADamagedFileCostsNothingElse) {
  SaveController* save = SaveController::Instance.get();
  ASSERT_TRUE(save);
  // The strings need not be real positions, because loading returns them unchanged without
  // checking them.
  save->cachedBotMatch.listFEN = {"a", "b"};
  save->cachedBotMatch.botLevel = 4;
  save->cachedBotMatch.p1Time = 12.5f;
  save->cachedBotMatch.lowElo = true;
  save->SaveBotMatch();
  // Starting from 1 makes the 0 expected after the damaged load a real change, not just GetInt's
  // default.
  Prefs::SetInt("CachedBotMatch", 1);
  save->matchHistoryList = {{"05/03/2024 09:07 PM", 2, true, {"x"}}};
  save->SaveListMatch();
  Prefs::SetInt("MatchCount", 1);
  save->savedPuzzleList = {{"My_Puzzle_0", "8/8/8/8/8/8/8/K6k w - - 0 1 ", "05/03/2024"}};
  save->SaveListPuzzle();
  Prefs::SetInt("PuzzleCount", 1);
  Prefs::SetString("BotMatchStats", "not a stored array");

  // The lists still hold one entry after this load and the next, so loading replaces what is in
  // memory and does not append.
  save->Load();
  EXPECT_EQ(save->cachedBotMatch.listFEN, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(save->cachedBotMatch.botLevel, 4);
  EXPECT_FLOAT_EQ(save->cachedBotMatch.p1Time, 12.5f);
  EXPECT_TRUE(save->cachedBotMatch.lowElo);
  ASSERT_EQ(save->matchHistoryList.size(), 1u);
  EXPECT_EQ(save->matchHistoryList[0].date, "05/03/2024 09:07 PM");
  EXPECT_TRUE(save->matchHistoryList[0].isBlack);
  ASSERT_EQ(save->savedPuzzleList.size(), 1u);
  EXPECT_EQ(save->savedPuzzleList[0].levelName, "My_Puzzle_0");
  ASSERT_EQ(save->botMatchStats.size(), 21u) << "unreadable counts are padded";
  EXPECT_EQ(save->botMatchStats[20], "0|0|0");

  // The cached match's file is damaged: it is moved aside and not offered; history and puzzles still load.
  ASSERT_TRUE(Files::WriteAtomic(SaveController::PathOf("botmatch.bytes"), "garbage"));
  save->Load();
  EXPECT_TRUE(save->cachedBotMatch.listFEN.empty());
  EXPECT_EQ(Prefs::GetInt("CachedBotMatch", 0), 0);
  EXPECT_EQ(save->matchHistoryList.size(), 1u);
  EXPECT_EQ(save->savedPuzzleList.size(), 1u);
  EXPECT_FALSE(Files::Exists(SaveController::PathOf("botmatch.bytes")));

  // A repaired entry has exactly three numbers: a missing one becomes 0, unreadable ones become 0,
  // and a fourth is dropped.
  for (auto [entry, repaired] : {std::pair{"1|2", "1|2|0"}, std::pair{"x|y|z", "0|0|0"}, std::pair{"3|4|5|6", "3|4|5"}})
    EXPECT_EQ(SaveController::RepairStats(entry), repaired);
}

TEST_F(ChessSavedDataTest, AResumeOfARecordThatDoesNotFitRestarts) {
  CachedMatch broken;
  // The first position is valid and only the second is not, so checking the front entry alone
  // would miss it.
  broken.listFEN = {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 ", "not a position"};
  broken.eatedList = {"0|0|0|0|0|0|0|0|0|0|"};
  EXPECT_FALSE(Game()->LoadCachedGame(broken));
  EXPECT_TRUE(Game()->match.Started());
  // Zero plies shows a fresh game was started, with nothing kept from the two-entry record.
  EXPECT_EQ(Game()->match.PlyCount(), 0);
}

}  // namespace
}  // namespace twelve::chess::test
