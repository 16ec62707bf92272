// Children in a grid of equal cells, filled row by row in sibling order; the column (or row) count is
// either fixed or as many as fit the width.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace twelve {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void ApplyLayout() override;
  Vec2 PreferredSize() const override;

 private:
  // Columns and rows for n children in a rect of the given width.
  void Shape(int n, float width, int& cols, int& rows) const;
};

}  // namespace twelve
