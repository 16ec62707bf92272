// Opening links through fork and execv (see SystemUrlOpener.h).
#include "platform/sdk/SystemUrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

namespace twelve {

namespace {
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The program's full path: as given when it holds a slash, else the first executable match in PATH.
std::string FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty()) {
      std::string full = dir + "/" + program;
      if (access(full.c_str(), X_OK) == 0) return full;
    }
    start = end + 1;
  }
  return "";
}
}  // namespace

bool SystemUrlOpener::IsAllowed(const std::string& url) {
  if (url.size() > 2048) return false;
  size_t hostStart;
  if (StartsWithNoCase(url, "https://")) hostStart = 8;
  else if (StartsWithNoCase(url, "http://")) hostStart = 7;
  else return false;
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
    return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool SystemUrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("Open URL: refused a link that is not a plain http or https address");
    return false;
  }
  std::string program = FindProgram(program_);
  if (program.empty()) {
    Log::Warning("Open URL: no " + program_ + " to open links with");
    return false;
  }
  Log::Info("Open URL: " + url);
  // Everything the child needs is prepared before fork: after it only exec-safe calls are made.
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = fork();
  if (child < 0) {
    Log::Error("Open URL: fork failed");
    return false;
  }
  if (child == 0) {
    // A second fork leaves the opener to init, so the app never has to wait for it.
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, STDIN_FILENO);
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace twelve
