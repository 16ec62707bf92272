/*
 * Loads the level text and parses it into Data::Levels, a store that outlasts one visit, so later
 * visits return before touching the resource.
 */
#include "games/watersort/scene/ReadText.h"

#include "games/watersort/rules/LevelStore.h"
#include "games/watersort/scene/Data.h"
#include "platform/core/Log.h"
#include "platform/store/Resources.h"

namespace twelve::watersort {

Ref<ReadText> ReadText::Instance;

void ReadText::Awake() { Instance = this; }

void ReadText::Start() {
  if (!Data::Levels.empty()) return;  // filled on an earlier visit
  if (std::optional<std::string> text = Resources::LoadText(FileNameData)) TextAsset = std::move(*text);
  else Log::Warning("Water sort: the level resource " + FileNameData + " could not be read");
  ReadTextFile();
}

void ReadText::ReadTextFile() {
  TextArray.clear();
  // The <= keeps a last empty line: the text "a", newline gives "a" and "", and an empty text
  // gives one empty line.
  for (size_t start = 0; start <= TextAsset.size();) {
    const size_t feed = TextAsset.find('\n', start);
    TextArray.push_back(TextAsset.substr(start, feed == std::string::npos ? std::string::npos : feed - start));
    if (feed == std::string::npos) break;
    start = feed + 1;
  }
  // Start makes the same test, but this method is public: a direct call refreshes TextArray and
  // leaves a filled store alone.
  if (!Data::Levels.empty()) return;
  LevelLoad load = ParseLevels(TextAsset);
  if (load.failedLine >= 0)
    Log::Warning("Water sort levels: " + load.error + "; the lines from there on are left out");
  Data::Levels = std::move(load.lines);
}

}  // namespace twelve::watersort
