// The frame loop of the tweens.
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenTrack.h"

namespace twelve {

namespace {

// Keeps one list of running tweens for the whole program and drives it from two engine hooks, one
// that steps it after Update and one that clears it on reset. Step and StopWhere can run user
// callbacks, so they walk a copy of the list, whose shared pointers keep each tween alive until
// the loop is done. Ending a tween only marks it; Prune drops marked and nested tweens afterwards.
struct RunnerState {
  std::vector<std::shared_ptr<TweenTrack>> tracks;
  bool hooked = false;
};

RunnerState& S() {
  static RunnerState state;
  return state;
}

void EnsureHooked() {
  RunnerState& s = S();
  if (s.hooked) return;
  // Registered once only: a second AfterUpdate hook would advance the tweens twice a frame.
  s.hooked = true;
  Engine::AddHook(Engine::Hook::AfterUpdate, [] { TweenRunner::Step(); });
  Engine::AddHook(Engine::Hook::Reset, [] { TweenRunner::Clear(); });
}

void Prune() {
  auto& v = S().tracks;
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& t) { return t->ended() || t->nested; }), v.end());
}

int StopWhere(const std::function<bool(const TweenTrack&)>& match, bool finish) {
  auto snapshot = S().tracks;  // callbacks may start or stop tweens
  int stopped = 0;
  for (auto& t : snapshot) {
    // Checked again for each tween, since the callbacks of an earlier one may have ended it.
    if (t->ended() || t->nested || !match(*t)) continue;
    // Completion callbacks run before the kill callback, because End blocks later ones.
    if (finish) t->Finish();
    t->End(true);
    ++stopped;
  }
  Prune();
  return stopped;
}

std::unordered_set<const GameObject*> Subtree(GameObject* root, bool includeChildren) {
  std::unordered_set<const GameObject*> set{root};
  if (includeChildren) root->ForEachInTree([&](GameObject* g) { set.insert(g); }, true);
  return set;
}

}  // namespace

void TweenRunner::Add(const std::shared_ptr<TweenTrack>& track) {
  if (!track) return;
  EnsureHooked();
  S().tracks.push_back(track);
}

void TweenRunner::Detach(const std::shared_ptr<TweenTrack>& track) {
  if (!track) return;
  // Marked before pruning, so a Step already walking its copy skips it too.
  track->nested = true;
  Prune();
}

void TweenRunner::Step() {
  RunnerState& s = S();
  if (s.tracks.empty()) return;
  const long long frame = Time::frameCount();
  const double scaled = Time::deltaTime(), real = Time::unscaledDeltaTime();
  auto snapshot = s.tracks;
  for (auto& t : snapshot) {
    if (t->ended() || t->nested) continue;
    // Comes before the pause checks, so a held tween of a destroyed owner is still dropped.
    if (t->OwnerGone()) {
      t->End(false);
      continue;
    }
    // Elapsed time doesn't grow while held, so the tween resumes where it stood.
    if (t->held) continue;
    if (t->pauseWhileInactive && t->HasOwner() && !t->Owner()->activeInHierarchy()) continue;
    // A tween counts time from the frame after the one it was made in.
    t->Advance(t->createdFrame == frame ? 0.0 : (t->realTime ? real : scaled));
    if (t->completed()) t->End(true);
  }
  Prune();
}

int TweenRunner::StopOwnedBy(GameObject* owner, bool finish, bool includeChildren) {
  if (!owner) return 0;
  // The subtree is gathered before any callback can change the hierarchy.
  auto objects = Subtree(owner, includeChildren);
  return StopWhere([&](const TweenTrack& t) { return t.HasOwner() && objects.count(t.Owner()) != 0; }, finish);
}

int TweenRunner::StopTagged(const std::string& tag, bool finish) {
  return StopWhere([&](const TweenTrack& t) { return t.tag == tag; }, finish);
}

// Family 0 means no family. Tweens still in their delay are left alone. Nothing is called back or
// erased here, so the live list can be walked.
void TweenRunner::StopFamily(GameObject* owner, int family, const TweenTrack* keep) {
  if (!owner || family == 0) return;
  for (auto& t : S().tracks)
    if (t.get() != keep && !t->ended() && !t->nested && t->started() && t->family == family && t->Owner() == owner)
      t->End(false);
}

int TweenRunner::CountOwnedBy(GameObject* owner) {
  int n = 0;
  for (auto& t : S().tracks)
    if (!t->ended() && !t->nested && t->HasOwner() && t->Owner() == owner) ++n;
  return n;
}

int TweenRunner::Count() {
  int n = 0;
  for (auto& t : S().tracks)
    if (!t->ended() && !t->nested) ++n;
  return n;
}

void TweenRunner::Clear() {
  auto& v = S().tracks;
  // Ending each one first makes a loop over a copy skip them.
  for (auto& t : v) t->End(false);
  v.clear();
}

}  // namespace twelve
