// Everything the tile game keeps between runs, in its stored field order, with the defaults of a first
// run; and the game's fixed texts.
#pragma once

#include <array>
#include <string>

namespace twelve::tilematch {

struct GameConfig {
  float TimeCanWatchAds = 45;
};

struct DataGame {
  bool IsMusic = true;
  bool IsSound = true;
  bool IsVibrate = true;
  int CurrentLevel = 0;  // 0-based
  int UnlockLevel = 0;   // highest unlocked, 0-based, at most 10050
  int NumUndo = 5;
  int NumHelp = 5;
  int NumRefresh = 5;
  int NumRevive = 0;
  bool NoAds = false;
  bool TutDone = false;
  GameConfig Config;  // stored as the element GameConfig
  bool DartMode = false;
  std::string Language = "English";

  bool operator==(const DataGame& o) const {
    return IsMusic == o.IsMusic && IsSound == o.IsSound && IsVibrate == o.IsVibrate &&
           CurrentLevel == o.CurrentLevel && UnlockLevel == o.UnlockLevel && NumUndo == o.NumUndo &&
           NumHelp == o.NumHelp && NumRefresh == o.NumRefresh && NumRevive == o.NumRevive && NoAds == o.NoAds &&
           TutDone == o.TutDone && Config.TimeCanWatchAds == o.Config.TimeCanWatchAds && DartMode == o.DartMode &&
           Language == o.Language;
  }
};

namespace TextData {
inline constexpr const char* TEXT_ON = "ON";
inline constexpr const char* TEXT_OFF = "OFF";
inline constexpr const char* TEXT_LEVEL = "LEVEL {0}";
inline constexpr const char* TEXT_CHAPTER = "CHAPTER {0}";
inline const std::array<const char*, 10> LANGUAGE = {"English", "Japanese", "Korean",     "Portuguese", "Russian",
                                                     "Spanish", "Chinese",  "Vietnamese", "German",     "French"};
// The index of `lang` in LANGUAGE (exact, case-sensitive match); 0 (English) when it is not there.
inline int LangIndex(const std::string& lang) {
  for (size_t i = 0; i < LANGUAGE.size(); ++i)
    if (lang == LANGUAGE[i]) return static_cast<int>(i);
  return 0;
}
// "LEVEL {0}" or "CHAPTER {0}" with the number put in.
inline std::string Format(const char* pattern, int value) {
  std::string s = pattern;
  const auto at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, std::to_string(value));
  return s;
}
}  // namespace TextData

}  // namespace twelve::tilematch
