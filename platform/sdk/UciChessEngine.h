// The chess engine service over a UCI engine process (the stockfish package's binary): started with an
// argument vector, never through a shell, and spoken to through two pipes. A search waits at most its move
// time plus a short grace; an engine that died or stayed silent is killed, and the next request starts a
// fresh one. Safe to call from a worker thread (one request at a time).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/ChessEngineService.h"

namespace twelve {

class UciChessEngine : public ChessEngineService {
 public:
  static constexpr const char* defaultPath = "/usr/games/stockfish";

  explicit UciChessEngine(std::string path = defaultPath, int graceMs = 400);
  ~UciChessEngine() override;
  UciChessEngine(const UciChessEngine&) = delete;
  UciChessEngine& operator=(const UciChessEngine&) = delete;

  bool Available() override;
  std::optional<ChessSearchResult> Search(const ChessSearch& search) override;
  std::optional<uint64_t> Perft(const std::string& fen, int depth, int timeoutMs) override;

  // The running engine's process id, or -1 (tests kill it to see it restarted).
  pid_t ProcessId() const { return pid_; }
  // How many times an engine process was started.
  int Starts() const { return starts_; }

 private:
  using SteadyClock = std::chrono::steady_clock;

  bool EnsureRunning();
  bool Start();
  // Ends the engine: `politely` sends "quit" and waits a moment before killing it.
  void Stop(bool politely);
  bool Alive();
  bool Send(const std::string& line);  // false (and died_) when the engine no longer reads
  // The next line starting with `prefix`, or nothing by the deadline or when the engine closed its output
  // (then died_). `mate` follows the "score mate" of the info lines passed on the way.
  std::optional<std::string> WaitFor(const std::string& prefix, SteadyClock::time_point deadline,
                                     std::optional<int>* mate = nullptr);
  std::optional<ChessSearchResult> SearchOnce(const ChessSearch& search, const std::string& position);

  std::string path_;
  int graceMs_;
  std::mutex mutex_;
  pid_t pid_ = -1;
  int toEngine_ = -1;
  int fromEngine_ = -1;
  std::string buffer_;
  int skill_ = -1;
  int starts_ = 0;
  bool died_ = false;  // the engine stopped reading or writing during the current request
  SteadyClock::time_point nextStartAllowed_{};
};

}  // namespace twelve
