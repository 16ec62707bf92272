/*
 * Works out the wait for the next apple gift, formats it as a clock and pays the gift, all in
 * file-time ticks.
 */
#include "games/knife/rules/GiftTimer.h"

#include <cmath>
#include <cstdio>

namespace twelve::knife {

double RemainingSeconds(FileTime next, FileTime now) {
  return static_cast<double>(next - now) / static_cast<double>(kTicksPerSecond);
}

std::string FormatRemaining(double seconds) {
  // The components of the span as a clock shows them: whole seconds, hours within a day.
  long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
  // Whole days are dropped: 90061 seconds is 25 hours, 1 minute and 1 second, shown as "01:01:01".
  int h = static_cast<int>((whole / 3600) % 24), m = static_cast<int>((whole / 60) % 60), s = static_cast<int>(whole % 60);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  return text;
}

GiftPaid PayGift(KnifeProgress& progress, FileTime now, common::RandomSource& random, const GiftSettings& settings) {
  GiftPaid paid;
  paid.apples = random.Range(settings.minGiftApple, settings.maxGiftApple);
  // A draw outside the range, such as 70 with the default settings, pays the minimum.
  if (paid.apples < settings.minGiftApple || paid.apples >= settings.maxGiftApple) paid.apples = settings.minGiftApple;
  progress.SetApple(progress.Apple() + paid.apples);
  // Widened before multiplying: 480 minutes are 288,000,000,000 ticks, too many for a 32-bit int.
  paid.next = now + static_cast<FileTime>(settings.timeForNextGift) * 60 * kTicksPerSecond;
  progress.SetNextGiftTime(paid.next);
  return paid;
}

}  // namespace twelve::knife
