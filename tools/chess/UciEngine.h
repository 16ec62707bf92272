// A UCI engine process reached through pipes (fork + execv, never a shell), used as a test and benchmark
// oracle for perft counts. Header-only so tests and benchmarks can share it without another library.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace twelve::chess {

class UciEngine {
 public:
  static constexpr const char* defaultPath = "/usr/games/stockfish";

  static bool Available(const std::string& path = defaultPath) { return access(path.c_str(), X_OK) == 0; }

  explicit UciEngine(const std::string& path = defaultPath) {
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      char* const av[] = {const_cast<char*>(path.c_str()), nullptr};
      execv(av[0], av);
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (pid_ < 0) {
      close(in[1]);
      close(out[0]);
      return;
    }
    toEngine_ = in[1];
    fromEngine_ = out[0];
    Send("uci");
    ok_ = WaitFor("uciok", 5000).has_value();
  }

  ~UciEngine() {
    if (pid_ <= 0) return;
    Send("quit");
    if (toEngine_ >= 0) close(toEngine_);
    for (int i = 0; i < 100; i++) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      usleep(10000);
    }
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fromEngine_ >= 0) close(fromEngine_);
  }

  UciEngine(const UciEngine&) = delete;
  UciEngine& operator=(const UciEngine&) = delete;

  bool Ok() const { return ok_; }

  // The engine's perft count of a position, or nothing on failure. The FEN must already be validated:
  // it goes to the engine's input, so it may hold no line break.
  std::optional<uint64_t> Perft(const std::string& fen, int depth, double* milliseconds = nullptr) {
    if (!ok_ || fen.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    Send("position fen " + fen);
    auto start = std::chrono::steady_clock::now();
    Send("go perft " + std::to_string(depth));
    auto line = WaitFor("Nodes searched:", 60000);
    if (milliseconds) {
      *milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!line) return std::nullopt;
    return std::stoull(line->substr(line->find(':') + 1));
  }

 private:
  void Send(const std::string& command) {
    std::string text = command + "\n";
    if (toEngine_ >= 0 && write(toEngine_, text.data(), text.size()) < 0) ok_ = false;
  }

  // Reads lines until one starts with `prefix`; that line, or nothing after the deadline.
  std::optional<std::string> WaitFor(const std::string& prefix, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
      size_t nl;
      while ((nl = buffer_.find('\n')) != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        if (line.rfind(prefix, 0) == 0) return line;
      }
      int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
      if (left <= 0) return std::nullopt;
      pollfd p{fromEngine_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) return std::nullopt;
      char chunk[4096];
      ssize_t n = read(fromEngine_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int toEngine_ = -1;
  int fromEngine_ = -1;
  bool ok_ = false;
  std::string buffer_;
};

}  // namespace twelve::chess
