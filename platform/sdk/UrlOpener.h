// Opening a link in the browser or store.
#pragma once

#include <string>

namespace twelve {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the link was refused or could not be handed over.
  virtual bool Open(const std::string& url) = 0;
  virtual void ResetState() {}
};

}  // namespace twelve
