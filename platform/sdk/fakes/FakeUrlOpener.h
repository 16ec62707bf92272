// A link-opener fake for tests: records the links it was asked to open.
#pragma once

#include <vector>

#include "platform/sdk/UrlOpener.h"

namespace twelve {

class FakeUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace twelve
