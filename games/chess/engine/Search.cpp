// The search proper and its debug report.
#include "games/chess/engine/Search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PGNCreator.h"
#include "games/chess/engine/Zobrist.h"

namespace twelve::chess {

// Picks a move by searching the game tree on one shared board, which each node changes with
// MakeMove and restores with UnmakeMove before it returns. StartSearch resets the state, secures a
// fallback move and calls SearchMoves, once per depth or once at a fixed depth; SearchMoves hands
// over to QuiescenceSearch when the depth runs out. Scores are seen from the side to move, so a
// parent negates what its child returns. The root node writes the best move of the iteration, and
// StartSearch decides whether that becomes the result.
Search::Search(Board& b, const AISettings& s)
    : tt(b, transpositionTableSize), moveOrdering(moveGenerator, tt), settings(s), board(b) {}

// Mate scores are 100000 minus the plies to mate, so all magnitudes above 99000 count as mates and
// an ordinary evaluation has to stay below that.
bool Search::IsMateScore(int score) {
  const int maxMateDepth = 1000;
  return std::abs(score) > immediateMateScore - maxMateDepth;
}

// Meaningful only for a score that passes IsMateScore: 99997 and -99997 both give 3 plies.
int Search::NumPlyToMateFromScore(int score) { return immediateMateScore - std::abs(score); }

void Search::InitDebugInfo() {
  searchStart = std::chrono::steady_clock::now();
  numNodes = 0;
  numQNodes = 0;
  numCutoffs = 0;
  numTranspositions = 0;
}

void Search::StartSearch() {
  InitDebugInfo();
  bestEvalThisIteration = bestEval = 0;
  bestMoveThisIteration = bestMove = Move::InvalidMove();
  tt.enabled = settings.useTranspositionTable;
  if (settings.clearTTEachMove) tt.Clear();
  moveGenerator.promotionsToGenerate = settings.promotionsToSearch;
  currentIterativeSearchDepth = 0;
  // The exchange uses up the arming. An armed start leaves the stop flag alone, as ArmSearch has
  // already cleared it; an unarmed start clears what an earlier EndSearch left behind.
  if (!armed_.exchange(false)) abortSearch.store(false, std::memory_order_release);
  searchDiagnostics = SearchDiagnostics();

  // A search stopped before its first iteration completes still answers with a legal move.
  MoveList rootMoves = moveGenerator.GenerateMoves(board);
  moveOrdering.OrderMoves(board, rootMoves, settings.useTranspositionTable);
  // The list is empty when the root is mate or stalemate, and the answer is then the invalid move.
  Move fallbackMove = rootMoves.empty() ? Move::InvalidMove() : rootMoves[0];
  bestMove = fallbackMove;

  if (settings.useIterativeDeepening) {
    int targetDepth = settings.useFixedDepthSearch ? settings.depth : maxIterativeDepth;
    targetDepth = std::min(targetDepth, maxIterativeDepth);
    for (int searchDepth = 1; searchDepth <= targetDepth; searchDepth++) {
      SearchMoves(searchDepth, 0, negativeInfinity, positiveInfinity);
      // Leaving before the copies below drops the unfinished iteration, so bestMove and bestEval
      // stay those of the last completed depth.
      if (abortSearch.load(std::memory_order_acquire)) break;
      currentIterativeSearchDepth = searchDepth;
      // A root without legal moves leaves this invalid, so the fallback stays.
      if (!bestMoveThisIteration.IsInvalid()) bestMove = bestMoveThisIteration;
      bestEval = bestEvalThisIteration;

      searchDiagnostics.lastCompletedDepth = searchDepth;
      searchDiagnostics.move = bestMove.Name();
      searchDiagnostics.eval = bestEval;
      // The notation needs the root position, which the board shows again because every searched
      // move has been unmade.
      searchDiagnostics.moveVal = PGNCreator::NotationFromMove(FenUtility::CurrentFen(board), bestMove);

      if (IsMateScore(bestEval) && !settings.endlessSearchMode) break;
    }
  } else {
    // Stopped by its time limit, the search still answers with the best of the root moves it finished
    // (the first of them is the one the ordering rated best).
    SearchMoves(settings.depth, 0, negativeInfinity, positiveInfinity);
    if (!bestMoveThisIteration.IsInvalid()) {
      bestMove = bestMoveThisIteration;
      bestEval = bestEvalThisIteration;
    }
  }

  if (onSearchComplete) onSearchComplete(bestMove);
  if (!settings.useThreading) LogDebugInfo();
}

// Returns the score for the side to move. The move loop returns beta on a cutoff and alpha when no
// move improves on it, so such a result is a bound and not an exact value.
int Search::SearchMoves(int depth, int plyFromRoot, int alpha, int beta) {
  if (abortSearch.load(std::memory_order_relaxed)) return 0;

  if (plyFromRoot > 0) {
    const auto& history = board.RepetitionPositionHistory;
    // One earlier occurrence already scores as a draw. This comes before the table lookup because
    // a stored score knows nothing of the path that led here. The root is exempt, since it must
    // produce a move.
    if (std::find(history.begin(), history.end(), board.ZobristKey) != history.end()) return 0;

    // A mate found earlier in the tree bounds what this node can still achieve.
    alpha = std::max(alpha, -immediateMateScore + plyFromRoot);
    // The best still possible here is a mate one could give at this ply. With a mate in 3 plies
    // known (alpha 99997), a node at ply 4 gets beta 99996, the window closes and the node is
    // skipped.
    beta = std::min(beta, immediateMateScore - plyFromRoot);
    if (alpha >= beta) return alpha;
  }

  int ttVal = tt.LookupEvaluation(depth, plyFromRoot, alpha, beta);
  if (ttVal != TranspositionTable::lookupFailed) {
    numTranspositions++;
    if (plyFromRoot == 0) {
      bestMoveThisIteration = tt.GetStoredMove();
      // The raw value serves here because the mate correction at ply 0 is zero, and the successful
      // lookup proved that the entry belongs to this position.
      bestEvalThisIteration = tt.entries[tt.Index()].value;
    }
    return ttVal;
  }

  if (depth <= 0) return QuiescenceSearch(alpha, beta, plyFromRoot);

  // The loop below keeps reading this list while the children fill theirs, so each ply needs its
  // own.
  MoveList& moves = lists_.At(plyFromRoot);
  moveGenerator.GenerateMoves(board, moves);
  moveOrdering.OrderMoves(board, moves, settings.useTranspositionTable);
  if (moves.empty()) {
    // Adding the ply makes nearer mates score higher: being mated at ply 3 gives -99997, at ply 5
    // only -99995. Without a check the position is stalemate and scores 0.
    if (moveGenerator.InCheck()) return -(immediateMateScore - plyFromRoot);
    return 0;
  }

  // Until a move raises alpha, the final alpha is only a ceiling on the true score, and it is
  // stored with no best move.
  int evalType = TranspositionTable::UpperBound;
  Move bestMoveInThisPosition = Move::InvalidMove();

  for (int i = 0; i < moves.Count(); i++) {
    // Must run before MakeMove, because it reads the moving and captured pieces from their old
    // squares.
    if (tt.enabled) PrefetchEntryAfter(moves[i]);
    board.MakeMove(moves[i], true);
    // The child's window is negated and swapped: (20, 50) becomes (-50, -20), and its score of -30
    // comes back as 30.
    int eval = -SearchMoves(depth - 1, plyFromRoot + 1, -beta, -alpha);
    board.UnmakeMove(moves[i], true);
    numNodes++;
    // A move whose search was cut off has no real value: it must not become the best one.
    if (plyFromRoot == 0 && abortSearch.load(std::memory_order_relaxed)) break;

    if (eval >= beta) {
      // The opponent would avoid this line, so the other moves are skipped and the true score may
      // be higher than beta. The store uses the board's current key, so it has to follow
      // UnmakeMove.
      tt.StoreEvaluation(depth, plyFromRoot, beta, TranspositionTable::LowerBound, moves[i]);
      numCutoffs++;
      return beta;
    }
    if (eval > alpha) {
      evalType = TranspositionTable::Exact;
      bestMoveInThisPosition = moves[i];
      alpha = eval;
      if (plyFromRoot == 0) {
        // Written as soon as a root move improves, so that a stopped fixed-depth search has
        // something to return.
        bestMoveThisIteration = moves[i];
        bestEvalThisIteration = eval;
      }
    }
  }

  tt.StoreEvaluation(depth, plyFromRoot, alpha, evalType, bestMoveInThisPosition);
  return alpha;
}

void Search::PrefetchEntryAfter(Move move) const {
  const int from = move.StartSquare(), to = move.TargetSquare();
  const int us = board.ColourToMoveIndex, them = 1 - us;
  const int moved = Piece::PieceType(board.Square[from]), captured = Piece::PieceType(board.Square[to]);
  // XOR both removes and adds a number: the piece leaves one square and enters the other, and the
  // side to move flips.
  uint64_t key = board.ZobristKey ^ Zobrist::sideToMove ^ Zobrist::piecesArray[moved][us][from] ^
                 Zobrist::piecesArray[moved][us][to];
  if (captured != Piece::None) key ^= Zobrist::piecesArray[captured][them][to];
  uint32_t oldEnPassantFile = (board.currentGameState >> 4) & 15;
  if (oldEnPassantFile != 0) key ^= Zobrist::enPassantFile[oldEnPassantFile];
  // The file is 0 to 7 but the field counts from 1, so a double step from square 12 uses index 5.
  if (move.MoveFlag() == Move::Flag::PawnTwoForward) key ^= Zobrist::enPassantFile[(from & 7) + 1];
  tt.Prefetch(key);
}

// The static evaluation acts as a floor, since the side to move may decline every capture. With no
// captures left it returns that floor or alpha, whichever is higher. It neither reads nor writes
// the transposition table.
int Search::QuiescenceSearch(int alpha, int beta, int ply) {
  // The captures-only search has no depth bound; a stop request must reach it too.
  if (abortSearch.load(std::memory_order_relaxed)) return 0;
  int eval = evaluation.Evaluate(board);
  searchDiagnostics.numPositionsEvaluated++;
  if (eval >= beta) return beta;
  if (eval > alpha) alpha = eval;

  MoveList& moves = lists_.At(ply);
  moveGenerator.GenerateMoves(board, moves, false);
  moveOrdering.OrderMoves(board, moves, false);
  for (int i = 0; i < moves.Count(); i++) {
    board.MakeMove(moves[i], true);
    eval = -QuiescenceSearch(-beta, -alpha, ply + 1);
    board.UnmakeMove(moves[i], true);
    numQNodes++;
    if (eval >= beta) {
      numCutoffs++;
      return beta;
    }
    if (eval > alpha) alpha = eval;
  }
  return alpha;
}

void Search::LogDebugInfo() {
  if (IsMateScore(bestEvalThisIteration)) {
    int numPlyToMate = NumPlyToMateFromScore(bestEvalThisIteration);
    // Plies are halved and rounded up to moves: 3 plies are 2 moves of the mating side.
    int numMovesToMate = static_cast<int>(std::ceil(numPlyToMate / 2.0));
    // The score is for the side to move at the root, so it is negated when Black is to move.
    int whiteView = bestEvalThisIteration * (board.WhiteToMove ? 1 : -1);
    std::string sideWithMate = whiteView >= 0 ? "White" : "Black";
    EngineTrace::Log(sideWithMate + " can mate in " + std::to_string(numMovesToMate) + " move" +
                     (numMovesToMate > 1 ? "s" : ""));
  }
  long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - searchStart).count();
  EngineTrace::Log("Best move: " + bestMoveThisIteration.Name() + " Eval: " + std::to_string(bestEvalThisIteration) +
                   " Search time: " + std::to_string(ms) + " ms.");
  EngineTrace::Log("Num nodes: " + std::to_string(numNodes) + " num Qnodes: " + std::to_string(numQNodes) +
                   " num cutoffs: " + std::to_string(numCutoffs) + " num TThits " + std::to_string(numTranspositions));
}

}  // namespace twelve::chess
