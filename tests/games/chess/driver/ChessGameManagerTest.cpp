// The engine driver: book moves through the delay, threaded searches with their time-out, the hand-over to
// the match controller, move mirroring, and the trace lines flushed on the main thread.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "tests/games/chess/ChessTestSupport.h"
#include "games/chess/driver/AIPlayer.h"
#include "games/chess/driver/ChessGameManager.h"
#include "games/chess/driver/EngineAssets.h"
#include "games/chess/engine/BookCreator.h"
#include "games/chess/engine/FenUtility.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tasks.h"
#include "platform/core/AppLifecycle.h"
#include "platform/gfx/Clipboard.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/fakes/FakeUrlOpener.h"

namespace twelve::chess::test {
namespace {

// A quiet middlegame: each depth takes milliseconds, so a time-out lands between iterations.
constexpr const char* middlegame = "r1bq1rk1/pp2bppp/2n1pn2/2pp4/2PP4/2N1PN2/PP2BPPP/R1BQ1RK1 w - - 0 8";

using Clock = std::chrono::steady_clock;

// Moves make a round trip: a test sets a position with SetupNewGame, asks with RequestMoveFromAI,
// and runs frames until the manager hands a move to the matchLink callback, which fills this
// record and raises its count. Frames have to be stepped by hand, since a move is handed over
// inside them even when the search ran on its own thread. MakeMoveInAISystem goes the other way,
// playing a table move, given as squares, type and promotion code, on both of the manager's
// boards. Tests then compare the boards, the game state and the diagnostics left in the settings.
struct Delivered {
  int from = -1, to = -1, promotion = 0, count = 0;
};

class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    manager = GameObject::Create("ChessGameManager")->AddComponent<ChessGameManager>();
    // `active` is read at each call, so a test can close and open this gate while a move is
    // pending.
    manager->matchLink.usesManagedEngine = [this] { return active; };
    manager->matchLink.onMoveFromAI = [this](int f, int t, int p) {
      delivered.from = f;
      delivered.to = t;
      delivered.promotion = p;
      delivered.count++;
    };
    // The manager is given addresses, so the settings must outlive its use of them. A test may
    // assign a whole new AISettings to `computer` or `human`, as the address stays the same.
    manager->aiSettings = &computer;
    manager->playerAISettings = &human;
    Engine::Frame(0.016f);
  }
  // The wait for background tasks belongs here, while the members still exist: a search running on
  // could otherwise touch settings that are gone with the fixture.
  void TearDown() override {
    Engine::Reset();
    Tasks::WaitAll();
  }

