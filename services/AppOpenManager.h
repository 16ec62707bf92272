// The app-open ad: one unit, loaded ahead and shown on some resumes (the ad service decides which).
#pragma once

#include <string>

namespace twelve {

class AppOpenManager {
 public:
  // Made on first use.
  static AppOpenManager& Instance();

  std::string AppOpenAdUnitId;

  bool HaveOpenAds() const;
  // Shows a loaded ad and at once loads the next one; nothing when none is loaded.
  void ShowAdIfReady();
  void LoadOpenAds();

 private:
  AppOpenManager();
};

}  // namespace twelve
