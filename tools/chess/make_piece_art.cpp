// chess-make-piece-art ASSET_DIR: writes the chess game's piece sprites for the three themes as SVG
// (ASSET_DIR/chess/<Theme>/<w|b><letter>.svg). Each piece is a flat shape with a darker rim, drawn from
// a few primitives on a 100 x 100 box; the themes differ in their colours.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Generates the sprites by text substitution. Shape returns a piece's SVG elements with
// placeholder words where colours belong, Replace swaps in the colours of one theme and side, and
// main wraps the result in an svg element and writes it out. Three themes, six pieces and two
// sides make 36 files. Geometry is shared by all of them, so changing a shape changes it in every
// theme.
struct Palette {
  const char* name;
  const char* whiteFill;
  const char* whiteRim;
  const char* blackFill;
  const char* blackRim;
  const char* accent;
};

// The name doubles as the output folder, so renaming a theme moves its files.
const Palette kThemes[] = {
    {"Default", "#FFFFFF", "#334155", "#1E293B", "#0F172A", "#F59E0B"},
    {"Flat", "#FDE68A", "#B45309", "#7C3AED", "#4C1D95", "#F472B6"},
    {"Wood", "#FBE7C6", "#8B5A2B", "#6B3E1E", "#3B2412", "#D4A373"},
};

// The shapes of each piece; FILL, RIM and ACCENT are replaced by the side's colours.
std::string Shape(char piece) {
  // The foot comes first in every piece, so the body, which ends at y = 80 where the foot begins,
  // is painted over its upper rim.
  const std::string base = "<rect x='22' y='80' width='56' height='10' rx='5' fill='FILL' stroke='RIM' stroke-width='4'/>";
  switch (piece) {
    case 'p':
      return base + "<path d='M34 80 Q36 58 44 50 L56 50 Q64 58 66 80 Z' fill='FILL' stroke='RIM' stroke-width='4'/>"
                    "<circle cx='50' cy='36' r='14' fill='FILL' stroke='RIM' stroke-width='4'/>";
    case 'r':
      return base + "<rect x='32' y='40' width='36' height='40' fill='FILL' stroke='RIM' stroke-width='4'/>"
                    "<path d='M26 20 L36 20 L36 28 L45 28 L45 20 L55 20 L55 28 L64 28 L64 20 L74 20 L74 40 L26 40 Z'"
                    " fill='FILL' stroke='RIM' stroke-width='4' stroke-linejoin='round'/>";
    case 'n':
      return base + "<path d='M30 80 L34 58 Q28 48 34 40 L46 20 L52 28 Q72 32 74 56 L72 80 Z' fill='FILL' stroke='RIM'"
                    " stroke-width='4' stroke-linejoin='round'/>"
                    "<path d='M46 40 L30 52 Q26 46 32 42 Z' fill='RIM'/><circle cx='54' cy='38' r='4' fill='RIM'/>";
    case 'b':
      return base + "<path d='M36 80 Q38 66 44 62 L56 62 Q62 66 64 80 Z' fill='FILL' stroke='RIM' stroke-width='4'/>"
                    "<ellipse cx='50' cy='44' rx='16' ry='20' fill='FILL' stroke='RIM' stroke-width='4'/>"
                    "<path d='M50 36 L58 28' stroke='RIM' stroke-width='5' stroke-linecap='round'/>"
                    "<circle cx='50' cy='18' r='6' fill='ACCENT' stroke='RIM' stroke-width='3'/>";
    case 'q':
      // The four balls are centred 2 units above the crown's tips: the tip at (22, 30) gets its
      // ball at (22, 28), the one at (42, 22) at (42, 20).
      return base + "<path d='M28 80 L22 30 L36 52 L42 22 L50 50 L58 22 L64 52 L78 30 L72 80 Z' fill='FILL' stroke='RIM'"
                    " stroke-width='4' stroke-linejoin='round'/>"
                    "<circle cx='22' cy='28' r='5' fill='ACCENT'/><circle cx='42' cy='20' r='5' fill='ACCENT'/>"
                    "<circle cx='58' cy='20' r='5' fill='ACCENT'/><circle cx='78' cy='28' r='5' fill='ACCENT'/>";
    case 'k':
    // An unknown letter would draw a king as well; main passes only the six known ones.
    default:
      return base + "<path d='M30 80 Q26 52 38 40 L62 40 Q74 52 70 80 Z' fill='FILL' stroke='RIM' stroke-width='4'/>"
                    "<rect x='46' y='10' width='8' height='28' rx='2' fill='ACCENT' stroke='RIM' stroke-width='3'/>"
                    "<rect x='38' y='17' width='24' height='8' rx='2' fill='ACCENT' stroke='RIM' stroke-width='3'/>";
  }
}

// The search resumes behind the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty, since an empty string is found at every
// position.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ASSET_DIR\n", argv[0]);
    return 2;
  }
  for (const Palette& theme : kThemes) {
    std::filesystem::path dir = std::filesystem::path(argv[1]) / "chess" / theme.name;
    std::filesystem::create_directories(dir);
    for (char piece : std::string("pnbrqk")) {
      for (bool black : {false, true}) {
        // The search is case-sensitive, so the lower-case fill attribute stays while its FILL
        // value is replaced. The colours contain none of the placeholder words, so the order of
        // the three replacements does not matter.
        std::string body = Replace(Shape(piece), "FILL", black ? theme.blackFill : theme.whiteFill);
        body = Replace(body, "RIM", black ? theme.blackRim : theme.whiteRim);
        // The accent belongs to the theme, so both sides share it.
        body = Replace(body, "ACCENT", theme.accent);
        // The side letter is made a std::string first, because adding a char to a bare literal
        // would move the pointer instead of joining text. A black knight in Wood becomes
        // chess/Wood/bn.svg.
        std::ofstream out(dir / (std::string(black ? "b" : "w") + piece + ".svg"));
        out << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>" << body
            << "</svg>\n";
      }
    }
  }
  return 0;
}
