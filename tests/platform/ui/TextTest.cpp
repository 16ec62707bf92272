// Colour-tag names the back end does not know are rewritten to hex; other text passes unchanged.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"

namespace twelve::test {
namespace {

TEST(TextTags, NamedColoursBecomeHex) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"<color=yellow>10</color> times play", "<color=#FFFF00>10</color> times play"},
      {"<color=\"Red\">x</color>", "<color=#FF0000>x</color>"},
      {"<color=#12AB34>kept</color>", "<color=#12AB34>kept</color>"},
      {"<color=unknown>y</color>", "<color=unknown>y</color>"},
      {"Complete level <color=yellow>3\n<color=yellow>1/3</color>", "Complete level <color=#FFFF00>3\n<color=#FFFF00>1/3</color>"},
      {"a < b and <color=", "a < b and <color="},  // an unclosed tag is left alone
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Text::NormaliseColourTags(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace twelve::test
