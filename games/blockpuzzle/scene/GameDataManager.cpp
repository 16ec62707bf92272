/*
 * Keeps the running game as an XML document in memory and its text in Prefs, so that a later start
 * can resume it. OnEnable makes a blank document; Start then reads the stored text, and a game
 * that passes the checks replaces the blank one and leaves its board and score for the controller
 * to fetch. During play, cell and bomb changes go into the document through SavedGameDocument and
 * reach Prefs only when SaveCurrentGame runs, for example on loss of focus. A separate component
 * works out the days since the last opening.
 */
#include "games/blockpuzzle/scene/GameDataManager.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "games/blockpuzzle/scene/BlockManager.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/SavedGameDocument.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "services/PluginController.h"
#include "shell/HomeController.h"

namespace twelve::blockpuzzle {

Ref<GameDataManager> GameDataManager::instance;
Ref<DateTimeManager> DateTimeManager::instance;

void GameDataManager::Awake() {
  // An instance already due for destruction is replaced, so a reloaded scene gets a live keeper;
  // otherwise the newcomer destroys its own object.
  if (!instance || instance->IsDestroyPending()) instance = this;
  else if (instance.get() != this) Destroy(gameObject());
}

void GameDataManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveCurrentGame();
}

void GameDataManager::CreateGameDoc() { SavedGameDocument::CreateSkeleton(GameDoc); }

std::string GameDataManager::StoredText() const { return SavedGameDocument::StoredText(GameDoc); }

void GameDataManager::AskForReview() {
  // The flag is stored before the request, so the question is put once even when no
  // PluginController is there to show it.
  Prefs::SetInt("RateGame", 1);
  if (GameBlockPuzzle* game = GameBlockPuzzle::instance.get()) game->IsRate = true;
  if (PluginController::Instance) PluginController::Instance->RequestReview();
}

// Decides between a new game and a resumed one. PlayFromLastStatus is set only after every check
// has passed; the other ways out leave a blank document to play on.
void GameDataManager::CheckForLastStatus() {
  DataLoad = "GameData" + std::to_string(HomeController::GameType);
  const int count = Prefs::GetInt("CountGame", 0);
  const std::string text = Prefs::GetString(DataLoad, "");
  if (text.empty()) {
    // Only starts without a stored game are counted. The first three raise CountGame to 3, and the
    // fourth asks for the review.
    if (count < kStartsBeforeReview) Prefs::SetInt("CountGame", count + 1);
    else if (Prefs::GetInt("RateGame", 0) == 0) AskForReview();
    return;
  }
  XmlDocument stored;
  if (!stored.Parse(text, DataLoad)) {
    // The text stays stored until the first save of the new game replaces it.
    Log::Warning("Block puzzle: the saved game is not readable XML (" + stored.error() + "); a new game starts");
    CreateGameDoc();
    return;
  }
  if (!SavedGameDocument::HasCells(stored)) {
    // The reset also removes the document's root, without which SetCell writes nothing, so the
    // skeleton has to be rebuilt after it.
    ResetGameData();
    CreateGameDoc();
    ActivingLastSession = false;
    lastMoveData.clear();
    return;
  }
  BlockManager* board = BlockManager::instance.get();
  std::string why;
  // Without a board the sprite count is 0, which lets only empty cells pass, so a game with a
  // filled cell is then refused.
  std::optional<SavedGameDocument::Resumed> resumed =
      SavedGameDocument::Read(stored, board ? board->TotalRows : kBoardSide, board ? board->TotalColumns : kBoardSide,
                              board ? static_cast<int>(board->ListSprite.size()) : 0, why);
  if (!resumed) {
    Log::Warning("Block puzzle: the saved game is damaged (" + why + "); a new game starts");
    CreateGameDoc();
    return;
  }
  // pugixml copies the tree here, so the document outlives the local one it was read from.
  GameDoc.doc().reset(stored.doc());
  resumedBoard_ = resumed->board;
  resumedScore_ = resumed->score;
  PlayFromLastStatus = true;
  if (count >= kStartsBeforeReview && Prefs::GetInt("RateGame", 0) == 0) AskForReview();
  currentMoveData = text;
  lastMoveData = Prefs::GetString("lastMoveData", "");
  ActivingLastSession = true;
}

// Before the start-up check has run DataLoad is empty, so the key is built from the game type in
// the same way.
void GameDataManager::SaveCurrentGame() {
  if (!GameBlockPuzzle::instance) return;
  Prefs::SetString(DataLoad.empty() ? "GameData" + std::to_string(HomeController::GameType) : DataLoad, StoredText());
}

// Clears both the document and the stored text. Cell changes are ignored until CreateGameDoc runs,
// and the next start finds no saved game.
void GameDataManager::ResetGameData() {
  GameDoc.doc().reset();
  Prefs::SetString(DataLoad.empty() ? "GameData" + std::to_string(HomeController::GameType) : DataLoad, "");
}

pugi::xml_node GameDataManager::createBlockElement(int rowId, int columnId, int id) {
  return SavedGameDocument::SetCell(GameDoc, rowId, columnId, id);
}

pugi::xml_node GameDataManager::createBombElement(int rowId, int columnId, int bomb) {
  return SavedGameDocument::SetBomb(GameDoc, rowId, columnId, bomb);
}

void GameDataManager::removeBombNode(int rowId, int columnId) { SavedGameDocument::RemoveBomb(GameDoc, rowId, columnId); }

// ---- dates ----

void DateTimeManager::Awake() {
  if (!instance || instance->IsDestroyPending()) instance = this;
  else if (instance.get() != this) Destroy(gameObject());
}

std::string DateTimeManager::DateText(int year, int month, int day) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d 00:00:00", year, month, day);
  return buf;
}

// The outputs are written only on success. Start relies on this: it fills them with today's date
// first and keeps that when the text is unreadable. The time part of the text is not read.
bool DateTimeManager::ParseDate(const std::string& text, int& year, int& month, int& day) {
  int y = 0, m = 0, d = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return false;
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

void DateTimeManager::Start() {
  using namespace std::chrono;
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  const int y = local.tm_year + 1900, m = local.tm_mon + 1, d = local.tm_mday;
  const std::string today = DateText(y, m, d);
  if (Prefs::GetString("firstOpenedDate", "").empty()) Prefs::SetString("firstOpenedDate", today);
  // On the first start the default is today, which gives 0 days.
  const std::string last = Prefs::GetString("lastOpenedDate", today);
  int ly = y, lm = m, ld = d;
  // A stored date that does not read back counts as today.
  if (!ParseDate(last, ly, lm, ld)) Log::Warning("Block puzzle: stored last-opened date \"" + last + "\" is unreadable");
  // As sys_days the two dates are plain day counts, so their difference is right across month and
  // year ends.
  const sys_days from = year_month_day{year{ly}, month{static_cast<unsigned>(lm)}, day{static_cast<unsigned>(ld)}};
  const sys_days to = year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  lastOpenedDays = static_cast<int>((to - from).count());
  // Replaced only after the old date has been used for the difference.
  Prefs::SetString("lastOpenedDate", today);
}

}  // namespace twelve::blockpuzzle
