// The UCI engine process client (see UciChessEngine.h).
#include "platform/sdk/UciChessEngine.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/sdk/UciCommandText.h"

namespace twelve {

namespace {
// Runs the chess engine as a child process and exchanges text lines with it over two pipes. Search
// and Perft take the mutex, build the position command, let EnsureRunning provide a process, then
// pair Send with WaitFor until an answer or a deadline. The private helpers do not lock, so their
// callers must hold the mutex. A pipe failure sets died_, which lets Search tell an ended process,
// worth one more try, from a silent one.
constexpr int kHandshakeMs = 5000;
constexpr int kRetryDelayMs = 2000;    // after a start that failed, before trying again
constexpr size_t kMaxLine = 1 << 16;  // an engine line longer than this is treated as a failure

int MsLeft(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  // Clamped at zero because poll takes a negative timeout as "wait forever".
  return static_cast<int>(std::max<int64_t>(0, left.count()));
}
}  // namespace

UciChessEngine::UciChessEngine(std::string path, int graceMs) : path_(std::move(path)), graceMs_(graceMs) {
  // A write to an engine that just died must fail with an error, not end the app.
  signal(SIGPIPE, SIG_IGN);
}

UciChessEngine::~UciChessEngine() {
  // Waits for a request still in progress before the process is taken away.
  std::lock_guard<std::mutex> lock(mutex_);
  Stop(true);
}

bool UciChessEngine::Available() { return access(path_.c_str(), X_OK) == 0; }

bool UciChessEngine::Alive() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  // The id is cleared before Stop because a reaped id can be reused by the system, and Stop would
  // send SIGKILL to whichever process then has it.
  pid_ = -1;  // gone (and reaped): drop the pipes too
  Stop(false);
  return false;
}

bool UciChessEngine::EnsureRunning() {
  if (Alive()) return true;
  if (pid_ > 0 || toEngine_ >= 0) Stop(false);
  return Start();
}

bool UciChessEngine::Start() {
  auto now = SteadyClock::now();
  if (now < nextStartAllowed_ || !Available()) return false;
  int in[2], out[2];
  // Close-on-exec drops the child's copies of all four pipe ends, while the dup2 copies on stdin
  // and stdout stay open. Otherwise the engine would hold a write end of its own input and never
  // see it close.
  if (pipe2(in, O_CLOEXEC) != 0) return false;
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return false;
  }
  // Everything the child needs is made before the fork: after it only dup2, execv and _exit run.
  std::string program = path_;
  char* const argv[] = {program.data(), nullptr};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execv(argv[0], argv);
    _exit(127);
  }
  // The parent gives up the child's ends. If it kept out[1] open, a read would not report end of
  // file when the engine dies.
  close(in[0]);
  close(out[1]);
  if (pid < 0) {
    close(in[1]);
    close(out[0]);
    return false;
  }
  pid_ = pid;
  toEngine_ = in[1];
  fromEngine_ = out[0];
  buffer_.clear();
  // A new process knows nothing of the earlier skill setting; -1 lies outside 0 to 20, so the next
  // search sends it again.
  skill_ = -1;
  starts_++;
  // One deadline covers both answers: if "uciok" takes 3000 ms, "readyok" has 2000 ms left.
  auto handshake = now + std::chrono::milliseconds(kHandshakeMs);
  bool ok = Send("uci") && WaitFor("uciok", handshake) && Send("isready") && WaitFor("readyok", handshake);
  if (!ok) {
    Log::Warning("Chess engine: " + path_ + " did not answer the UCI handshake; trying again later");
    Stop(false);
    // Counted from the failure, so requests in the next 2000 ms fail at once instead of each
    // waiting out a handshake.
    nextStartAllowed_ = SteadyClock::now() + std::chrono::milliseconds(kRetryDelayMs);
  }
  return ok;
}

void UciChessEngine::Stop(bool politely) {
  if (politely && toEngine_ >= 0) Send("quit");
  if (toEngine_ >= 0) close(toEngine_);
  toEngine_ = -1;
  if (pid_ > 0) {
    bool gone = false;
    // Allows up to 40 waits of 5 ms, about 200 ms, for a voluntary exit. An impolite stop skips
    // the loop and kills straight away.
    for (int i = 0; politely && i < 40 && !gone; i++) {
      gone = waitpid(pid_, nullptr, WNOHANG) == pid_;
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!gone) {
      kill(pid_, SIGKILL);
      // Collects the killed process so that it does not remain as a zombie.
      waitpid(pid_, nullptr, 0);
    }
  }
  pid_ = -1;
  if (fromEngine_ >= 0) close(fromEngine_);
  fromEngine_ = -1;
  buffer_.clear();
}

