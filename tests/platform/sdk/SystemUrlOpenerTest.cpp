// Links: only plain http and https addresses are opened, and the opener gets the link as one argument,
// never through a shell.
#include "platform/sdk/SystemUrlOpener.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/store/Files.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace twelve {
namespace {

// Tests the opener in two steps: IsAllowed judges the text of a link, and Open hands an accepted
// link to an external program. The second test replaces that program with a small script that
// records its arguments in a file, which the test then polls.
class SystemUrlOpenerTest : public test::SdkTest {};

TEST_F(SystemUrlOpenerTest, OnlyPlainWebLinksAreAllowed) {
  // The refused cases cover other schemes, a missing host, text that a program could take for an
  // option, and spaces or line breaks inside an otherwise good link.
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://store.example.com/store/apps/details?id=com.example", true},
      {"HTTP://example.com", true},
      {"https://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--version", false},
      {"ftp://example.com", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(SystemUrlOpener::IsAllowed(c.url), c.allowed) << c.url;
  // Only the length is wrong here: 20 characters of address plus 2100 more.
  EXPECT_FALSE(SystemUrlOpener::IsAllowed("https://example.com/" + std::string(2100, 'a')));
}

TEST_F(SystemUrlOpenerTest, TheLinkReachesTheOpenerAsOneArgumentWithNothingRun) {
  // A stand-in opener that writes what it was given.
  std::string script = dir + "/opener.sh";
  std::string out = dir + "/args.txt";
  // The script writes its argument count and first argument to a temporary name and then renames
  // it, so the polling loop can't read a half-written file.
  ASSERT_TRUE(Files::WriteAtomic(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out + ".tmp\"\nmv \"" +
                                             out + ".tmp\" \"" + out + "\"\n"));
  chmod(script.c_str(), 0755);
  SystemUrlOpener opener;
  opener.SetProgram(script);
  // The link is full of characters a shell would act on. Had one interpreted it, the `touch` would
  // have created the file "pwned".
  std::string url = "https://example.com/?q=$(touch%20" + dir + "/pwned);x=`id`&y=1|z";
  EXPECT_TRUE(opener.Open(url));
  std::string got;
  // The program runs as its own process and may finish after Open returns, so the test waits up to
  // about 2 s for its output.
  for (int i = 0; i < 200 && !Files::ReadAll(out, got); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(got, "1\n" + url + "\n");
  EXPECT_FALSE(Files::Exists(dir + "/pwned"));

  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  opener.SetProgram(dir + "/missing-opener");
  EXPECT_FALSE(opener.Open("https://example.com"));
}

}  // namespace
}  // namespace twelve
