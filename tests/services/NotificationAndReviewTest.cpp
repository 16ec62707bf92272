// Reminders (cleared at start, three scheduled at each pause and at quit, the one permission request),
// the one-time review and the store link.
#include "services/DolmAdSettings.h"
#include "services/NotificationController.h"
#include "services/PopupReview.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/services/ServiceFixture.h"

namespace twelve {
namespace {

using std::chrono::hours;
using std::chrono::system_clock;

// Exercises reminders, the in-app review and the store link against fake services that record what
// they are asked to do. Reminder tests move the app through lifecycle calls and read the pending
// list. Review tests play the store's part: they complete a recorded request by setting its
// fields, then run a frame so that the waiting flow can go on. Without that frame, an answer has
// no visible effect.
class NotificationTest : public test::ServiceTest {};

TEST_F(NotificationTest, StartClearsRemindersAndEachPauseOrQuitReplacesThemWithThree) {
  // A reminder left from an earlier run, so that the empty list after the first frame shows it was
  // cleared and not merely never filled.
  notifications->Schedule("animal_notification_channel", "old", "left by the last run", system_clock::now());
  Make<NotificationController>();
  Engine::Frame(0.02f);
  EXPECT_TRUE(notifications->pending.empty());
  ASSERT_EQ(notifications->channels.size(), 1u);
  EXPECT_EQ(notifications->channels[0].id, "animal_notification_channel");
  EXPECT_EQ(notifications->channels[0].name, "Animal Notification Channel");

  AppLifecycle::ColdStart();
  AppLifecycle::GoAway();
  AppLifecycle::ComeBack();
  EXPECT_EQ(notifications->pending.size(), 3u) << "a resume keeps them";
  // The second pause finds three reminders pending and must still end with three, not six; the
  // quit below is held to the same count.
  AppLifecycle::GoAway();
  ASSERT_EQ(notifications->pending.size(), 3u);
  auto now = system_clock::now();
  const char* titles[] = {"Hey You,", "Hey You,", "We miss you"};
  int days[] = {1, 2, 7};
  // Made only to read the list of message texts. The test accepts any text from that list, while
  // titles and days are fixed by position.
  NotificationController texts;
  for (int i = 0; i < 3; ++i) {
    auto& n = notifications->pending[i];
    EXPECT_EQ(n.title, titles[i]);
    EXPECT_EQ(n.channelId, "animal_notification_channel");
    // The fire times lie 1, 2 and 7 days from the pause; 5 s of slack covers the time between
    // scheduling and reading the clock.
    EXPECT_NEAR(std::chrono::duration<double>(n.fireTime - now).count(), days[i] * 86400.0, 5);
    EXPECT_NE(std::find(texts.notiMsg.begin(), texts.notiMsg.end(), n.text), texts.notiMsg.end());
  }
  AppLifecycle::Quit();
  EXPECT_EQ(notifications->pending.size(), 3u);
}

TEST_F(NotificationTest, ThePermissionIsRequestedOnlyWhileNotGranted) {
  NotificationController::RequestAuthNoti();
  NotificationController::RequestAuthNoti();
  // Two calls leave one recorded request.
  EXPECT_EQ(notifications->requests, std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
  EXPECT_TRUE(Logged("RequestAuthNoti"));
}

class ReviewTest : public test::ServiceTest {
 protected:
  // The prompt sits on the parent, not on the popup, so it stays active while the popup it fades
  // is inactive. CountBack is stored before the first frame, when the prompt reads it.
  void SetUp() override {
    ServiceTest::SetUp();
    GameObject* go = GameObject::Create("Review");
    popupObject = GameObject::Create("Popup", go);
    group = popupObject->AddComponent<CanvasGroup>();
    popupObject->SetActive(false);
    prompt = go->AddComponent<PopupReview>();
    prompt->Group = group;
    Prefs::SetInt("CountBack", 9);
    Engine::Frame(0.02f);
  }
  GameObject* popupObject = nullptr;
  CanvasGroup* group = nullptr;
  PopupReview* prompt = nullptr;
};

TEST_F(ReviewTest, TheReviewRunsOncePerInstallAndTheFlagIsSetBeforeTheStoreAnswers) {
  EXPECT_EQ(prompt->CountBack, 9);
  prompt->ShowRate();
  // The flag is stored when the review is asked for, before any answer, so the second ShowRate
  // makes no request.
  EXPECT_EQ(Prefs::GetInt("RateApp"), 1);
  prompt->ShowRate();
  ASSERT_EQ(review->requests.size(), 1u);
  review->requests[0]->info.id = 7;
  // Marking the request done lets the next frame launch the review with the id it returned; the
  // info is held until the launch is done as well.
  review->requests[0]->done = true;
  Engine::Frame(0.02f);
  EXPECT_EQ(review->launchedWith, std::vector<int>{7});
  ASSERT_TRUE(prompt->_playReviewInfo);
  review->launches[0]->done = true;
  Engine::Frame(0.02f);
  EXPECT_FALSE(prompt->_playReviewInfo) << "forgotten once the flow has finished";

  // Clearing the flag allows a second flow, this time ending in an error: nothing more is launched
  // and the flag stays 1.
  Prefs::SetInt("RateApp", 0);
  prompt->ShowRate();
  review->requests[1]->error = "store unavailable";
  review->requests[1]->done = true;
  Engine::Frame(0.02f);
  EXPECT_EQ(review->launches.size(), 1u);
  EXPECT_EQ(Prefs::GetInt("RateApp"), 1) << "a failed flow is not asked for again";
}

TEST_F(ReviewTest, ThePopupFadesAndItsCloseCanLeadToTheReview) {
  prompt->Show();
  EXPECT_TRUE(popupObject->activeSelf());
  Run(0.4f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  // The argument picks what follows the fade: 0 only closes the popup, 1 also asks for the review.
  prompt->Hide(0);
  Run(0.4f);
  EXPECT_FALSE(popupObject->activeSelf());
  EXPECT_TRUE(review->requests.empty());
  prompt->Show();
  Run(0.4f);
  prompt->Hide(1);
  Run(0.4f);
  EXPECT_EQ(review->requests.size(), 1u);
}

TEST_F(ReviewTest, TheStoreLinkIsBuiltFromTheHostAndId) {
  DolmAdSettings* link = Make<DolmAdSettings>("StoreLink");
  // The id has to be set before the first frame, when the link is put together.
  link->AndroidAppID = "com.example.twelve";
  Engine::Frame(0.02f);
  EXPECT_EQ(link->url, "https://store.example.com/store/apps/details?id=com.example.twelve");
  link->OpenUrl();
  EXPECT_EQ(urls->opened, std::vector<std::string>{link->url});
  // With no link, OpenUrl logs and returns, so the opened list keeps its single entry.
  link->url.clear();
  link->OpenUrl();
  EXPECT_TRUE(Logged("Unable to open URL, invalid OS"));
  EXPECT_EQ(urls->opened.size(), 1u);
}

}  // namespace
}  // namespace twelve
