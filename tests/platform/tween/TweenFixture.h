// Shared set-up of the tween tests: a fresh engine, frames of a fixed length, and a component that records
// the named operations it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace twelve::test {

class Recorder : public Component {
 public:
  struct Call {
    std::string op;
    OpArg arg;
  };
  std::vector<Call> calls;

  void ChangeAlpha(float v) { calls.push_back({"ChangeAlpha", v}); }
  void Moved(Vec3 v) { calls.push_back({"Moved", v}); }
  void Tinted(Color c) { calls.push_back({"Tinted", c}); }
  void Begun() { calls.push_back({"Begun", {}}); }
  void DoneShow() { calls.push_back({"DoneShow", {}}); }
  void Stepped() { calls.push_back({"Stepped", {}}); }

  void DeclareOperations(OperationTable& ops) override {
    ops.Add("ChangeAlpha", &Recorder::ChangeAlpha);
    ops.Add("Moved", &Recorder::Moved);
    ops.Add("Tinted", &Recorder::Tinted);
    ops.Add("Begun", &Recorder::Begun);
    ops.Add("DoneShow", &Recorder::DoneShow);
    ops.Add("Stepped", &Recorder::Stepped);
  }

  int Count(const std::string& op) const {
    int n = 0;
    for (auto& c : calls) n += c.op == op;
    return n;
  }
  // The float argument of the last call of `op` (NaN when there was none).
  float Last(const std::string& op) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->op == op) return OperationTable::AsFloat(it->arg);
    return std::nanf("");
  }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override {
    Log::SetCapture(false);
    Engine::Reset();
  }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
  static GameObject* MakeObject(const std::string& name = "obj", GameObject* parent = nullptr) {
    return GameObject::Create(name, parent);
  }
  static Recorder* MakeRecorder(const std::string& name = "obj", GameObject* parent = nullptr) {
    return MakeObject(name, parent)->AddComponent<Recorder>();
  }
};

}  // namespace twelve::test
