// tilematch-make-icons [ASSET_DIR]: writes the tile match's 44 tile icons as SVG under
// ASSET_DIR/tilematch/icons (default: the source tree's assets).
//
// Eleven shapes in four colours: no two icons share both, and each colour keeps a darker rim and a
// light gloss so the icons read on the cream tile at a glance.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

struct Tone {
  const char* fill;
  const char* rim;
};
constexpr Tone kTones[] = {
    {"#EF4444", "#991B1B"},  // red
    {"#3B82F6", "#1E3A8A"},  // blue
    {"#22C55E", "#166534"},  // green
    {"#F59E0B", "#92400E"},  // amber
};

// Shapes in a 100 x 100 box.
const char* const kShapes[] = {
    // heart
    "<path d='M50 86 C18 62 8 46 12 30 C16 14 38 10 50 28 C62 10 84 14 88 30 C92 46 82 62 50 86 Z'/>",
    // star
    "<path d='M50 8 L61 37 L92 38 L67 57 L76 88 L50 70 L24 88 L33 57 L8 38 L39 37 Z'/>",
    // ring
    "<path fill-rule='evenodd' d='M50 10 A40 40 0 1 0 50.1 10 Z M50 32 A18 18 0 1 1 49.9 32 Z'/>",
    // diamond
    "<path d='M50 6 L90 50 L50 94 L10 50 Z'/>",
    // triangle
    "<path d='M50 10 L92 86 L8 86 Z'/>",
    // square
    "<rect x='14' y='14' width='72' height='72' rx='14'/>",
    // hexagon
    "<path d='M50 8 L86 29 L86 71 L50 92 L14 71 L14 29 Z'/>",
    // drop
    "<path d='M50 6 C66 30 82 46 82 62 C82 80 68 92 50 92 C32 92 18 80 18 62 C18 46 34 30 50 6 Z'/>",
    // moon
    "<path d='M62 8 A42 42 0 1 0 92 66 A34 34 0 1 1 62 8 Z'/>",
    // clover
    "<path d='M50 46 C30 50 12 40 16 24 C20 10 40 10 46 28 C44 10 56 4 62 12 C70 22 62 40 50 46 Z"
    " M54 50 C58 30 72 22 84 30 C96 40 88 58 70 56 C88 62 90 80 76 86 C62 90 54 70 54 50 Z"
    " M46 54 C42 74 28 90 16 82 C4 72 14 58 30 58 C12 52 12 36 24 34 C38 32 48 40 46 54 Z'/>",
    // bolt
    "<path d='M58 4 L20 56 L46 56 L38 96 L80 40 L54 40 Z'/>",
};
constexpr int kShapeCount = sizeof(kShapes) / sizeof(kShapes[0]);
constexpr int kToneCount = sizeof(kTones) / sizeof(kTones[0]);

std::string Svg(int icon) {
  // Neighbouring numbers differ in shape and in colour, so a level's random pick rarely pairs look-alikes.
  const char* shape = kShapes[icon % kShapeCount];
  const Tone& tone = kTones[(icon % kShapeCount + icon / kShapeCount) % kToneCount];
  std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 100 100'>\n";
  s += "<g fill='" + std::string(tone.fill) + "' stroke='" + tone.rim +
       "' stroke-width='5' stroke-linejoin='round'>" + shape + "</g>\n";
  // A small gloss where every shape has body, left of the middle.
  s += "<ellipse cx='40' cy='44' rx='9' ry='6' fill='#FFFFFF' fill-opacity='0.55'/>\n";
  s += "</svg>\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path assets = argc > 1 ? argv[1] : TWELVE_ASSET_DIR;
  const std::filesystem::path dir = assets / "tilematch" / "icons";
  std::filesystem::create_directories(dir);
  const int count = kShapeCount * kToneCount;  // 44
  for (int icon = 0; icon < count; ++icon) {
    std::ofstream f(dir / ("icon_" + std::to_string(icon) + ".svg"), std::ios::binary);
    f << Svg(icon);
    if (!f) {
      std::cerr << "cannot write icon " << icon << "\n";
      return 1;
    }
  }
  std::cout << "wrote " << count << " icons to " << dir.string() << "\n";
  return 0;
}
