// The result-popup base: the wait after a break or none, on scaled time, on the ad service, and
// dropped when the popup's scene has been left.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/core/Time.h"
#include "shell/Result.h"

namespace twelve::testing {
namespace {

struct Shown {
  int i;
  std::string text;
};
std::vector<Shown> g_shown;

class TestPopup : public Result {
 public:
  void CheckGameOver(int i, const std::string& text) override { g_shown.push_back({i, text}); }
};

class ResultTest : public ShellTest {
 protected:
  TestPopup* OpenGameWithPopup() {
    SwitchTo("Hockey");
    g_shown.clear();
    return GameObject::Create("ResultHockey")->AddComponent<TestPopup>();
  }
};

TEST_F(ResultTest, WaitsOneSecondWithoutABreakAndTwoAfterOne) {
  struct Case {
    bool breakDue;
    double tooEarly;
    double inTime;
  };
  for (Case c : {Case{false, 0.9, 1.1}, Case{true, 1.9, 2.1}}) {
    TestPopup* popup = OpenGameWithPopup();
    fake.breakDue = c.breakDue;
    fake.calls.clear();
    popup->OnGameOver(1, "1");
    EXPECT_TRUE(fake.Called("ShowAdsBreak"));
    harness->Seconds(c.tooEarly);
    EXPECT_TRUE(g_shown.empty()) << c.breakDue;
    harness->Seconds(c.inTime - c.tooEarly);
    ASSERT_EQ(g_shown.size(), 1u) << c.breakDue;
    EXPECT_EQ(g_shown[0].i, 1);
    EXPECT_EQ(g_shown[0].text, "1");
  }
}

TEST_F(ResultTest, EachCallGetsItsOwnWaitWithItsPair) {
  TestPopup* popup = OpenGameWithPopup();
  popup->OnGameOver(-1, "");
  popup->OnGameOver(2, "0");
  harness->Seconds(1.2);
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].i, -1);
  EXPECT_EQ(g_shown[0].text, "");
  EXPECT_EQ(g_shown[1].i, 2);
  EXPECT_EQ(g_shown[1].text, "0");
}

TEST_F(ResultTest, LeavingTheSceneDuringTheWaitDropsTheCall) {
  TestPopup* popup = OpenGameWithPopup();
  fake.breakDue = true;
  popup->OnGameOver(1, "1");
  SwitchTo("Home");  // the back button, while the break's wait runs
  harness->Seconds(3);
  EXPECT_TRUE(g_shown.empty());
}

TEST_F(ResultTest, TheWaitStopsWhileUnfocused) {
  TestPopup* popup = OpenGameWithPopup();
  popup->OnGameOver(0, "");
  Engine::SendFocus(false);
  harness->Seconds(3);
  EXPECT_TRUE(g_shown.empty());
  Engine::SendFocus(true);
  harness->Seconds(1.1);
  EXPECT_EQ(g_shown.size(), 1u);
}

TEST_F(ResultTest, TheWaitRunsOnTheAdServiceNotThePopup) {
  TestPopup* popup = OpenGameWithPopup();
  popup->OnGameOver(3, "x");
  popup->StopAllCoroutines();  // nothing of the wait lives on the popup
  harness->Seconds(1.2);
  EXPECT_EQ(g_shown.size(), 1u);
}

TEST_F(ResultTest, WithoutAnAdServiceAHiddenPopupStillGetsItsCall) {
  // A game scene opened straight from the command line has no ad service and its popup is hidden.
  TestPopup* popup = OpenGameWithPopup();
  fake.host = nullptr;
  popup->gameObject()->SetActive(false);
  popup->OnGameOver(1, "1");
  harness->Seconds(1.1);
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].i, 1);
}

}  // namespace
}  // namespace twelve::testing
