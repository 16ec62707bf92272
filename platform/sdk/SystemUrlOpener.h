// Opens http and https links with the desktop's opener (xdg-open), started directly with an argument
// vector: no shell ever sees the link, so nothing in it can run as a command.
#pragma once

#include "platform/sdk/UrlOpener.h"

namespace twelve {

class SystemUrlOpener : public UrlOpener {
 public:
  // http:// or https:// with a host, at most 2048 bytes, no spaces or control characters.
  static bool IsAllowed(const std::string& url);
  // The program to start (a path, or a name looked up in PATH); tests use a harmless one.
  void SetProgram(const std::string& program) { program_ = program; }
  bool Open(const std::string& url) override;

 private:
  std::string program_ = "xdg-open";
};

}  // namespace twelve
