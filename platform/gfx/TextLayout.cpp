// Text for the back end: rich-text runs (<color=#RRGGBB>, <b>), greedy word wrap, line alignment,
// rendering into one texture, the bounded render cache and best-fit sizing.
#include <cstring>

#include "platform/core/Log.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/detail/GraphicsState.h"

namespace twelve {

using gfx::G;

namespace {

// Counts entries, not bytes; RenderText() drops the least recently used one when the cache is
// full.
constexpr size_t kTextCacheCapacity = 384;

// A word, a run of spaces or a line break, with its look and measured width.
struct Piece {
  std::string text;
  Color color;
  bool bold = false;
  bool space = false;
  bool newline = false;
  int width = 0;
};

struct Line {
  // An empty line has begin equal to end but still takes up a line's height.
  int begin = 0, end = 0;  // pieces [begin, end)
  int width = 0;
};

struct Layout {
  std::vector<Piece> pieces;
  std::vector<Line> lines;
  int width = 0, height = 0, lineSkip = 0;
  int regularFace = 0;
};

// The result indexes the font file table: 0 regular, 1 bold, 2 mono, 3 mono bold. Bold from the
// style and bold from a tag do not add up.
int FaceOf(const TextStyle& s, bool bold) { return (s.mono ? 2 : 0) + ((s.bold || bold) ? 1 : 0); }

// Cuts at spaces and line breaks only, so "hi  you" becomes "hi", two spaces in one piece, and
// "you". Neither byte can occur inside a multi-byte UTF-8 character, so characters stay whole.
void AddText(std::vector<Piece>& out, const std::string& text, Color color, bool bold) {
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    Piece p;
    p.color = color;
    p.bold = bold;
    if (c == '\n') {
      p.newline = true;
      ++i;
    } else {
      bool space = c == ' ';
      size_t j = i;
      while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
      p.text = text.substr(i, j - i);
      p.space = space;
      i = j;
    }
    out.push_back(std::move(p));
  }
}

// Splits the text into pieces, reading the tags when rich text is on (an unknown or broken tag stays text).
std::vector<Piece> Parse(const std::string& text, const TextStyle& style) {
  std::vector<Piece> out;
  // Pieces are rendered opaque whatever alpha the style has, which is why CacheKey() can leave
  // alpha out.
  Color base = style.color.WithAlpha(1);
  if (!style.richText) {
    AddText(out, text, base, false);
    return out;
  }
  // The base colour stays at the bottom of the stack, so colors.back() is valid even after surplus
  // closing tags.
  std::vector<Color> colors{base};
  int boldDepth = 0;
  std::string pending;
  size_t i = 0;
  // Must run before a tag changes the colour or the bold depth, because the pending text belongs
  // to the look in force until then.
  auto flush = [&] {
    AddText(out, pending, colors.back(), boldDepth > 0);
    pending.clear();
  };
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "b") {
          flush();
          ++boldDepth;
        } else if (tag == "/b") {
          flush();
          boldDepth = std::max(0, boldDepth - 1);
        } else if (tag.rfind("color=", 0) == 0 && tag.size() >= 13 && tag[6] == '#') {
          flush();
          // The minimum tag length of 13 is "color=" (6), the '#' and six digits; the '#' is
          // passed on with the digits.
          colors.push_back(Color::Hex(tag.substr(6)).WithAlpha(1));
        } else if (tag == "/color") {
          flush();
          if (colors.size() > 1) colors.pop_back();
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // After an unknown tag only the '<' is taken as text and scanning resumes right behind it. In
    // "<<b>" the first '<' is therefore literal and the <b> still counts.
    pending += text[i++];
  }
  flush();
  return out;
}

Layout LayOut(const std::string& text, const TextStyle& style, int maxWidth) {
  Layout L;
  int size = std::max(1, gfx::PixelRound(style.size));
  TTF_Font* regular = gfx::Font(FaceOf(style, false), size);
  // The empty layout has zero size, which Draw() turns into a null surface.
  if (!regular || text.empty()) return L;
  L.pieces = Parse(text, style);
  for (Piece& p : L.pieces) {
    if (p.newline || p.text.empty()) continue;
    int w = 0, h = 0;
    if (TTF_Font* f = gfx::Font(FaceOf(style, p.bold), size)) TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
    p.width = w;
  }
  bool wrap = style.wrap && maxWidth > 0;
  Line line;
  auto endLine = [&](int end) {
    line.end = end;
    // Trailing spaces take no room.
    int e = line.end;
    while (e > line.begin && L.pieces[e - 1].space) line.width -= L.pieces[--e].width;
    L.lines.push_back(line);
    // This puts begin back to 0, so a caller that goes on must set it to the first piece of the
    // next line.
    line = Line{};
  };
  for (int i = 0; i < static_cast<int>(L.pieces.size()); ++i) {
    const Piece& p = L.pieces[i];
    if (p.newline) {
      endLine(i);
      line.begin = i + 1;
      continue;
    }
    // With a limit of 100, a word of 60, a space of 10 and a word of 40 make 110, so the second
    // word moves down and the first line trims to 60. A word wider than the limit is not split:
    // the line.width > 0 test leaves it alone on its line, overflowing.
    if (wrap && !p.space && line.width > 0 && line.width + p.width > maxWidth) {
      endLine(i);
      line.begin = i;
    }
    line.width += p.width;
  }
  // Runs even when the last piece was a line break, so text ending in one gets an empty last line.
  endLine(static_cast<int>(L.pieces.size()));
  L.lineSkip = gfx::PixelRound(TTF_FontLineSkip(regular) * style.lineSpacing);
  for (const Line& l : L.lines) L.width = std::max(L.width, l.width);
  // The last line counts with its full font height and the others with the skip: height 20, skip
  // 24 and three lines give 68.
  L.height = TTF_FontHeight(regular) + L.lineSkip * (static_cast<int>(L.lines.size()) - 1);
  return L;
}

