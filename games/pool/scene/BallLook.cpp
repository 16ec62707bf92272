// Ball colours: the usual set, with the six a shade darker so it reads on the green felt.
#include "games/pool/scene/BallLook.h"

#include "platform/ui/Style.h"

namespace twelve::pool {

Color BallLook::ColourOf(int id) {
  static constexpr unsigned kColours[] = {0xF8FAFC, 0xFACC15, 0x2563EB, 0xDC2626, 0x7C3AED,
                                          0xF97316, 0x15803D, 0x9F1239, 0x111827};
  if (id <= 0 || id > 15) return Style::Rgb(kColours[0]);
  return Style::Rgb(kColours[id > 8 ? id - 8 : id]);
}

bool BallLook::IsStripe(int id) { return id >= 9 && id <= 15; }

std::string BallLook::SpritePath(int id) { return "pool/ball_" + std::to_string(id) + ".svg"; }

}  // namespace twelve::pool
