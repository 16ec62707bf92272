// The calls any scene may make of the device: quitting the app, and the clipboard without a window.
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gfx/Clipboard.h"

namespace twelve {
namespace {

int updates = 0;

// Asks to quit on its third frame, as a quit button or a double back press would.
class QuitOnThirdFrame : public Component {
 public:
  void Update() override {
    if (++updates == 3) AppLifecycle::RequestQuit();
  }
};

TEST(DeviceCallsTest, AQuitRequestFromASceneEndsTheRunAfterThatFrame) {
  AppOptions options;
  options.headless = true;
  options.dataDir = SceneHarness::MakeTempDir();
  options.frames = 100;
  options.fixedDt = 1.0f / 60;
  updates = 0;
  int code = App::Run(options, {{"Quitter", [](Scene&) { GameObject::Create("Q")->AddComponent<QuitOnThirdFrame>(); }}});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(updates, 3);
}

TEST(DeviceCallsTest, WithoutAWindowTheClipboardLogsTheTextAndKeepsIt) {
  Log::SetCapture(true);
  EXPECT_TRUE(Clipboard::SetText("8/8/8/8/8/8/8/K6k w - - 0 1"));
  EXPECT_NE(Log::Captured().find("Clipboard: 8/8/8/8/8/8/8/K6k w - - 0 1"), std::string::npos);
  Log::SetCapture(false);
  EXPECT_EQ(Clipboard::GetText(), "8/8/8/8/8/8/8/K6k w - - 0 1");
}

}  // namespace
}  // namespace twelve
