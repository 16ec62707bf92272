// The chooser's target registry (see DifficultyTargets.h).
#include "games/common/scene/DifficultyTargets.h"

#include <array>

#include "platform/core/Log.h"

namespace twelve {
namespace {

struct Entry {
  Ref<Component> owner;
  DifficultyTargets::Target target;
};

std::array<Entry, DifficultyGame::Count>& Table() {
  static std::array<Entry, DifficultyGame::Count> t;
  return t;
}

bool Valid(int type) { return type >= 0 && type < DifficultyGame::Count; }

// The range test must come before the table lookup, because `type` is used directly as an index.
// An entry never set, or whose owner is gone, ends here as null with a warning.
Entry* Live(int type) {
  if (!Valid(type) || !Table()[type].owner) {
    Log::Warning(Log::Cat("Difficulty chooser: no game of type ", type, " is open"));
    return nullptr;
  }
  return &Table()[type];
}

}  // namespace

void DifficultyTargets::Set(int typeDifficult, Component* owner, Target target) {
  if (!Valid(typeDifficult)) return;
  // The whole entry is replaced, so an action the new target leaves empty does not fall back to
  // the earlier one.
  Table()[typeDifficult] = {Ref<Component>(owner), std::move(target)};
}

bool DifficultyTargets::IsAlive(int typeDifficult) {
  return Valid(typeDifficult) && Table()[typeDifficult].owner;
}

bool DifficultyTargets::SetLevel(int typeDifficult, int level) {
  Entry* e = Live(typeDifficult);
  if (!e || !e->target.SetLevel) return false;
  auto fn = e->target.SetLevel;  // a copy: the target may register again while it runs
  fn(level);
  return true;
}

bool DifficultyTargets::StartComputerMatch(int typeDifficult) {
  Entry* e = Live(typeDifficult);
  if (!e || !e->target.StartComputerMatch) return false;
  // Copied as in SetLevel: starting a match may replace or clear this entry, and that would
  // destroy the function while it is still running.
  auto fn = e->target.StartComputerMatch;
  fn();
  return true;
}

void DifficultyTargets::Clear() {
  for (auto& e : Table()) e = {};
}

}  // namespace twelve
