// The match: histories, undo and jumps in every mode, games that start with black to move, the puzzle
// limit, the end of the game and the PGN text.
#include "games/chess/rules/ChessMatch.h"

#include "tests/games/chess/rules/RulesFixture.h"

namespace twelve::chess::test {
namespace {

TEST(ChessMatch, UndoAndJumpsInEveryMode) {
  ChessMatch pve;
  ASSERT_TRUE(pve.Start(ChessGameMode::PVE, kStartFen, 0));
  ASSERT_TRUE(PlayAll(pve, "e2e4 e7e5 g1f3 b8c6"));
  // The target is an index into the FEN history, where entry 0 is the start position. Four plies
  // give entries 0 to 4, and against the computer an undo goes back two plies, 4 - 2 = 2, so that
  // the player is to move again.
  EXPECT_EQ(pve.UndoTarget(), 2);
  ASSERT_TRUE(pve.Undo());
  EXPECT_EQ(pve.FENHistoryList().size(), 3u);
  EXPECT_EQ(pve.Notations(), (std::vector<std::string>{"e4", "e5"}));
  EXPECT_EQ(pve.Table().Fen(), pve.FENHistoryList().back());
  ASSERT_TRUE(PlayAll(pve, "d2d4"));
  // After d2d4 black is to move, and black is the computer here, so no target is offered.
  EXPECT_EQ(pve.UndoTarget(), -1) << "not on the computer's turn";

  ChessMatch pvp;
  ASSERT_TRUE(pvp.Start(ChessGameMode::PVP, kStartFen, 1));
  EXPECT_EQ(pvp.PlayerColor(), 0) << "two players: player 1 is white, whatever the last game was";
  ASSERT_TRUE(PlayAll(pvp, "e2e4 e7e5 g1f3"));
  // With two players an undo takes back a single ply: three notations become two, then one. With
  // e4 alone left on the board, black is to move.
  ASSERT_TRUE(pvp.Undo());
  EXPECT_EQ(pvp.Notations().size(), 2u);
  ASSERT_TRUE(pvp.Undo());
  EXPECT_EQ(pvp.Notations().size(), 1u);
  EXPECT_TRUE(pvp.Table().isBlack);

  // A jump shows an earlier position; a move made there replaces the rest of the game.
  ChessMatch jump;
  ASSERT_TRUE(jump.Start(ChessGameMode::PVP, kStartFen, 0));
  ASSERT_TRUE(PlayAll(jump, "e2e4 e7e5 g1f3 b8c6"));
  // The index counts positions, so 1 is the board after e2e4 with black to move, which is why c7c5
  // can be played next.
  ASSERT_TRUE(jump.LoadPastMove(1));
  EXPECT_EQ(jump.FENHistoryList().size(), 5u) << "a jump alone keeps the histories";
  ASSERT_TRUE(PlayAll(jump, "c7c5"));
  EXPECT_EQ(jump.Notations(), (std::vector<std::string>{"e4", "c5"}));
  // Entries 0 and 1 are kept and the new position is added. Both histories stay one entry longer
  // than the notations, because they also hold the start position.
  EXPECT_EQ(jump.FENHistoryList().size(), 3u);
  EXPECT_EQ(jump.ListEatedHistory().size(), 3u);
  // Three entries are left, so index 7 is out of range and the jump is refused.
  EXPECT_FALSE(jump.LoadPastMove(7));
}

TEST(ChessMatch, AGameStartingWithBlackToMove) {
  ChessMatch match;
  const char* fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 12";
  ASSERT_TRUE(match.Start(ChessGameMode::PVE, fen, 1));
  EXPECT_TRUE(match.PlayerTurn()) << "the player is black and black is to move";
  ASSERT_TRUE(PlayAll(match, "e8d7 e2e4 d7e6 e1e2"));
  // The cell is a row and a column, white in column 0 and black in column 1. Black's opening move
  // leaves the white cell of row 0 empty, so every later ply shifts by one: ply 1 is white's e4
  // and starts row 1.
  EXPECT_EQ(match.NotationCell(0), std::make_pair(0, 1));
  EXPECT_EQ(match.NotationCell(1), std::make_pair(1, 0));
  EXPECT_EQ(match.UndoTarget(), 2);
  // Numbering starts from the FEN's move number 12. The three dots stand for the white move that
  // is not part of this game, and the number goes up before white's e4.
  EXPECT_EQ(match.Pgn("AI", "PLAYER", "2026.12.26"),
            "[Event \"Brisko Chess\"]\n[Site \"Brisko Chess\"]\n[Date \"2026.12.26\"]\n[White \"AI\"]\n"
            "[Black \"PLAYER\"]\n[Result \"*\"]\n12... Kd7 13. e4 Ke6 14. Ke2 *");

  ChessMatch empty;
  ASSERT_TRUE(empty.Start(ChessGameMode::PVP, kStartFen, 0));
  std::string tagsOnly = empty.Pgn("PLAYER1", "PLAYER2", "2026.12.26");
  // The result tag takes 12 characters, the line break one and the closing star one, which makes
  // the 14 compared here.
  EXPECT_EQ(tagsOnly.substr(tagsOnly.size() - 14), "[Result \"*\"]\n*") << "no moves: the tags and the result";
}

TEST(ChessMatch, TheEndOfTheGame) {
  // The player as black gives mate: a win on the popup, "0-1", and nothing more is played.
  ChessMatch fool;
  ASSERT_TRUE(fool.Start(ChessGameMode::PVE, kStartFen, 1));
  ASSERT_TRUE(PlayAll(fool, "f2f3 e7e5 g2g4"));
  auto mate = fool.Play(Sq("d8"), Sq("h4"));
  ASSERT_TRUE(mate && mate->result);
  EXPECT_EQ(mate->move.note, "Qh4#");
  EXPECT_EQ(mate->result->resultText, "Black win");
  EXPECT_EQ(mate->result->resultStr, "0-1");
  EXPECT_EQ(mate->result->popupCode, 1);
  EXPECT_EQ(mate->result->historyCode, 2);
  EXPECT_FALSE(fool.Started());
  EXPECT_FALSE(fool.Play(Sq("a2"), Sq("a3")));
  EXPECT_FALSE(fool.GameOver(false, true)) << "a second end is ignored";

  // The fifty-ply counter: at 49 a quiet move draws.
  ChessMatch fifty;
  ASSERT_TRUE(fifty.Start(ChessGameMode::PVP, "4k3/8/8/8/8/8/8/R3K3 w - - 49 80", 0));
  // The rook move is neither a capture nor a pawn move, so the counter goes from 49 to 50. The
  // draw thus comes at 50 plies, 25 moves by each side. The rook also rules out a draw by lack of
  // material.
  auto quiet = fifty.Play(Sq("a1"), Sq("a2"));
  ASSERT_TRUE(quiet);
  EXPECT_TRUE(quiet->fiftyMoveDraw);
  ASSERT_TRUE(quiet->result);
  EXPECT_EQ(quiet->result->resultStr, "1/2-1/2");

  // An en-passant capture is counted in the mover's tray.
  ChessMatch ep;
  ASSERT_TRUE(ep.Start(ChessGameMode::PVP, "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1", 0));
  ASSERT_TRUE(PlayAll(ep, "d7d5 e5d6"));
  EXPECT_EQ(ep.Notations().back(), "d6");
  // White is tray 0 and pawns are slot 0. The pawn is taken on d5 while the capturing pawn lands
  // on the empty d6, so looking at the target square alone would miss it.
  EXPECT_EQ(ep.Trays()[0][0], 1);
  EXPECT_EQ(ep.ListEatedHistory().back(), "1|0|0|0|0|0|0|0|0|0|");
}

TEST(ChessMatch, ThePuzzleLimitCountsThePlayersOwnMoves) {
  // The limit passed to Start is 2. In the first row the player has made one move and the reply
  // does not count; in the other two the player's second move without mate reaches the limit, for
  // white and for black.
  struct Case {
    const char* fen;
    const char* moves;  // the player's non-mating moves and the replies
    bool failsAtTheEnd;
  } cases[] = {
      {"6k1/8/8/8/8/8/8/R5K1 w - - 0 1", "a1a2 g8h8", false},
      {"6k1/8/8/8/8/8/8/R5K1 w - - 0 1", "a1a2 g8h8 a2a3", true},
      {"r5k1/8/8/8/8/8/8/6K1 b - - 0 1", "a8a7 g1h1 a7a6", true},
  };
  for (const auto& c : cases) {
    ChessMatch match;
    // The letter after the first space of the FEN is the side to move, and that side becomes the
    // player's colour.
    ASSERT_TRUE(match.Start(ChessGameMode::PUZZLE, c.fen, c.fen[std::string(c.fen).find(' ') + 1] == 'b' ? 1 : 0, 2));
    std::string moves = c.moves;
    // The last move is split off so that its own outcome can be looked at. A row needs at least
    // two moves, as the split relies on finding a space.
    size_t last = moves.rfind(' ');
    ASSERT_TRUE(PlayAll(match, moves.substr(0, last)));
    auto out = match.Play(Sq(moves.substr(last + 1, 2)), Sq(moves.substr(last + 3, 2)));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->puzzleLimitFailed, c.failsAtTheEnd) << c.fen << " " << c.moves;
  }
}

TEST(ChessMatch, StoredHistoriesResumeAndCountStringsAreRepaired) {
  ChessMatch played;
  ASSERT_TRUE(played.Start(ChessGameMode::PVE, kStartFen, 0));
  ASSERT_TRUE(PlayAll(played, "e2e4 d7d5 e4d5"));
  ChessMatch resumed;
  ASSERT_TRUE(resumed.Resume(ChessGameMode::PVE, 0, played.FENHistoryList(), played.ListEatedHistory(),
                             played.Notations()));
  EXPECT_EQ(resumed.Table().Fen(), played.FENHistoryList().back());
  EXPECT_EQ(resumed.Trays(), played.Trays());
  EXPECT_FALSE(resumed.PlayerTurn());
  EXPECT_FALSE(resumed.Resume(ChessGameMode::PVE, 0, {"garbage"}, {ChessMatch::kEmptyEated}, {}));
  // Four positions with no tray strings do not belong together, so the histories are refused even
  // though each FEN is good.
  EXPECT_FALSE(resumed.Resume(ChessGameMode::PVE, 0, played.FENHistoryList(), {}, played.Notations()));

  // A field that is not a number reads as 0 and keeps its place, so the 3 still lands in slot 2.
  auto trays = ChessMatch::ParseEated("1|x|3");
  EXPECT_EQ(trays[0][0], 1);
  EXPECT_EQ(trays[0][1], 0);
  EXPECT_EQ(trays[0][2], 3);
  EXPECT_EQ(ChessMatch::EatedString(ChessMatch::ParseEated("")), ChessMatch::kEmptyEated);
}

}  // namespace
}  // namespace twelve::chess::test
