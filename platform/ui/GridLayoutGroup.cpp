// Grid placement of equal cells.
#include "platform/ui/GridLayoutGroup.h"

#include <cmath>

namespace twelve {

// Arranges children in equal cells. Shape settles the column and row counts for both
// PreferredSize, which reports the space they need, and ApplyLayout, which aligns the block of
// cells inside the padding and places each child by its index.
void GridLayoutGroup::Shape(int n, float width, int& cols, int& rows) const {
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cols = count;
    // Rounds up so a partly filled last row counts: 7 children in 3 columns need 3 rows.
    rows = (n + cols - 1) / cols;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    cols = (n + rows - 1) / rows;
  } else {
    float inner = width - padding.left - padding.right, step = cellSize.x + spacing.x;
    // The last column has no spacing after it, so one spacing is added before dividing: width 350,
    // cells of 100 and spacing 10 give 360 / 110, so 3 columns. The small extra keeps an exact fit
    // from being lost to rounding.
    float fit = step > 0 ? std::floor((inner + spacing.x + 0.001f) / step) : static_cast<float>(n);
    // As many as fit, but never more columns than children (and never a count from NaN).
    cols = fit >= 1 ? static_cast<int>(std::min(fit, static_cast<float>(std::max(n, 1)))) : 1;
    rows = (n + cols - 1) / cols;
  }
  cols = std::max(cols, 1);
  rows = std::max(rows, 0);
}

Vec2 GridLayoutGroup::PreferredSize() const {
  int n = static_cast<int>(LayoutChildren().size()), cols = 1, rows = 0;
  RectTransform* rt = rectTransform();
  // In Flexible mode the height depends on the rect's current width, so the width has to be
  // settled before the height is used.
  Shape(n, rt ? rt->rect().width : 0, cols, rows);
  if (constraint == Constraint::Flexible) cols = std::min(cols, std::max(n, 1));
  float w = cols * cellSize.x + (cols - 1) * spacing.x + padding.left + padding.right;
  float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.top + padding.bottom;
  return {w, h};
}

void GridLayoutGroup::ApplyLayout() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  auto kids = LayoutChildren();
  int n = static_cast<int>(kids.size()), cols = 1, rows = 0;
  if (n == 0) return;
  Rect r = rt->rect();
  Shape(n, r.width, cols, rows);
  // Aligns only the columns in use: 2 children in 4 fixed columns are centred as a block two cells
  // wide.
  int usedCols = std::min(cols, n);
  float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  float x0 = padding.left + (r.width - padding.left - padding.right - blockW) * AlignmentFraction(0);
  float y0 = padding.top + (r.height - padding.top - padding.bottom - blockH) * AlignmentFraction(1);
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    SetChildAlongAxis(kids[i], 0, x0 + col * (cellSize.x + spacing.x), cellSize.x);
    SetChildAlongAxis(kids[i], 1, y0 + row * (cellSize.y + spacing.y), cellSize.y);
  }
}

}  // namespace twelve