bool UciChessEngine::Send(const std::string& line) {
  if (toEngine_ < 0) return false;
  std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    // A pipe may accept only part of the text, so the loop continues from the bytes already
    // written.
    ssize_t n = write(toEngine_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      died_ = true;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Takes complete lines from buffer_ before reading more. Lines without the prefix are discarded,
// and whatever follows the matching line stays buffered for the next call.
std::optional<std::string> UciChessEngine::WaitFor(const std::string& prefix, SteadyClock::time_point deadline,
                                                   std::optional<int>* mate) {
  while (true) {
    size_t nl;
    while ((nl = buffer_.find('\n')) != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind(prefix, 0) == 0) return line;
      if (mate && line.rfind("info", 0) == 0) {
        size_t at = line.find(" score mate ");
        // 12 is the length of " score mate ", so "info depth 9 score mate -3" stores -3. A later
        // centipawn score clears it again: the last scored line decides.
        if (at != std::string::npos) *mate = std::atoi(line.c_str() + at + 12);
        else if (line.find(" score cp ") != std::string::npos) mate->reset();
      }
    }
    // No complete line is left at this point, so the buffer size is the length of the unfinished
    // one.
    if (buffer_.size() > kMaxLine || fromEngine_ < 0) return std::nullopt;
    int left = MsLeft(deadline);
    if (left <= 0) return std::nullopt;
    pollfd p{fromEngine_, POLLIN, 0};
    int ready = poll(&p, 1, left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[4096];
    ssize_t n = read(fromEngine_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      died_ = true;
      return std::nullopt;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

std::optional<ChessSearchResult> UciChessEngine::SearchOnce(const ChessSearch& search, const std::string& position) {
  int skill = std::clamp(search.skill, 0, 20);
  int moveTime = std::clamp(search.moveTimeMs, 1, 60000);
  auto start = SteadyClock::now();
  if (skill != skill_) {
    if (!Send("setoption name Skill Level value " + std::to_string(skill))) return std::nullopt;
    // Remembered only after the option was sent, so a failed write leaves it to be sent again.
    skill_ = skill;
  }
  std::string go = "go movetime " + std::to_string(moveTime);
  if (search.mateIn > 0) go = "go mate " + std::to_string(std::min(search.mateIn, 20)) + " movetime " + std::to_string(moveTime);
  if (!Send(position) || !Send(go)) return std::nullopt;
  std::optional<int> mate;
  auto end = start + std::chrono::milliseconds(moveTime + graceMs_);
  // With a move time of 1000 ms and a grace of 400 ms, this waits until 1200 ms; then "stop" asks
  // for the best move so far, with 1400 ms as the final limit.
  auto line = WaitFor("bestmove", start + std::chrono::milliseconds(moveTime + graceMs_ / 2), &mate);
  if (!line && !died_ && Send("stop")) line = WaitFor("bestmove", end, &mate);
  if (!line) {
    if (!died_) Log::Warning("Chess engine: no answer within the move time; the engine is restarted");
    // The process cannot be kept: its late "bestmove" would be read as the answer to the next
    // search.
    Stop(false);
    return std::nullopt;
  }
  std::istringstream words(*line);
  std::string word, move;
  words >> word >> move;
  ChessSearchResult result;
  result.mateInMoves = mate;
  // An answer without a move is still an answer, so a result is returned with bestMove unset.
  if (move == "(none)") return result;
  if (!UciCommandText::IsMove(move)) {
    Log::Warning("Chess engine: an answer that is not a move: " + line->substr(0, 80));
    return std::nullopt;
  }
  result.bestMove = move;
  return result;
}

std::optional<ChessSearchResult> UciChessEngine::Search(const ChessSearch& search) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto position = UciCommandText::Position(search.fen, search.moves);
  if (!position) {
    Log::Warning("Chess engine: refused a search of a position that is not a legal FEN with well-formed moves");
    return std::nullopt;
  }
  for (int attempt = 0; attempt < 2; attempt++) {
    died_ = false;
    if (!EnsureRunning()) return std::nullopt;
    auto result = SearchOnce(search, *position);
    // A timeout or a malformed answer leaves died_ false and is not retried.
    if (result || !died_) return result;
    // The engine was gone before it could answer (killed, crashed): start a fresh one and ask once more.
    Log::Warning("Chess engine: the engine process ended; starting it again");
    // A failed Send leaves SearchOnce without stopping anything, so the pipes and the process are
    // cleared here.
    Stop(false);
  }
  return std::nullopt;
}

std::optional<uint64_t> UciChessEngine::Perft(const std::string& fen, int depth, int timeoutMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto position = UciCommandText::Position(fen, {});
  if (!position || depth < 1 || depth > 10) return std::nullopt;
  died_ = false;
  if (!EnsureRunning()) return std::nullopt;
  if (!Send(*position) || !Send("go perft " + std::to_string(depth))) return std::nullopt;
  auto line = WaitFor("Nodes searched:", SteadyClock::now() + std::chrono::milliseconds(timeoutMs));
  // An unfinished count would delay the next request and leave its output in the pipe, so the
  // engine is ended.
  if (!line) {
    Stop(false);
    return std::nullopt;
  }
  // The matched prefix contains the colon, so find cannot fail: "Nodes searched: 20" gives 20.
  return std::strtoull(line->c_str() + line->find(':') + 1, nullptr, 10);
}

}  // namespace twelve
