/*
 * Holds the run's score, stage and game-over flag as statics and gives access to the stored
 * progress and the gift clock. Setters write the value first and then refresh the labels, if the
 * object showing them exists, so they also work without a scene. Gift queries read the stored time
 * afresh on each call.
 */
#include "games/knife/scene/GameManager.h"

#include <chrono>

#include "games/knife/rules/GiftTimer.h"
#include "games/knife/scene/GamePlayCrazyArrowManager.h"
#include "games/knife/scene/GeneralFunction.h"
#include "platform/core/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/store/Prefs.h"

namespace twelve::knife {

namespace {

// Lets KnifeProgress work on the KeyStore interface while the values live in Prefs.
class PrefsKeyStore : public KeyStore {
 public:
  int GetInt(const std::string& key, int fallback) override { return Prefs::GetInt(key, fallback); }
  void SetInt(const std::string& key, int value) override { Prefs::SetInt(key, value); }
  std::string GetString(const std::string& key, const std::string& fallback) override {
    return Prefs::GetString(key, fallback);
  }
  void SetString(const std::string& key, const std::string& value) override { Prefs::SetString(key, value); }
  bool HasKey(const std::string& key) override { return Prefs::HasKey(key); }
};

}  // namespace

bool GameManager::isGameOver = false;
Prefab GameManager::selectedKnifePrefab;
int GameManager::_score = 0;
int GameManager::_stage = 0;
FileTime GameManager::nowOverride = 0;

void GameManager::SetScore(int v) {
  _score = v;
  if (GamePlayCrazyArrowManager* game = GamePlayCrazyArrowManager::instance.get()) game->UpdateLable();
}

void GameManager::SetStage(int v) {
  _stage = v;
  if (GamePlayCrazyArrowManager* game = GamePlayCrazyArrowManager::instance.get()) game->UpdateLable();
}

KnifeProgress& GameManager::Progress() {
  // Built on first use. The store comes first because progress refers to it, and statics are
  // destroyed in reverse order.
  static PrefsKeyStore store;
  static KnifeProgress progress(store);
  return progress;
}

void GameManager::SetApple(int apples) {
  Progress().SetApple(apples);
  if (GeneralFunction* general = GeneralFunction::intance.get()) general->ShowApples(apples);
}

FileTime GameManager::Now() {
  if (nowOverride) return nowOverride;
  using namespace std::chrono;
  double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
  return FileTimeFromUnixSeconds(seconds);
}

FileTime GameManager::NextGiftTime() {
  bool damaged = false;
  FileTime now = Now();
  FileTime next = Progress().NextGiftTime(now, &damaged);
  if (damaged) Log::Warning("Knife gift: \"" + Keys::kLastBonusTime + "\" is not a time; the gift counts as ready");
  return next;
}

// A gift is ready from the very second it falls due, as 0 counts.
bool GameManager::GiftAvalible() { return RemendingSecondsForGift() <= 0; }

double GameManager::RemendingSecondsForGift() {
  // One reading of the clock serves both steps, so a damaged time, which counts as now, leaves
  // exactly 0 seconds.
  FileTime now = Now();
  bool damaged = false;
  FileTime next = Progress().NextGiftTime(now, &damaged);
  if (damaged) Log::Warning("Knife gift: \"" + Keys::kLastBonusTime + "\" is not a time; the gift counts as ready");
  return RemainingSeconds(next, now);
}

float GameManager::ScreenHeight() {
  Camera* cam = Camera::main();
  return cam ? cam->orthographicSize * 2 : 0;
}

// Assigns the fields directly, so no label is refreshed. The chosen knife and nowOverride are
// kept.
void GameManager::ResetRun() {
  isGameOver = false;
  _score = 0;
  _stage = 0;
}

}  // namespace twelve::knife
