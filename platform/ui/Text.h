// A text label in a rect: size, weight, alignment, word wrap, best fit between a min and max size,
// colour tags (<color=yellow>..</color> or #RRGGBB) and line spacing. Rendered by the back end at the
// on-screen pixel size, so it stays sharp at any canvas scale.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace twelve {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 26;
  bool bold = false;
  bool mono = false;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  bool richText = true;
  float lineSpacing = 1;

  Text() { raycastTarget = false; }

  // The size the text is drawn at (best fit applied), in reference units. Needs the back end to
  // measure; without it the font size is returned.
  float FittedSize() const;
  // The laid-out text block in reference units (zero without a back end).
  Vec2 PreferredSize() const;
  // Named colour tags rewritten to hex (the back end reads hex only).
  static std::string NormaliseColourTags(const std::string& text);

 protected:
  void OnDraw(Color drawn) override;

 private:
  TextStyle StyleAt(float size, Color c) const;
  // Best-fit result for the last inputs, so the search runs only when something changed.
  mutable std::string fitText_;
  mutable Vec2 fitBox_;
  mutable float fitSize_ = -1, fitMin_ = 0, fitMax_ = 0;
};

}  // namespace twelve
