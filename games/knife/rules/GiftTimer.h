// The timed apple gift: ready once its time has come, then 40 to 69 apples and eight hours to the next.
#pragma once

#include <string>

#include "games/common/rules/RandomSource.h"
#include "games/knife/rules/KnifeProgress.h"

namespace twelve::knife {

struct GiftSettings {
  int timeForNextGift = 480;  // minutes
  int minGiftApple = 40;
  int maxGiftApple = 70;      // never paid: the draw stops below it
};

// Seconds left until `next` (negative once passed).
double RemainingSeconds(FileTime next, FileTime now);
inline bool GiftAvailable(FileTime next, FileTime now) { return RemainingSeconds(next, now) <= 0; }
// The hours, minutes and seconds of the time left, two digits each: "07:59:58".
std::string FormatRemaining(double seconds);

struct GiftPaid {
  int apples = 0;
  FileTime next = 0;
};
// Pays the gift: adds the drawn apples to the stored count and stores the next gift time.
GiftPaid PayGift(KnifeProgress& progress, FileTime now, common::RandomSource& random, const GiftSettings& settings = {});

}  // namespace twelve::knife