int HorizontalColumn(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right

SDL_Surface* Draw(const Layout& L, const TextStyle& style) {
  if (L.width <= 0 || L.height <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, L.width, L.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  int size = std::max(1, gfx::PixelRound(style.size));
  int column = HorizontalColumn(style.align);
  for (size_t li = 0; li < L.lines.size(); ++li) {
    const Line& line = L.lines[li];
    // Lines align within the widest line, not within maxWidth; placing the whole block in a box is
    // left to the caller.
    int x = column == 0 ? 0 : column == 1 ? (L.width - line.width) / 2 : L.width - line.width;
    int y = static_cast<int>(li) * L.lineSkip;
    for (int i = line.begin; i < line.end; ++i) {
      const Piece& p = L.pieces[i];
      if (!p.space && !p.text.empty())
        if (TTF_Font* f = gfx::Font(FaceOf(style, p.bold), size)) {
          if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), gfx::ToSdl(p.color))) {
            // Pieces never overlap, so copying keeps the glyph alpha exact on the clear surface.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
            SDL_FreeSurface(s);
          }
        }
      x += p.width;
    }
  }
  return out;
}

// Whatever changes the pixels must be in this key. The size is rounded as in LayOut(), and
// maxWidth counts only when wrapping, so unwrapped text shares one entry across widths.
std::string CacheKey(const std::string& text, const TextStyle& s, int maxWidth) {
  SDL_Color c = gfx::ToSdl(s.color);
  std::string key = Log::Cat(std::lround(s.size), s.bold, s.mono, int(c.r), ',', int(c.g), ',', int(c.b),
                             static_cast<int>(s.align), s.wrap, s.richText, s.lineSpacing, '/',
                             (s.wrap ? maxWidth : 0), '|');
  key += text;
  return key;
}

}  // namespace

namespace gfx {
void ClearTextCache() {
  // Both containers must be cleared together, since texts holds iterators into textOrder.
  G().texts.clear();
  G().textOrder.clear();
}
}  // namespace gfx

namespace Graphics {

TexturePtr RenderText(const std::string& utf8, const TextStyle& style, int maxWidth) {
  auto& g = G();
  if (!g.renderer || utf8.empty()) return nullptr;
  std::string key = CacheKey(utf8, style, maxWidth);
  if (auto it = g.texts.find(key); it != g.texts.end()) {
    // A hit moves its node to the back, the most recently used end. splice keeps iterators valid,
    // so the one stored in texts needs no update.
    g.textOrder.splice(g.textOrder.end(), g.textOrder, it->second);
    return it->second->texture;
  }
  Layout L = LayOut(utf8, style, maxWidth);
  SDL_Surface* s = Draw(L, style);
  TexturePtr t = gfx::MakeTexture(s);
  if (s) SDL_FreeSurface(s);
  if (g.textOrder.size() >= kTextCacheCapacity) {
    // The map entry goes first because its key is read from the front node, which the next line
    // destroys.
    g.texts.erase(g.textOrder.front().key);
    g.textOrder.pop_front();
  }
  // A null texture is stored as well, so text that gives no picture, such as spaces alone, is not
  // laid out again on each call.
  g.textOrder.push_back({key, t});
  g.texts[key] = std::prev(g.textOrder.end());
  return t;
}

Vec2 MeasureText(const std::string& utf8, const TextStyle& style, int maxWidth) {
  // Lays the text out afresh on each call, without the cache or a renderer.
  Layout L = LayOut(utf8, style, maxWidth);
  return {static_cast<float>(L.width), static_cast<float>(L.height)};
}

float FitTextSize(const std::string& utf8, const TextStyle& style, Vec2 box) {
  if (!style.bestFit) return style.size;
  auto fits = [&](int size) {
    TextStyle s = style;
    s.size = static_cast<float>(size);
    Vec2 m = MeasureText(utf8, s, static_cast<int>(box.x));
    // Half a pixel of tolerance absorbs fractions in the box size.
    return m.x <= box.x + 0.5f && m.y <= box.y + 0.5f;
  };
  int hi = gfx::PixelRound(style.size), lo = gfx::PixelRound(style.minSize);
  if (lo >= hi || fits(hi)) return static_cast<float>(hi);
  // The minimum size is returned even though the text overflows the box at it.
  if (!fits(lo)) return static_cast<float>(lo);
  // Largest size that fits, by bisection (fits(lo) holds, fits(hi) does not).
  while (hi - lo > 1) {
    // With lo 10, hi 40 and 22 the largest fit, the tries are 25, 17, 21, 23 and 22, ending with
    // lo 22 and hi 23.
    int mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return static_cast<float>(lo);
}

int TextCacheCount() { return static_cast<int>(G().texts.size()); }

}  // namespace Graphics

}  // namespace twelve
