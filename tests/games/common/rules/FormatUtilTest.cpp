// Counter texts: times, thousands separators and the K/M/B/T abbreviations.
#include "games/common/rules/FormatUtil.h"

#include <gtest/gtest.h>

namespace twelve::common::FormatUtil {
namespace {

TEST(FormatUtilTest, TimesByTheirRange) {
  struct Case {
    long long t;
    bool online;
    const char* text;
  };
  // Without the online flag the two largest units are shown and the rest is dropped: 86399 is one
  // second short of a day and reads 23H 59M, and 90000 = 86400 + 3600 reads 1D 1H. With the flag
  // all three fields are shown.
  const Case cases[] = {
      {5, false, "00:05"},      {5, true, "00:00:05"},   {75, false, "01:15"},     {75, true, "00:01:15"},
      {3725, false, "01H 02M"}, {3725, true, "01:02:05"}, {90000, false, "1D 1H"}, {86399, false, "23H 59M"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTime(c.t, c.online), c.text) << c.t << " " << c.online;
  EXPECT_EQ(FormatTimeDetail(75), "00:01:15");
  EXPECT_EQ(FormatTimeDetail(90061), "25:01:01") << "hours run on past a day";
  EXPECT_EQ(FormatTimeDetail(400000), "111:06:40");
}

TEST(FormatUtilTest, MoneyWithSeparatorsOrSuffixes) {
  const std::pair<long long, const char*> detail[] = {{-5, "0"}, {100, "100"}, {1000, "1,000"}, {1234567, "1,234,567"}};
  for (auto [v, text] : detail) EXPECT_EQ(FormatMoneyDetail(v), text);
  // The one decimal is cut, not rounded, so 1999999 stays 1.9M; a zero decimal is left out, as in
  // 10K.
  const std::pair<long long, const char*> money[] = {
      {999, "999"}, {1250, "1.2K"}, {10000, "10K"}, {1999999, "1.9M"}, {3000000000LL, "3B"}};
  for (auto [v, text] : money) EXPECT_EQ(FormatMoney(v), text);
  // High scores keep their separators up to 9,999, where FormatMoney already shortens 1250.
  EXPECT_EQ(FormatHighScore(9999), "9,999");
  EXPECT_EQ(FormatHighScore(10000), "10K");
}

}  // namespace
}  // namespace twelve::common::FormatUtil
