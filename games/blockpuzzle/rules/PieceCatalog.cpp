#include "games/blockpuzzle/rules/PieceCatalog.h"

namespace twelve::blockpuzzle {

int CategoryForRoll(int roll) {
  for (int c = 0; c < static_cast<int>(kCategoryBounds.size()); ++c)
    if (roll < kCategoryBounds[static_cast<size_t>(c)]) return c;
  return kCategoryCount - 1;
}

std::string StripClone(std::string_view name) {
  std::string out(name);
  for (size_t at = out.find(kCloneSuffix); at != std::string::npos; at = out.find(kCloneSuffix))
    out.erase(at, kCloneSuffix.size());
  return out;
}

PieceCatalog::PieceCatalog(std::array<std::vector<PieceShape>, kCategoryCount> categories)
    : categories_(std::move(categories)) {
  for (int c = 0; c < kCategoryCount; ++c)
    for (int i = 0; i < static_cast<int>(categories_[static_cast<size_t>(c)].size()); ++i) all_.push_back({c, i});
}

const PieceRef* PieceCatalog::Find(std::string_view name) const {
  const std::string wanted = StripClone(name);
  for (const PieceRef& ref : all_)
    if (Get(ref).name == wanted) return &ref;
  return nullptr;
}

PieceRef PieceCatalog::Draw(common::RandomSource& random) const {
  int c = CategoryForRoll(common::DrawInRange(&random, 0, kRollRange));
  // A category left empty by hand-made data falls back to the single cell rather than indexing nothing.
  if (Category(c).empty()) c = 0;
  return {c, common::DrawInRange(&random, 0, static_cast<int>(Category(c).size()))};
}

PieceRef PieceCatalog::DrawTutorial(common::RandomSource& random) const {
  return {0, common::DrawInRange(&random, 0, static_cast<int>(Category(0).size()))};
}

namespace {

PieceShape P(const char* name, int sprite, std::vector<std::string> rows) {
  return PieceShape::FromPicture(name, sprite, rows);
}

}  // namespace

const PieceCatalog& PieceCatalog::Default() {
  // Sprite ids index the board's colours: 0 red, 1 orange, 2 yellow (the tutorial's), 3 green, 4 teal,
  // 5 blue, 6 violet, 7 pink.
  static const PieceCatalog catalog({{
      // 0: the single cell.
      {P("Single", 2, {"X"})},
      // 1: dominoes and the short bar.
      {P("Duo-H", 4, {"XX"}), P("Duo-V", 4, {"X", "X"}), P("Trio-H", 3, {"XXX"}), P("Trio-V", 3, {"X", "X", "X"})},
      // 2: the square.
      {P("Square2", 1, {"XX", "XX"})},
      // 3: the small corners.
      {P("Corner-A", 7, {"XX", "X."}), P("Corner-B", 7, {"XX", ".X"}), P("Corner-C", 7, {"X.", "XX"}),
       P("Corner-D", 7, {".X", "XX"})},
      // 4: the long bars.
      {P("Quad-H", 5, {"XXXX"}), P("Quad-V", 5, {"X", "X", "X", "X"})},
      // 5: the L pieces.
      {P("L-A", 0, {"X.", "X.", "XX"}), P("L-B", 0, {"XXX", "X.."}), P("L-C", 0, {"XX", ".X", ".X"}),
       P("L-D", 0, {"..X", "XXX"}), P("J-A", 0, {".X", ".X", "XX"}), P("J-B", 0, {"X..", "XXX"}),
       P("J-C", 0, {"XX", "X.", "X."}), P("J-D", 0, {"XXX", "..X"})},
      // 6: the T and the zigzags.
      {P("T-A", 6, {"XXX", ".X."}), P("T-B", 6, {".X", "XX", ".X"}), P("T-C", 6, {".X.", "XXX"}),
       P("T-D", 6, {"X.", "XX", "X."}), P("S-H", 6, {".XX", "XX."}), P("Z-H", 6, {"XX.", ".XX"}),
       P("S-V", 6, {"X.", "XX", ".X"}), P("Z-V", 6, {".X", "XX", "X."})},
      // 7: the big corners and the wide blocks.
      {P("BigCorner-A", 3, {"XXX", "X..", "X.."}), P("BigCorner-B", 3, {"XXX", "..X", "..X"}),
       P("BigCorner-C", 3, {"X..", "X..", "XXX"}), P("BigCorner-D", 3, {"..X", "..X", "XXX"}),
       P("Block2x3", 4, {"XXX", "XXX"}), P("Block3x2", 4, {"XX", "XX", "XX"})},
      // 8: the rare large pieces.
      {P("Square3", 5, {"XXX", "XXX", "XXX"}), P("Penta-H", 1, {"XXXXX"}), P("Penta-V", 1, {"X", "X", "X", "X", "X"})},
  }});
  return catalog;
}

}  // namespace twelve::blockpuzzle
