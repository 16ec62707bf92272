// Book moves, unthreaded and threaded searches, and the hand-over of the found move.
#include "games/chess/driver/AIPlayer.h"

#include <map>

#include "games/chess/engine/BookCreator.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/PGNCreator.h"

namespace twelve::chess {

namespace {
// Book texts are large and shared by the levels: parse each once.
std::shared_ptr<const Book> BookFor(const std::shared_ptr<const std::string>& text) {
  static std::mutex mutex;
  // Keyed by the text's address, which a later string may get once this one is freed. The weak
  // pointer tells the two apart: if it no longer locks to the same text, the book is parsed again
  // and the entry replaced.
  static std::map<const std::string*, std::pair<std::weak_ptr<const std::string>, std::shared_ptr<const Book>>> cache;
  if (!text) return std::make_shared<const Book>();
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(text.get());
  if (it != cache.end() && it->second.first.lock() == text) return it->second.second;
  auto book = std::make_shared<const Book>(BookCreator::LoadBookFromFile(*text));
  cache[text.get()] = {text, book};
  return book;
}

bool IsLegal(const Board& board, Move move) {
  MoveGenerator gen;
  for (const Move& m : gen.GenerateMoves(board)) {
    if (m == move) return true;
  }
  return false;
}
}  // namespace

AIPlayer::AIPlayer(std::shared_ptr<const Board> board, AISettings& settings)
    : board_(std::move(board)),
      settings_(settings),
      settingsLifetime_(settings.Lifetime()),
      book_(BookFor(settings.book)) {
  // The handler captures this player, so the destructor has to unsubscribe it by this id.
  abortHandlerId_ = settings_.SubscribeRequestAbortSearch([this] { OnTimeOut(); });
}

AIPlayer::~AIPlayer() {
  // The settings are held by plain reference. When their lifetime token has expired they are gone,
  // and unsubscribing would touch a dead object.
  if (!settingsLifetime_.expired()) settings_.UnsubscribeRequestAbortSearch(abortHandlerId_);
  // The destructor does not wait for a worker. It cancels what is pending and asks the search to
  // end; the task's own shared pointer keeps the job alive until it unwinds.
  if (job_) {
    std::lock_guard<std::mutex> lock(job_->mutex);
    job_->request.Cancel();
    job_->cancelSearchTimer.Cancel();
    job_->search->EndSearch();
  }
}

bool AIPlayer::Thinking() const { return job_ && job_->searchRunning.load(std::memory_order_acquire); }

// Reuses an idle job and abandons one whose search still runs, so the board and settings below are
// overwritten only when no search is using them.
std::shared_ptr<AIPlayer::SearchJob> AIPlayer::PrepareJob() {
  if (job_) {
    std::lock_guard<std::mutex> lock(job_->mutex);
    job_->request.Cancel();
    job_->cancelSearchTimer.Cancel();
    if (job_->searchRunning.load(std::memory_order_acquire)) {
      // A search of a superseded request still runs on this job's board: stop it and let it unwind alone.
      job_->search->EndSearch();
    }
  }
  // Done after the lock is released, because dropping the last reference would destroy the mutex
  // while it was held.
  if (job_ && job_->searchRunning.load(std::memory_order_acquire)) job_.reset();

  if (!job_) {
    job_ = std::make_shared<SearchJob>();
    job_->search = std::make_unique<Search>(job_->board, job_->settings);
    // A raw pointer, since the job owns the search and the search owns this callback; a shared
    // pointer here would form a cycle that never frees the job.
    SearchJob* job = job_.get();
    job_->search->onSearchComplete = [job](Move move) {
      std::lock_guard<std::mutex> lock(job->mutex);
      job->cancelSearchTimer.Cancel();
      if (job->request.IsCancelled()) return;
      job->move.store(move.Value(), std::memory_order_relaxed);
      // The release store comes after the move's value, so once Update sees the flag with its
      // acquire load it also reads the matching move.
      job->moveFound.store(true, std::memory_order_release);
    };
  }
  {
    std::lock_guard<std::mutex> lock(job_->mutex);
    // The old token was cancelled above. Without a fresh one, the completion callback would
    // discard the new request's move.
    job_->request = CancellationToken();
  }
  job_->settings = settings_;  // the level may have changed between moves
  job_->board = *board_;
  job_->moveFound.store(false, std::memory_order_release);
  return job_;
}

void AIPlayer::NotifyTurnToMove() {
  // Update reads this flag to decide whether to copy the search's report. Left true from an
  // earlier book move, it would keep the old report after a search.
  settings_.diagnostics.isBook = false;
  auto job = PrepareJob();

  const Board& board = *board_;
  if (settings_.useBook && board.plyCount <= settings_.maxBookPly && book_->HasPosition(board.ZobristKey)) {
    Move bookMove = book_->GetRandomBookMoveWeighted(board.ZobristKey);
    // A damaged book could name a move that is not legal here; then the engine searches instead.
    if (!bookMove.IsInvalid() && IsLegal(board, bookMove)) {
      settings_.diagnostics = SearchDiagnostics();
      settings_.diagnostics.isBook = true;
      settings_.diagnostics.moveVal = PGNCreator::NotationFromMove(FenUtility::CurrentFen(board), bookMove);
      settings_.diagnostics.move = bookMove.Name();
      // The delay keeps its own copy of the token, because the job's may have been replaced when
      // it fires. The 1000.0 keeps the division fractional: 250 ms becomes 0.25 s, not 0.
      CancellationToken request = job->request;
      Tasks::Delay(bookMoveDelayMillis / 1000.0, request, {}, [job, request, bookMove] {
        std::lock_guard<std::mutex> lock(job->mutex);
        if (request.IsCancelled()) return;
        job->move.store(bookMove.Value(), std::memory_order_relaxed);
        job->moveFound.store(true, std::memory_order_release);
      });
      return;
    }
  }
  if (settings_.useThreading) {
    StartThreadedSearch();
  } else {
    StartSearch();
  }
}

// Blocks the caller until the search returns and arms no timer. The move still goes out through
// Update, as with a threaded search.
void AIPlayer::StartSearch() {
  job_->searchRunning.store(true, std::memory_order_release);
  job_->search->StartSearch();
  job_->searchRunning.store(false, std::memory_order_release);
}

void AIPlayer::StartThreadedSearch() {
  auto job = job_;
  // Set before the task is queued, so a request arriving before the worker starts already treats
  // this job as busy.
  job->searchRunning.store(true, std::memory_order_release);
  job->search->ArmSearch();
  if (!job->settings.endlessSearchMode) {
    CancellationToken timer;
    {
      std::lock_guard<std::mutex> lock(job->mutex);
      job->cancelSearchTimer = timer;
    }
    Tasks::Delay(job->settings.searchTimeMillis / 1000.0, timer, {}, [job, timer] {
      std::lock_guard<std::mutex> lock(job->mutex);
      // Completion cancels this same timer under the same lock, so a delay that fires late cannot
      // end a following search.
      if (!timer.IsCancelled()) job->search->EndSearch();
    });
  }
  Tasks::Run([job] {
    job->search->StartSearch();
    job->searchRunning.store(false, std::memory_order_release);
  });
}

void AIPlayer::OnTimeOut() {
  if (!job_) return;
  std::lock_guard<std::mutex> lock(job_->mutex);
  if (!job_->cancelSearchTimer.IsCancelled()) job_->search->EndSearch();
}

void AIPlayer::Update() {
  if (!job_ || !job_->moveFound.load(std::memory_order_acquire)) return;
  // Cleared before the hand-over, so each move goes out once and a request started by the receiver
  // does not lose its own flag.
  job_->moveFound.store(false, std::memory_order_relaxed);
  Move move(job_->move.load(std::memory_order_relaxed));
  // The report was complete before the move was published. Publish it before handing the move on, since
  // the receiver may start the next request at once.
  if (!settings_.diagnostics.isBook) settings_.diagnostics = job_->search->Diagnostics();
  ChoseMove(move);
}

}  // namespace twelve::chess
