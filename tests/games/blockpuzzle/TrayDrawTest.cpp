// The weighted category table, the uniform pick within a category and the saved tray's names.
#include <gtest/gtest.h>

#include <map>

#include "games/blockpuzzle/rules/PieceCatalog.h"
#include "games/blockpuzzle/rules/Tutorial.h"

namespace twelve::blockpuzzle {
namespace {

// Each category is tested at both ends of its roll range, so a bound shifted by one fails. The
// width of a range is the category's weight: rolls 4 to 20 are 17 values, and the nine widths add
// up to 100.
TEST(TrayDrawTest, RollBoundsPickTheCategory) {
  struct Case {
    int roll, category;
  } cases[] = {{0, 0}, {3, 0}, {4, 1}, {20, 1}, {21, 2}, {33, 2}, {34, 3}, {45, 3}, {46, 4}, {56, 4},
               {57, 5}, {68, 5}, {69, 6}, {78, 6}, {79, 7}, {94, 7}, {95, 8}, {99, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(CategoryForRoll(c.roll), c.category);
  }
}

// A source that replays fixed draws, to see which draw picks what.
class ScriptedRandom : public common::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  using RandomSource::Range;
  int Range(int lo, int hi) override {
    // The bounds are recorded on each call so a test can check what was asked for. A scripted draw
    // is returned without being checked against them, and once the script runs out the lower bound
    // is returned.
    ranges.push_back({lo, hi});
    return next_ < draws_.size() ? draws_[next_++] : lo;
  }
  double Value() override { return 0; }
  std::vector<std::pair<int, int>> ranges;

 private:
  std::vector<int> draws_;
  size_t next_ = 0;
};

// The first draw, 96, lies in 95 to 99 and so picks category 8; the second, 1, is used as the
// index within it. Swapping the two draws would change both the result and the recorded bounds.
TEST(TrayDrawTest, ACategoryRollThenAUniformPieceWithinIt) {
  const PieceCatalog& catalog = PieceCatalog::Default();
  ScriptedRandom random({96, 1});
  PieceRef ref = catalog.Draw(random);
  EXPECT_EQ(ref, (PieceRef{8, 1}));
  ASSERT_EQ(random.ranges.size(), 2u);
  EXPECT_EQ(random.ranges[0], (std::pair{0, 100}));
  EXPECT_EQ(random.ranges[1], (std::pair{0, static_cast<int>(catalog.Category(8).size())}));
}

TEST(TrayDrawTest, SeededDrawsFollowTheWeights) {
  const PieceCatalog& catalog = PieceCatalog::Default();
  common::SeededRandom random(7);
  std::map<int, int> counts;
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++counts[catalog.Draw(random).category];
  // These are the widths of the roll ranges, so they must change together with the category
  // bounds.
  const int percent[kCategoryCount] = {4, 17, 13, 12, 11, 12, 10, 16, 5};
  for (int c = 0; c < kCategoryCount; ++c) {
    SCOPED_TRACE(c);
    // With 20000 draws the standard deviation of a share is below 0.3 points, so one point leaves
    // room for chance. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(100.0 * counts[c] / n, percent[c], 1.0);
  }
  // The same seed deals the same pieces.
  common::SeededRandom a(42), b(42);
  // Both generators advance in step, so a difference in any draw would also show up in the later
  // ones.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(catalog.Draw(a), catalog.Draw(b));
}

TEST(TrayDrawTest, EveryCategoryIsFilledAndTheTutorialPieceIsTheSingleCell) {
  const PieceCatalog& catalog = PieceCatalog::Default();
  for (int c = 0; c < kCategoryCount; ++c) {
    EXPECT_FALSE(catalog.Category(c).empty()) << c;
  }
  ASSERT_EQ(catalog.Category(0).size(), 1u);
  EXPECT_EQ(catalog.Category(0)[0].objectBlocksids, (std::vector<CellOffset>{{0, 0}}));
  // Names are unique and free of the copy suffix, or a restored tray could take the wrong template.
  std::map<std::string, int> names;
  for (const PieceRef& ref : catalog.All()) {
    const PieceShape& p = catalog.Get(ref);
    // The increment yields 1 the first time a name is seen, and a duplicate yields 2 and fails.
    EXPECT_EQ(++names[p.name], 1) << p.name;
    EXPECT_EQ(p.name.find("(Clone)"), std::string::npos);
    EXPECT_EQ(p.name.find("Block_"), std::string::npos);  // cells are found by that part of a name
    // Each piece lists its anchor as the first offset.
    EXPECT_EQ(p.objectBlocksids.front(), (CellOffset{0, 0})) << p.name;
  }
}

// The suffix is dropped wherever it stands and however often it occurs, so a name copied twice
// still finds its template. What remains must match a catalog name, and an empty name finds
// nothing.
TEST(TrayDrawTest, StoredNamesFindTheirTemplateWithoutTheCopySuffix) {
  const PieceCatalog& catalog = PieceCatalog::Default();
  struct Case {
    const char* stored;
    bool found;
  } cases[] = {{"Square3(Clone)", true}, {"Square3", true}, {"Square3(Clone)(Clone)", true},
               {"(Clone)Square3", true}, {"", false}, {"Square4(Clone)", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const PieceRef* ref = catalog.Find(c.stored);
    ASSERT_EQ(ref != nullptr, c.found);
    if (ref) {
      EXPECT_EQ(catalog.Get(*ref).name, "Square3");
    }
  }
}

}  // namespace
}  // namespace twelve::blockpuzzle
