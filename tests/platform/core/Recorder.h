// A component that writes each life step it gets into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace twelve::test {

// Gives tests one list of life steps in the order they happened. A Recorder appends "label.step"
// to it, and because the function is inline, all source files share the same list, which tests
// must clear themselves. Update is counted instead of written, so the expected text does not
// depend on the number of frames.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public Component {
 public:
  std::string label = "?";
  int order = 0;
  // Both flags are read in Awake, so they must be set before it runs, for example inside a batch.
  bool deactivateAtAwake = false;
  bool destroyObjectAtAwake = false;
  int ExecutionOrder() const override { return order; }
  void Awake() override {
    // Noted before the flags act, so "Awake" comes ahead of whatever they cause.
    Note("Awake");
    if (deactivateAtAwake) gameObject()->SetActive(false);
    if (destroyObjectAtAwake) Destroy(gameObject());
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
  int updates = 0;

 private:
  void Note(const std::string& step) { Journal().push_back(label + "." + step); }
};

}  // namespace twelve::test
