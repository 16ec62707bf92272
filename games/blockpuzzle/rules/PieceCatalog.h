// The piece templates in their nine categories, the weighted draw of the tray, and the lookup by the
// name a saved tray keeps.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/blockpuzzle/rules/Piece.h"
#include "games/common/rules/RandomSource.h"

namespace twelve::blockpuzzle {

constexpr int kCategoryCount = 9;
// A roll r in [0, 100) picks the first category whose bound r stays under; the last takes the rest.
constexpr std::array<int, kCategoryCount - 1> kCategoryBounds = {4, 21, 34, 46, 57, 69, 79, 95};
constexpr int kRollRange = 100;

int CategoryForRoll(int roll);

// Copies of a template are named after it with this appended; the saved tray strips it again.
inline constexpr std::string_view kCloneSuffix = "(Clone)";
// The name with every "(Clone)" removed.
std::string StripClone(std::string_view name);

struct PieceRef {
  int category = 0;
  int index = 0;  // within the category
  bool operator==(const PieceRef&) const = default;
};

class PieceCatalog {
 public:
  // The game's own pieces: category 0 holds only the single cell, which fits on both tutorial boards.
  static const PieceCatalog& Default();

  explicit PieceCatalog(std::array<std::vector<PieceShape>, kCategoryCount> categories);

  const std::vector<PieceShape>& Category(int c) const { return categories_[static_cast<size_t>(c)]; }
  const PieceShape& Get(PieceRef ref) const { return Category(ref.category)[static_cast<size_t>(ref.index)]; }
  // Every template in category order, as the scene lists them.
  const std::vector<PieceRef>& All() const { return all_; }
  // The first template of that name ("(Clone)" ignored); null when none matches.
  const PieceRef* Find(std::string_view name) const;

  // A weighted category, then a uniform piece within it. Needs every category non-empty (the Default does).
  PieceRef Draw(common::RandomSource& random) const;
  // A uniform piece of category 0, the tutorial's.
  PieceRef DrawTutorial(common::RandomSource& random) const;

 private:
  std::array<std::vector<PieceShape>, kCategoryCount> categories_;
  std::vector<PieceRef> all_;
};

}  // namespace twelve::blockpuzzle
