// The saved-game keeper: the live XML document, the start-up check that decides whether a stored game
// is resumed (and counts starts for the store review), and the saving of the document's text.
#pragma once

#include <string>

#include "games/blockpuzzle/rules/Board.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/store/XmlDocument.h"

namespace twelve::blockpuzzle {

class GameDataManager : public Component {
 public:
  static Ref<GameDataManager> instance;
  static constexpr int kStartsBeforeReview = 3;

  XmlDocument GameDoc;
  std::string DataLoad;  // "GameData" + the shell's game type
  int isHelpRunning = 0;
  bool PlayFromLastStatus = false;
  std::string lastMoveData;
  std::string currentMoveData;
  bool ActivingLastSession = false;

  // Runs before the board builds itself and before the controller starts.
  int ExecutionOrder() const override { return -20; }
  void Awake() override;
  void OnEnable() override { CreateGameDoc(); }
  void Start() override { CheckForLastStatus(); }
  void OnApplicationFocus(bool hasFocus) override;

  void CreateGameDoc();
  void CheckForLastStatus();
  void SaveCurrentGame();
  void ResetGameData();
  pugi::xml_node createBlockElement(int rowId, int columnId, int id);
  pugi::xml_node createBombElement(int rowId, int columnId, int bomb);
  void removeBombNode(int rowId, int columnId);

  std::string StoredText() const;
  // What the start-up check read from a stored game it resumes.
  const Board& ResumedBoard() const { return resumedBoard_; }
  int ResumedScore() const { return resumedScore_; }

 private:
  void AskForReview();
  Board resumedBoard_;
  int resumedScore_ = 0;
};

// Records the first and the last day the game was opened.
class DateTimeManager : public Component {
 public:
  static Ref<DateTimeManager> instance;
  int lastOpenedDays = 0;

  void Awake() override;
  void Start() override;

  // Today's local date as stored, and reading it back (nullopt when the text is not such a date).
  static std::string DateText(int year, int month, int day);
  static bool ParseDate(const std::string& text, int& year, int& month, int& day);
};

}  // namespace twelve::blockpuzzle
