// File access with POSIX calls, so the atomic write can sync the data and the folder entry.
#include "platform/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace twelve {
namespace {

// Reads, replaces, sets aside and removes whole files, telling the caller of failure by the return
// value. WriteAtomic runs in a fixed order: write, sync, close, rename, then sync the folder;
// renaming before the sync could put a name on disk ahead of its bytes. ReadAll checks the file it
// has already opened, so the checks and the reads concern the same file. ErrorText reads errno, so
// it has to run before another call changes that.
std::string ErrorText() { return std::strerror(errno); }

// One write may take fewer bytes than asked, so the loop moves on by what was taken and retries
// when a signal interrupts it. On false, errno still belongs to the failed write, and WriteAtomic
// relies on that for its message.
bool WriteFully(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is only logged.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0) Log::Warning(Log::Cat("Cannot sync folder ", folder, ": ", ErrorText()));
  ::close(fd);
}

}  // namespace

bool Files::WriteAtomic(const std::string& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::string folder = target.parent_path().string();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  fs::create_directories(folder, ec);

  static std::atomic<unsigned> counter{0};
  // The process id separates processes and the counter separates calls within one, giving names
  // such as "a.json.tmp-4120-0". Staying in the target's folder keeps the rename within one file
  // system, where it can replace the target in one step.
  const std::string temp =
      Log::Cat(path, ".tmp-", static_cast<long>(::getpid()), "-", counter.fetch_add(1));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(Log::Cat("Cannot write ", path, ": ", ErrorText()));
    return false;
  }
  const char* step = nullptr;
  if (!WriteFully(fd, bytes.data(), bytes.size())) step = "write";
  else if (::fsync(fd) != 0) step = "sync";
  // Saved before close, which may overwrite errno.
  std::string why = step ? ErrorText() : std::string();
  // The file is closed whatever happened before, but a close error counts only when no earlier
  // step failed, so the first cause is the one logged.
  if (::close(fd) != 0 && !step) {
    step = "close";
    why = ErrorText();
  }
  if (!step && ::rename(temp.c_str(), path.c_str()) != 0) {
    step = "rename";
    why = ErrorText();
  }
  if (step) {
    ::unlink(temp.c_str());
    Log::Error(Log::Cat("Cannot write ", path, " (", step, "): ", why));
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool Files::ReadAll(const std::string& path, std::string& out, size_t maxBytes) {
  out.clear();
  // Non-blocking so that opening a pipe with no writer returns at once; it is then refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // A folder is refused without a log line, unlike a pipe or a device.
    if (!S_ISDIR(st.st_mode)) Log::Error(Log::Cat("Cannot read ", path, ": not a regular file"));
    ::close(fd);
    return false;
  }
  // Refuses a large file before reading any of it; the check in the loop covers growth after this
  // point.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    Log::Error(Log::Cat("Cannot read ", path, ": ", st.st_size, " bytes, more than the ", maxBytes, " allowed"));
    ::close(fd);
    return false;
  }
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Error(Log::Cat("Cannot read ", path, ": ", ErrorText()));
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      Log::Error(Log::Cat("Cannot read ", path, ": more than the ", maxBytes, " bytes allowed"));
      ::close(fd);
      out.clear();
      return false;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

std::string Files::MoveAside(const std::string& path, const std::string& why,
                             const std::vector<std::string>& companions) {
  namespace fs = std::filesystem;
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::error_code ec;
  std::string aside = path + ".damaged-" + stamp;
  // symlink_status looks at the link itself, so even a link to nothing counts as a taken name. A
  // second move within the same second gets "-1" at its end.
  for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = Log::Cat(path, ".damaged-", stamp, "-", n);
  fs::rename(path, aside, ec);
  if (ec) {
    Log::Error(Log::Cat(path, " is damaged (", why, ") and could not be moved aside: ", ec.message()));
    return {};
  }
  // Companion files (a database's log, say) left behind would be taken for the new file's own.
  for (const std::string& suffix : companions) {
    // The suffix goes after the new name, so "x.db-wal" follows "x.db" to
    // "x.db.damaged-<time>-wal" and the two still match.
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  }
  Log::Error(Log::Cat(path, " was damaged (", why, "); moved it to ", aside));
  return aside;
}

bool Files::Exists(const std::string& path) {
  struct stat st {};
  // A folder gives false; a link to a regular file gives true, because stat follows links.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::Remove(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  Log::Error(Log::Cat("Cannot remove ", path, ": ", ErrorText()));
  return false;
}

}  // namespace twelve
