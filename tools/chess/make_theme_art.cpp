// chess-make-theme-art ASSET_DIR: writes the board and its marks for the three themes as SVG
// (ASSET_DIR/chess/<Theme>/<name>.svg): "board" (the 64 squares in a rim), "from" and "to" (the last
// move), "check" (under a king in check), "target" (the square a dragged piece is over), "dot" (a free
// square the selected piece can go to) and "ring" (a piece it can take). The marks are drawn on a
// 100 x 100 square. Only flat fills: gradients render as their last stop and stroked circles can lose
// part of their outline in the rasteriser, so glows are stepped circles and rings are filled paths.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string Rect(double x, double y, double w, double h, const std::string& fill, double opacity = 1, double rx = 0) {
  return "<rect x='" + Num(x) + "' y='" + Num(y) + "' width='" + Num(w) + "' height='" + Num(h) + "' rx='" + Num(rx) +
         "' fill='" + fill + "' fill-opacity='" + Num(opacity) + "'/>";
}

std::string Circle(double cx, double cy, double r, const std::string& fill, double opacity = 1) {
  return "<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r) + "' fill='" + fill + "' fill-opacity='" +
         Num(opacity) + "'/>";
}

// A filled ring between two radii (two arcs each way; even-odd leaves the hole).
std::string Ring(double cx, double cy, double outer, double inner, const std::string& fill, double opacity) {
  auto loop = [&](double r, int sweep) {
    return "M" + Num(cx - r) + " " + Num(cy) + " A" + Num(r) + " " + Num(r) + " 0 1 " + std::to_string(sweep) + " " +
           Num(cx + r) + " " + Num(cy) + " A" + Num(r) + " " + Num(r) + " 0 1 " + std::to_string(sweep) + " " +
           Num(cx - r) + " " + Num(cy) + " Z ";
  };
  return "<path fill-rule='evenodd' d='" + loop(outer, 0) + loop(inner, 1) + "' fill='" + fill + "' fill-opacity='" +
         Num(opacity) + "'/>";
}

// A square frame `width` wide inside the 100 x 100 mark.
std::string Frame(double inset, double width, const std::string& fill, double opacity) {
  double a = inset, b = 100 - inset, c = inset + width, d = 100 - inset - width;
  return "<path fill-rule='evenodd' d='M" + Num(a) + " " + Num(a) + " H" + Num(b) + " V" + Num(b) + " H" + Num(a) +
         " Z M" + Num(c) + " " + Num(c) + " V" + Num(d) + " H" + Num(d) + " V" + Num(c) + " Z' fill='" + fill +
         "' fill-opacity='" + Num(opacity) + "'/>";
}

std::string Svg(double size, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + Num(size) + "' height='" + Num(size) + "' viewBox='0 0 " +
         Num(size) + " " + Num(size) + "'>" + body + "</svg>\n";
}

struct Theme {
  const char* folder;
  const char* light;
  const char* dark;
  const char* rim;
  const char* rimLine;  // a thin line just outside the squares
  double corner;
  // Wood only: the grain of the squares and the rim (empty: none).
  const char* lightGrain;
  const char* darkGrain;
  const char* rimGrain;
};

constexpr double kRim = 12, kSquare = 82, kBoard = kRim * 2 + kSquare * 8;

std::string Board(const Theme& t) {
  std::string body = Rect(0, 0, kBoard, kBoard, t.rim, 1, t.corner);
  if (*t.rimGrain)
    for (int i = 0; i < 6; i++) {
      double y = 1.5 + i * 1.7;
      body += Rect(t.corner, y, kBoard - 2 * t.corner, 0.8, t.rimGrain, 0.8);
      body += Rect(t.corner, kBoard - y - 0.8, kBoard - 2 * t.corner, 0.8, t.rimGrain, 0.8);
    }
  body += Rect(kRim - 3, kRim - 3, kSquare * 8 + 6, kSquare * 8 + 6, t.rimLine);
  for (int row = 0; row < 8; row++)
    for (int file = 0; file < 8; file++) {
      int rank = 7 - row;
      bool dark = (file + rank) % 2 == 0;  // a1 is dark
      double x = kRim + file * kSquare, y = kRim + row * kSquare;
      body += Rect(x, y, kSquare, kSquare, dark ? t.dark : t.light);
      const char* grain = dark ? t.darkGrain : t.lightGrain;
      if (!*grain) continue;
      // A few bands across each square, their spacing varied by the square so the board does not repeat.
      for (int k = 0; k < 4; k++) {
        double off = ((file * 7 + row * 13 + k * 5) % 9) * 1.6;
        double gy = y + 8 + k * 19 + off;
        if (gy + 2.2 > y + kSquare) continue;
        body += Rect(x, gy, kSquare, 1.2 + (k % 2) * 1.0, grain, 0.55);
      }
    }
  return Svg(kBoard, body);
}

