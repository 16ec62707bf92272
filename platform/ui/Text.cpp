// Text layout through the back end: best fit, alignment in the rect and colour-tag names.
#include "platform/ui/Text.h"

#include <cctype>
#include <cmath>
#include <unordered_map>

#include "platform/ui/Screen.h"

namespace twelve {

// Turns a label's string into a measured size or a drawn quad. Both PreferredSize and OnDraw
// rewrite colour names to hex when rich text is on, take the size from FittedSize and pack the
// settings with StyleAt, so measuring and drawing agree. Layout works in reference units; OnDraw
// multiplies by the pixel scale for a sharp texture and divides again to place it. FittedSize
// keeps its last result in mutable fields, since it runs on each draw.
std::string Text::NormaliseColourTags(const std::string& in) {
  static const std::unordered_map<std::string, std::string> kNames = {
      {"yellow", "#FFFF00"}, {"red", "#FF0000"},   {"green", "#008000"}, {"blue", "#0000FF"},
      {"white", "#FFFFFF"},  {"black", "#000000"}, {"orange", "#FFA500"}, {"grey", "#808080"},
      {"gray", "#808080"},   {"cyan", "#00FFFF"},  {"magenta", "#FF00FF"}, {"lime", "#00FF00"},
      {"purple", "#800080"}, {"brown", "#A52A2A"}};
  std::string out;
  out.reserve(in.size());
  const std::string open = "<color=";
  size_t i = 0;
  while (i < in.size()) {
    if (in.compare(i, open.size(), open) == 0) {
      size_t close = in.find('>', i);
      if (close != std::string::npos) {
        std::string name = in.substr(i + open.size(), close - i - open.size());
        if (!name.empty() && (name.front() == '"' || name.front() == '\'')) name = name.substr(1);
        if (!name.empty() && (name.back() == '"' || name.back() == '\'')) name.pop_back();
        std::string lower;
        for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A quoted Yellow becomes #FFFF00; a name not in the table, hex included, passes through
        // with its own case but without the quotes.
        auto it = kNames.find(lower);
        out += open + (it != kNames.end() ? it->second : name) + ">";
        i = close + 1;
        continue;
      }
    }
    // A colour tag that is never closed lands here too and is copied as plain text.
    out += in[i++];
  }
  return out;
}

TextStyle Text::StyleAt(float size, Color c) const {
  TextStyle s;
  s.size = size;
  s.bold = bold;
  s.mono = mono;
  s.color = c;
  s.align = alignment;
  s.wrap = wrap;
  s.richText = richText;
  s.lineSpacing = lineSpacing;
  return s;
}

float Text::FittedSize() const {
  if (!bestFit) return fontSize;
  RectTransform* rt = rectTransform();
  // Returning before the cache is written means the fit is still worked out once the back end is
  // up.
  if (!rt || !Graphics::IsInitialised() || text.empty()) return maxSize;
  Rect r = rt->rect();
  Vec2 box{r.width, r.height};
  if (fitSize_ >= 0 && fitText_ == text && fitBox_ == box && fitMin_ == minSize && fitMax_ == maxSize)
    return fitSize_;
  // Measured at reference units: the fit does not depend on the canvas scale.
  std::string shown = richText ? NormaliseColourTags(text) : text;
  float lo = std::max(1.0f, std::floor(minSize)), size = std::max(lo, std::floor(maxSize));
  // Steps down one unit at a time and never measures the lowest size: with 20 to 32 it tries 32 to
  // 21, then settles for 20 even if the text overflows.
  for (; size > lo; size -= 1) {
    Vec2 m = Graphics::MeasureText(shown, StyleAt(size, color), wrap ? PixelCount(r.width) : 0);
    if (m.x <= r.width + 0.5f && m.y <= r.height + 0.5f) break;
  }
  fitText_ = text;
  fitBox_ = box;
  fitMin_ = minSize;
  fitMax_ = maxSize;
  fitSize_ = size;
  return size;
}

Vec2 Text::PreferredSize() const {
  if (!Graphics::IsInitialised() || text.empty()) return {};
  RectTransform* rt = rectTransform();
  int maxW = wrap && rt ? PixelCount(rt->rect().width) : 0;
  return Graphics::MeasureText(richText ? NormaliseColourTags(text) : text, StyleAt(FittedSize(), color), maxW);
}

void Text::OnDraw(Color c) {
  if (text.empty()) return;
  RectTransform* rt = rectTransform();
  Rect r = rt->rect();
  float s = PixelScale();
  if (s <= 0) return;
  // Opaque here, because the alpha is applied once, by the quad's tint below.
  TextStyle style = StyleAt(FittedSize() * s, c.WithAlpha(1));
  // At least 1, since 0 is what an unwrapped label passes.
  int maxW = wrap ? std::max(1, PixelCount(r.width * s)) : 0;
  TexturePtr tex = Graphics::RenderText(richText ? NormaliseColourTags(text) : text, style, maxW);
  if (!tex) return;
  float w = tex->width() / s, h = tex->height() / s;
  // Relies on the enum running left to right in rows of three from the top: index 4 gives 0.5 and
  // 0.5, index 8 gives 1 and 0.
  int a = static_cast<int>(alignment);
  float fx = (a % 3) * 0.5f;         // left, centre, right
  float fy = 1 - (a / 3) * 0.5f;     // upper, middle, lower (from the bottom)
  float x = r.x + (r.width - w) * fx;
  float y = r.y + (r.height - h) * fy;
  Affine2 m = transform()->LocalToWorld();
  Vec2 corners[4] = {Screen::ToGraphics(m.Apply({x, y + h})), Screen::ToGraphics(m.Apply({x + w, y + h})),
                     Screen::ToGraphics(m.Apply({x + w, y})), Screen::ToGraphics(m.Apply({x, y}))};
  // The texture already carries the colours; the tint only adds the alpha of groups and fades.
  Graphics::DrawQuad(*tex, corners, {}, Color(1, 1, 1, c.a));
}

}  // namespace twelve
