// The analytics wrapper: every event the app sends goes through a guarded call here, and it keeps the
// play-time list (whole seconds per game id) and the id of the game opened last, from which the home
// screen orders its game buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/EventParam.h"

namespace twelve {

class AnalyticsController : public Component {
 public:
  static Ref<AnalyticsController> Instance;
  // Its first frame must come before the home screen's, which orders the buttons from this list.
  static constexpr int kExecutionOrder = -100;

  std::vector<int> ListCountPlayGame;
  int LastGame = -1;
  float TimeGame = 0;

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogEvent(const std::string& eventName, const std::string& subName, const std::vector<EventParam>& eventParams);
  // Adds the seconds counted since the last return home to the game opened last, and stores the list.
  void SaveAnalytic();

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace twelve