struct Marks {
  std::string from, to, check, target, dot, ring;
};

Marks DefaultMarks() {
  return {Svg(100, Rect(0, 0, 100, 100, "#FFFFFF", 0.3) + Frame(0, 6, "#F59E0B", 0.9)),
          Svg(100, Rect(0, 0, 100, 100, "#FACC15", 0.7) + Frame(0, 5, "#CA8A04", 0.7)),
          Svg(100, Circle(50, 50, 49, "#EF4444", 0.22) + Circle(50, 50, 42, "#EF4444", 0.3) +
                       Circle(50, 50, 33, "#EF4444", 0.45)),
          Svg(100, Frame(0, 7, "#FFFFFF", 0.9)),
          Svg(100, Circle(50, 50, 15, "#312E81", 0.5)),
          Svg(100, Ring(50, 50, 49, 40, "#312E81", 0.5))};
}

Marks FlatMarks() {
  std::string corners;
  for (auto [x, y, dx, dy] : {std::array<int, 4>{0, 0, 1, 1}, {100, 0, -1, 1}, {0, 100, 1, -1}, {100, 100, -1, -1}})
    corners += "<path d='M" + std::to_string(x) + " " + std::to_string(y) + " h" + std::to_string(26 * dx) + " L" +
               std::to_string(x) + " " + std::to_string(y + 26 * dy) + " Z' fill='#0284C7' fill-opacity='0.8'/>";
  return {Svg(100, Rect(0, 0, 100, 100, "#FEF08A", 0.75)),
          Svg(100, Rect(0, 0, 100, 100, "#FDE047", 0.85)),
          Svg(100, Rect(6, 6, 88, 88, "#EF4444", 0.75, 18)),
          Svg(100, Rect(0, 0, 100, 100, "#0EA5E9", 0.3) + Frame(0, 6, "#0284C7", 0.85)),
          Svg(100, "<path d='M50 34 L66 50 L50 66 L34 50 Z' fill='#0284C7' fill-opacity='0.8'/>"),
          Svg(100, corners)};
}

Marks WoodMarks() {
  return {Svg(100, Rect(0, 0, 100, 100, "#FACC15", 0.35) + Frame(3, 5, "#A16207", 0.55)),
          Svg(100, Rect(0, 0, 100, 100, "#EAB308", 0.5) + Frame(3, 5, "#854D0E", 0.75)),
          Svg(100, Circle(50, 50, 49, "#B91C1C", 0.25) + Circle(50, 50, 41, "#B91C1C", 0.35) +
                       Circle(50, 50, 31, "#DC2626", 0.5)),
          Svg(100, Frame(0, 8, "#FEF3C7", 0.9) + Frame(8, 2, "#78350F", 0.5)),
          Svg(100, Circle(50, 50, 16, "#3B2412", 0.5) + Circle(50, 50, 9, "#3B2412", 0.35)),
          Svg(100, Ring(50, 50, 48, 39, "#3B2412", 0.5) + Ring(50, 50, 39, 36, "#FEF3C7", 0.5))};
}

bool Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ASSET_DIR\n", argv[0]);
    return 2;
  }
  const Theme themes[] = {
      {"Default", "#E0E7FF", "#818CF8", "#312E81", "#4338CA", 20, "", "", ""},
      {"Flat", "#ECFCCB", "#4ADE80", "#166534", "#166534", 6, "", "", ""},
      {"Wood", "#F0D9B5", "#B58863", "#5C3A1E", "#3B2412", 14, "#E6C89A", "#A47551", "#6E4626"},
  };
  const Marks marks[] = {DefaultMarks(), FlatMarks(), WoodMarks()};
  bool ok = true;
  for (int i = 0; i < 3; i++) {
    std::filesystem::path dir = std::filesystem::path(argv[1]) / "chess" / themes[i].folder;
    std::filesystem::create_directories(dir);
    const Marks& m = marks[i];
    ok &= Write(dir / "board.svg", Board(themes[i]));
    for (auto [name, text] : {std::pair{"from", &m.from}, {"to", &m.to}, {"check", &m.check}, {"target", &m.target},
                              {"dot", &m.dot}, {"ring", &m.ring}})
      ok &= Write(dir / (std::string(name) + ".svg"), *text);
  }
  return ok ? 0 : 1;
}