  // Runs frames until a move is delivered or the time is up; the milliseconds since `start` (by default
  // now; a test that times a request passes the time taken before it, since the search starts there).
  long long FramesUntilDelivered(int timeoutMs, Clock::time_point start = Clock::now()) {
    // Compared with the count on entry, not with zero, so the helper can be called again in one
    // test. A move delivered before the call is not noticed, and the wait then lasts until the
    // time is up.
    int before = delivered.count;
    while (delivered.count == before && Clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
      Engine::Frame(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  }

  AISettings computer = AISettings::ForLevel(0, EngineAssets::BookText());
  AISettings human = AISettings::ForLevel(0, nullptr);
  ChessGameManager* manager = nullptr;
  Delivered delivered;
  bool active = true;
};

TEST_F(Driver, BookMoveArrivesAfterTheDelay) {
  ASSERT_TRUE(manager->SetupNewGame(FenUtility::startFen, false));
  manager->RequestMoveFromAI();
  Engine::Frame(0.016f);
  EXPECT_EQ(delivered.count, 0) << "a book move waits 250 ms";
  long long ms = FramesUntilDelivered(2000);
  ASSERT_EQ(delivered.count, 1);
  // The delay has to pass in real time: counted in frame steps of 0.016 s, 250 ms would be over
  // after 16 frames, or some 32 ms of sleeping. The bound is below 250 because the measurement
  // starts after the request and one frame.
  EXPECT_GE(ms, 200);
  EXPECT_TRUE(computer.diagnostics.isBook);
  Board b = FromFen(FenUtility::startFen);
  Book book = BookCreator::LoadBookFromFile(*EngineAssets::BookText());
  // The book may hold several first moves, so whichever entry of the start position has the
  // delivered squares is accepted.
  bool inBook = false;
  for (const auto& [value, count] : book.GetBookPosition(b.ZobristKey).numTimesMovePlayed) {
    inBook = inBook || (Move(value).StartSquare() == delivered.from && Move(value).TargetSquare() == delivered.to);
  }
  EXPECT_TRUE(inBook);
}

// After 1.e4 mirrored by the table, the engine's key includes the e-file, as the book's does.
TEST_F(Driver, MirroredDoubleStepKeepsBookKeys) {
  // With true, `computer` plays Black, so the reply to e4 is the move that reports isBook; in the
  // test above, false gave it White.
  ASSERT_TRUE(manager->SetupNewGame(FenUtility::startFen, true));
  ASSERT_TRUE(manager->MakeMoveInAISystem(12, 28, 0, -1));
  // Bits 4 to 7 hold the en passant file counted from 1, so the e-file is 5. The table sends e2-e4
  // (12 to 28) as type 0, so the driver has to recognise the double step by itself.
  EXPECT_EQ((manager->board().currentGameState >> 4) & 15, 5u);
  // The search has a board of its own; if the move reached only one of them, the keys would differ
  // and the book lookup would miss.
  EXPECT_EQ(manager->searchBoard().ZobristKey, manager->board().ZobristKey);
  manager->RequestMoveFromAI();
  FramesUntilDelivered(2000);
  ASSERT_EQ(delivered.count, 1);
  EXPECT_TRUE(computer.diagnostics.isBook);
}

TEST_F(Driver, EnPassantCanBeMirroredAndPlayed) {
  ASSERT_TRUE(manager->SetupNewGame("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1", true));
  ASSERT_TRUE(manager->MakeMoveInAISystem(51, 35, 0, -1));  // d7-d5 as a plain table move
  ASSERT_TRUE(manager->MakeMoveInAISystem(36, 43, 1, -1));  // e5xd6 en passant
  // The captured pawn stood on d5 (35), not on the target d6 (43), so its square has to be cleared
  // separately.
  EXPECT_EQ(manager->board().Square[35], Piece::None);
  EXPECT_EQ(manager->board().Square[43], Piece::Pawn | Piece::White);
}

TEST_F(Driver, RefusesWhatItCannotMirror) {
  ASSERT_TRUE(manager->SetupNewGame(FenUtility::startFen, true));
  std::string before = FenUtility::CurrentFen(manager->board());
  EXPECT_FALSE(manager->MakeMoveInAISystem(12, 36, 0, -1));  // e2-e5
  // Neither number is a square from 0 to 63, so the move has to be refused before either is used
  // as an index.
  EXPECT_FALSE(manager->MakeMoveInAISystem(-1, 80, 0, -1));
  EXPECT_FALSE(manager->MakeMoveInAISystem(4, 6, 2, -1));    // castling through pieces
  EXPECT_EQ(FenUtility::CurrentFen(manager->board()), before);
  EXPECT_TRUE(manager->gameMoves.empty());

  EXPECT_FALSE(manager->SetupNewGame("not a fen", true));
  // This text has the form of a FEN but no kings. The old position is still there afterwards, so a
  // new one has to be checked before it replaces anything.
  EXPECT_FALSE(manager->SetupNewGame("8/8/8/8/8/8/8/8 w - - 0 1", true));
  EXPECT_EQ(FenUtility::CurrentFen(manager->board()), before);
}

TEST_F(Driver, PromotionCodesRoundTrip) {
  struct Case {
    int code, flag;
  };
  for (const Case c : {Case{2, Move::Flag::PromoteToKnight}, Case{3, Move::Flag::PromoteToBishop},
                       Case{4, Move::Flag::PromoteToRook}, Case{5, Move::Flag::PromoteToQueen}}) {
    // Type 3 marks a promotion and the code picks the piece, from 2 for a knight to 5 for a queen.
    // Both directions have to agree, because delivered moves carry the same codes that the table
    // sends back.
    EXPECT_EQ(ChessGameManager::FlagFromTableMove(3, c.code), c.flag);
    EXPECT_EQ(ChessGameManager::PromotionCodeFromFlag(c.flag), c.code);
  }
  // An unknown code falls back to the queen, while a flag that is no promotion gives -1, the value
  // for "none".
  EXPECT_EQ(ChessGameManager::FlagFromTableMove(3, 9), Move::Flag::PromoteToQueen);
  EXPECT_EQ(ChessGameManager::PromotionCodeFromFlag(Move::Flag::Castling), -1);

  ASSERT_TRUE(manager->SetupNewGame("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", false));
  // b7-b8, where the first 3 is the promotion type and the second the code for a bishop.
  ASSERT_TRUE(manager->MakeMoveInAISystem(49, 57, 3, 3));
  EXPECT_EQ(manager->board().Square[57], Piece::Bishop | Piece::White);
}

TEST_F(Driver, MovesWaitWhileTheMatchDoesNotUseTheEngine) {
  computer.useBook = false;
  computer.useThreading = false;
  ASSERT_TRUE(manager->SetupNewGame("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", false));
  active = false;
  manager->RequestMoveFromAI();  // a depth-1 search in the frame step
  // The gate holds the move back without dropping it: five frames deliver nothing, and the first
  // frame after `active` turns true hands it over.
  for (int i = 0; i < 5; i++) Engine::Frame(0.016f);
  EXPECT_EQ(delivered.count, 0);
  active = true;
  Engine::Frame(0.016f);
  ASSERT_EQ(delivered.count, 1);
  // Square 0 is a1: the rook mates on a8, which a depth-1 search can already see.
  EXPECT_EQ(delivered.from, 0);
  EXPECT_EQ(delivered.promotion, -1);
  EXPECT_EQ(computer.diagnostics.lastCompletedDepth, 0);  // not iterative: no completed-depth report
}

TEST_F(Driver, ThreadedSearchStopsAtItsTimeOut) {
  computer = AISettings::ForLevel(2, nullptr);
  computer.searchTimeMillis = 150;
  ASSERT_TRUE(manager->SetupNewGame(middlegame, false));
  const auto requested = Clock::now();
  manager->RequestMoveFromAI();
  EXPECT_EQ(delivered.count, 0);
  long long ms = FramesUntilDelivered(3000, requested);
  ASSERT_EQ(delivered.count, 1);
  // The lower bound shows that the search used its 150 ms, with a little slack for the clocks. The
  // upper one leaves room for the running iteration, the next frame and a busy machine.
  EXPECT_GE(ms, 140);
  EXPECT_LT(ms, 1500);
  Board b = FromFen(middlegame);
  // The two square names are looked up among the moves of the position, so an invalid result means
  // that the delivered pair is not playable here.
  EXPECT_FALSE(Find(b, BoardRepresentation::SquareNameFromIndex(delivered.from) +
                           BoardRepresentation::SquareNameFromIndex(delivered.to)).IsInvalid());
  EXPECT_GE(computer.diagnostics.lastCompletedDepth, 1);
}

// A new game while a threaded search runs: the old search is stopped, its move never delivered.
TEST_F(Driver, NewGameDropsTheOldSearch) {
  computer = AISettings::ForLevel(2, nullptr);
  computer.searchTimeMillis = 400;
  ASSERT_TRUE(manager->SetupNewGame(kiwipete, false));
  manager->RequestMoveFromAI();
  // No move is requested for the new game, so any delivery after this line would come from the old
  // search.
  ASSERT_TRUE(manager->SetupNewGame(FenUtility::startFen, true));
  auto start = Clock::now();
  // 600 ms is longer than the old search's 400 ms, so a late move would still show up within the
  // loop.
  while (Clock::now() - start < std::chrono::milliseconds(600)) {
    Engine::Frame(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(delivered.count, 0);
}

TEST_F(Driver, RequestAbortSearchEndsAThreadedSearch) {
  computer = AISettings::ForLevel(2, nullptr);
  computer.endlessSearchMode = true;  // no time-out of its own
  ASSERT_TRUE(manager->SetupNewGame(middlegame, false));
  manager->RequestMoveFromAI();
  // Gives the thread time to start, so the abort meets a running search.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  computer.RequestAbortSearch();
  FramesUntilDelivered(2000);
  // An abort ends the search but keeps its result: the best move so far is delivered, unlike after
  // a new game, which drops it.
  EXPECT_EQ(delivered.count, 1);
}

TEST_F(Driver, TraceLinesReachTheSinkOnTheMainThread) {
  std::vector<std::string> lines;
  manager->debugTextSink = [&](const std::string& l) {
    EXPECT_TRUE(MainThread::IsMainThread());
    lines.push_back(l);
  };
  // Drops whatever is still queued from before, so the lines below come from this SetupNewGame.
  EngineTrace::Clear();
  ASSERT_TRUE(manager->SetupNewGame(FenUtility::startFen, true));
  Engine::Frame(0.016f);
  // Gives a line's position, or lines.size() when it is missing, so a missing left-hand line fails
  // its comparison.
  auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
  ASSERT_LT(at("clear board\n"), static_cast<long>(lines.size()));
  EXPECT_LT(at("clear board\n"), at("ai diagnos\n"));
  EXPECT_LT(at("fen:" + std::string(FenUtility::startFen) + "isWhiteTrue\n"), at("create player1\n"));
  EXPECT_LT(at("create player2\n"), at("create player done\n"));
  EXPECT_LT(at("init"), at("zobrist\n"));
}

// Two engine players through the driver, as the match controller would drive them: every chosen move is
// mirrored back as a table move of the right kind and the other side is asked next.
TEST_F(Driver, SelfPlayStaysInStep) {
  computer = AISettings::ForLevel(1, nullptr);
  computer.useBook = false;
  human = AISettings::ForLevel(0, nullptr);
  human.useBook = false;
  ASSERT_TRUE(manager->SetupNewGame(FenUtility::startFen, true));
  // Replaces the fixture's callback, so only the count in `delivered` is kept up to date in this
  // test.
  manager->matchLink.onMoveFromAI = [this](int from, int to, int promotion) {
    delivered.count++;
    // The move has been chosen but not yet played on this board, so its type can still be read
    // from the piece on `from` and the contents of `to`. After the mirroring below, `from` would
    // be empty.
    const Board& b = manager->board();
    int type = 0;
    if (promotion != -1) {
      type = 3;
    } else if (Piece::PieceType(b.Square[from]) == Piece::King && std::abs(to - from) == 2) {
      // A king moves two squares only when castling, as from 4 to 6 for e1-g1.
      type = 2;
    } else if (Piece::PieceType(b.Square[from]) == Piece::Pawn && (to - from) % 8 != 0 && b.Square[to] == Piece::None) {
      // A straight pawn move changes the index by a multiple of 8, as 12 to 28 does by 16, while a
      // diagonal one such as 36 to 43 changes it by 7. A diagonal step onto an empty square can
      // only be en passant.
      type = 1;
    }
    // A failed ASSERT leaves just this lambda. No further move is then requested, and the loop
    // below runs until its 20 seconds are up.
    ASSERT_TRUE(manager->MakeMoveInAISystem(from, to, type, promotion));
    // The next request is made from inside the delivery, so the manager has to be ready for a new
    // one while it is still handing over the last.
    if (manager->GetGameState() == ChessGameManager::Result::Playing && delivered.count < 40) manager->RequestMoveFromAI();
  };
  manager->RequestMoveFromAI();
  auto start = Clock::now();
  while (delivered.count < 40 && manager->GetGameState() == ChessGameManager::Result::Playing &&
         Clock::now() - start < std::chrono::seconds(20)) {
    Engine::Frame(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(delivered.count == 40 || manager->GetGameState() != ChessGameManager::Result::Playing) << delivered.count;
  // One recorded move per delivery; a move mirrored twice or not at all would show here even if
  // the game went on.
  EXPECT_EQ(manager->gameMoves.size(), static_cast<size_t>(delivered.count));
  EXPECT_EQ(FenUtility::CurrentFen(manager->board()), FenUtility::CurrentFen(manager->searchBoard()));
}

TEST_F(Driver, GameState) {
  struct Case {
    const char* fen;
    ChessGameManager::Result result;
  };
  // The material rows record what callers get, so a change to that rule shows up here. In the last
  // row the queen on f7 covers g8, g7 and h7 without attacking h8, so Black has no move and is not
  // in check.
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/4KN2 w - - 0 1", ChessGameManager::Result::InsufficientMaterial},
      {"4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", ChessGameManager::Result::Playing},  // two bishops
      {"4k3/8/8/8/8/8/8/2B1KN2 w - - 0 1", ChessGameManager::Result::InsufficientMaterial},  // one knight
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", ChessGameManager::Result::Playing},
      {"4k3/8/8/8/8/8/8/3NKN2 w - - 0 1", ChessGameManager::Result::Playing},
      {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", ChessGameManager::Result::BlackIsMated},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", ChessGameManager::Result::Stalemate},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(manager->SetupNewGame(c.fen, true)) << c.fen;
    EXPECT_EQ(manager->GetGameState(), c.result) << c.fen;
  }
}

// The numbers come from the asset folder's streaming files, through the asset loader; a missing or damaged
// file gives the generated numbers.
TEST_F(Driver, ReadsTheNumbersFromTheStreamingFolder) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("chess-assets-" + std::to_string(::getpid()));
  // Copied into a string at once, because the later setenv calls may invalidate the pointer that
  // getenv returns.
  const std::string shipped = std::getenv("TWELVE_ASSET_DIR") ? std::getenv("TWELVE_ASSET_DIR") : "";
  std::vector<uint64_t> counting(Zobrist::numRandomNumbers);
  for (size_t i = 0; i < counting.size(); i++) counting[i] = i + 1;
  const auto generated = Zobrist::GenerateRandomNumbers();
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    uint64_t first, last;
  };
  const std::string countingText = Zobrist::RandomNumbersText(counting);
  // The first number lands in piecesArray[0][0][0] and the last in sideToMove. With the counting
  // file these are 1 and 1050, so checking both ends shows that the list was neither shifted nor
  // cut short.
  const Case cases[] = {
      {"present", countingText.c_str(), 1, 1050},
      {"missing", nullptr, generated.front(), generated.back()},
      {"damaged", "1,2,x", generated.front(), generated.back()},
  };
  for (const auto& c : cases) {
    // Each row starts from an empty folder; otherwise "missing" would still find the file that
    // "present" wrote.
    fs::remove_all(root);
    fs::create_directories(root / "streaming");
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // InitZobrist reads it.
    if (c.text) std::ofstream(root / "streaming" / "RandomNumbers.txt", std::ios::binary) << c.text;
    setenv("TWELVE_ASSET_DIR", root.c_str(), 1);
    EngineAssets::InitZobrist();
    EXPECT_EQ(Zobrist::piecesArray[0][0][0], c.first) << c.name;
    EXPECT_EQ(Zobrist::sideToMove, c.last) << c.name;
    EXPECT_EQ(fs::exists(root / "streaming" / "RandomNumbers.txt"), c.text != nullptr) << c.name << ": nothing is written";
  }
  setenv("TWELVE_ASSET_DIR", shipped.c_str(), 1);
  fs::remove_all(root);
  // The keys are static and outlast this test. They are loaded again after the path is restored,
  // since later tests look up book positions by them.
  EngineAssets::InitZobrist();
  EXPECT_EQ(Zobrist::sideToMove, generated.back());
}

// The engine's own new games: the start or the custom position on both boards, then the side to move is
// asked for a move, unless the game is already over.
TEST_F(Driver, NewGameStartsFromTheStartOrTheCustomPosition) {
  using PT = ChessGameManager::PlayerType;
  // Saved before the loop, which overwrites the member in rows with a text of their own.
  const std::string custom = manager->customPosition;
  struct Case {
    const char* name;
    bool loadCustom;
    const char* customFen;  // nullptr: keep the default custom position
    PT white, black;
    std::string expectedFen;
    ChessGameManager::Result result;
    bool moveDelivered;
  };
  // Refused text falls back to the start position and play goes on as in the first row, while a
  // mated position ends the game before any move is asked for.
  const Case cases[] = {
      {"start, engine v engine", false, nullptr, PT::AI, PT::AI, FenUtility::startFen, ChessGameManager::Result::Playing, true},
      {"custom, human to move", true, nullptr, PT::Human, PT::AI, custom, ChessGameManager::Result::Playing, false},
      {"custom, engine to move", true, nullptr, PT::AI, PT::Human, custom, ChessGameManager::Result::Playing, true},
      {"already mated", true, "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", PT::AI, PT::AI, "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1",
       ChessGameManager::Result::BlackIsMated, false},
      {"refused custom text", true, "not a fen", PT::AI, PT::AI, FenUtility::startFen, ChessGameManager::Result::Playing, true},
  };
  for (const auto& c : cases) {
    manager->loadCustomPosition = c.loadCustom;
    manager->customPosition = c.customFen ? c.customFen : custom;
    // A leftover move is planted so that the check for an empty list proves NewGame cleared it.
    manager->gameMoves = {Move(12, 28)};
    int before = delivered.count;
    int loaded = 0;
    manager->onPositionLoaded = [&] { loaded++; };
    manager->NewGame(c.white, c.black);
    EXPECT_EQ(loaded, 1) << c.name;
    EXPECT_TRUE(manager->gameMoves.empty()) << c.name;
    EXPECT_EQ(FenUtility::CurrentFen(manager->board()), c.expectedFen) << c.name;
    EXPECT_EQ(FenUtility::CurrentFen(manager->searchBoard()), c.expectedFen) << c.name;
    EXPECT_EQ(manager->gameResult, c.result) << c.name;
    // Rows that expect no move still wait 400 ms, longer than the 250 ms delay of a book move, so
    // an unwanted one would have time to arrive.
    FramesUntilDelivered(c.moveDelivered ? 3000 : 400);
    // One move even with two engine players: it is not mirrored back here, so the other side is
    // not asked. The count runs on across rows, hence the difference.
    EXPECT_EQ(delivered.count - before, c.moveDelivered ? 1 : 0) << c.name;
  }
  // The hook refers to `loaded`, which is gone once the loop ends, so it must not be left in
  // place.
  manager->onPositionLoaded = nullptr;
}

// Asked for a move in a finished game, the engine has none to give: nothing reaches the table.
TEST_F(Driver, NoMoveIsHandedOverWhenTheGameIsOver) {
  const char* finished[] = {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"};
  // Threaded and in-frame searches hand over by different routes, so both are tried with a mate
  // and a stalemate. With nothing to deliver, each of the four waits lasts its full 300 ms.
  for (bool threaded : {true, false}) {
    for (const char* fen : finished) {
      computer.useThreading = threaded;
      ASSERT_TRUE(manager->SetupNewGame(fen, true)) << fen;
      manager->RequestMoveFromAI();
      FramesUntilDelivered(300);
      EXPECT_EQ(delivered.count, 0) << fen << (threaded ? " threaded" : " in the frame step");
    }
  }
}

TEST_F(Driver, ExportSendsTheGameToThePasteEndpointAndTheClipboardAndQuitAsksTheApp) {
  // The test keeps its own handle on the fake, so it can read the opened addresses after handing
  // it over.
  auto urls = std::make_shared<FakeUrlOpener>();
  Sdk::Install(std::shared_ptr<UrlOpener>(urls));
  manager->gameMoves = {Find(FromFen(FenUtility::startFen), "e2e4")};
  ServiceSettings settings = ServiceSettings::Get();
  settings.pasteEndpoint = "https://paste.example.com/?text=";
  ServiceSettings::Set(settings);
  std::string pgn = manager->ExportGame();
  EXPECT_EQ(pgn, "1. e4 ");
  ASSERT_EQ(urls->opened.size(), 1u);
  // The move text is percent-encoded behind the configured prefix, and both of its spaces, the
  // trailing one included, become %20.
  EXPECT_EQ(urls->opened[0], "https://paste.example.com/?text=1.%20e4%20");
  EXPECT_EQ(Clipboard::GetText(), pgn);
  settings.pasteEndpoint.clear();
  ServiceSettings::Set(settings);
  manager->ExportGame();
  EXPECT_EQ(urls->opened.size(), 1u) << "no endpoint: the clipboard only";
  // The installed services and the settings are shared by the whole process, so both are put back
  // for the tests that follow.
  Sdk::InstallLocal();
  ServiceSettings::Reload();

  manager->QuitGame();
  EXPECT_TRUE(AppLifecycle::QuitRequested());
  // The quit request also outlives the test and would still be set for the next one.
  AppLifecycle::Reset();
}

}  // namespace
}  // namespace twelve::chess::test
