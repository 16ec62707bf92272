// A fresh world for one stand-in test: an empty engine, fresh stand-ins, a fresh data folder, and a
// recorder of the focus and pause callbacks the app would get.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Tasks.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/DataFolder.h"
#include "tests/platform/store/TempDataFolder.h"

namespace twelve::test {

class LifecycleRecorder : public Component {
 public:
  std::vector<std::string> calls;
  void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus(true)" : "focus(false)"); }
  void OnApplicationPause(bool p) override { calls.push_back(p ? "pause(true)" : "pause(false)"); }
};

class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::make_unique<TempDataFolder>();
    dir = folder_->path();
    Sdk::InstallLocal();
    Engine::Reset();
    AppLifecycle::Reset();
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override {
    Tasks::WaitAll();
    Engine::Reset();
    Log::SetCapture(false);
    folder_.reset();
  }
  static void Run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) Engine::Frame(dt);
  }
  std::string dir;

 private:
  std::unique_ptr<TempDataFolder> folder_;
};

}  // namespace twelve::test
