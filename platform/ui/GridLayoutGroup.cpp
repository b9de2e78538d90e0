/*
 * Places children in equal cells and reports the size such a grid wants. CellCounts settles
 * columns and rows from the child count, the constraint and, when flexible, the current rectangle;
 * SetLayout uses it to place children and GetPreferredSize to find the height. Preferred width
 * does not look at the rectangle but flexible height does, so width has to be set before height is
 * asked for.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"

namespace ui {

const char* ToString(GridLayoutGroup::Corner c) {
    switch (c) {
        case GridLayoutGroup::Corner::UpperLeft:
            return "UpperLeft";
        case GridLayoutGroup::Corner::UpperRight:
            return "UpperRight";
        case GridLayoutGroup::Corner::LowerLeft:
            return "LowerLeft";
        case GridLayoutGroup::Corner::LowerRight:
            return "LowerRight";
    }
    return "";
}

const char* ToString(GridLayoutGroup::Axis a) {
    return a == GridLayoutGroup::Axis::Horizontal ? "Horizontal" : "Vertical";
}

const char* ToString(GridLayoutGroup::Constraint c) {
    switch (c) {
        case GridLayoutGroup::Constraint::Flexible:
            return "Flexible";
        case GridLayoutGroup::Constraint::FixedColumnCount:
            return "FixedColumnCount";
        case GridLayoutGroup::Constraint::FixedRowCount:
            return "FixedRowCount";
    }
    return "";
}

namespace {
// Rounds up for counts of zero or more: 7 cells in lines of 3 need 9 / 3 = 3 lines. A divisor of
// zero gives 0, which callers raise to 1.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

float GridLayoutGroup::GetMinSize(int axis) const {
    const int n = ChildCount();
    if (axis == 0) {
        // A flexible grid can shrink to a single column, so that is its minimum width.
        int cols = 1;
        if (constraint == Constraint::FixedColumnCount)
            cols = std::max(1, constraintCount);
        else if (constraint == Constraint::FixedRowCount)
            cols = std::max(1, CeilDiv(n, std::max(1, constraintCount)));
        // Columns have one gap fewer than their count: 3 columns of 100 with spacing 10 take 320
        // plus padding.
        return PaddingOn(0) + cols * cellSize.x + (cols - 1) * spacing.x;
    }
    return GetPreferredSize(1);
}

float GridLayoutGroup::GetPreferredSize(int axis) const {
    const int n = ChildCount();
    if (axis == 0) {
        // Flexible aims for a roughly square grid: 10 children have a root of about 3.16, so 4
        // columns.
        int cols;
        if (constraint == Constraint::FixedColumnCount)
            cols = std::max(1, constraintCount);
        else if (constraint == Constraint::FixedRowCount)
            cols = std::max(1, CeilDiv(n, std::max(1, constraintCount)));
        else
            cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        return PaddingOn(0) + cols * cellSize.x + (cols - 1) * spacing.x;
    }
    int cols = 0, rows = 0;
    CellCounts(n, cols, rows);
    if (constraint == Constraint::FixedRowCount) rows = std::max(1, constraintCount);
    rows = std::max(rows, 1);
    return PaddingOn(1) + rows * cellSize.y + (rows - 1) * spacing.y;
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    const RectTransform* self = rectTransform();
    const engine::Rect r = self ? self->rect() : engine::Rect{};
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        // As many cells as fit; a small slack keeps exact fits from losing a cell to rounding.
        const float fx = (r.width - PaddingOn(0) + spacing.x + 0.001f) / (cellSize.x + spacing.x);
        // The added spacing makes up for the gap the last cell lacks: 320 of free height with
        // cells of 100 and spacing 10 gives 330 / 110 = 3.
        const float fy = (r.height - PaddingOn(1) + spacing.y + 0.001f) / (cellSize.y + spacing.y);
        // A step of zero or less makes the quotient meaningless, so all n cells count as fitting.
        // Otherwise at least one fits, however narrow the rectangle.
        const int fitX = cellSize.x + spacing.x <= 0 ? n : std::max(1, static_cast<int>(std::floor(fx)));
        const int fitY = cellSize.y + spacing.y <= 0 ? n : std::max(1, static_cast<int>(std::floor(fy)));
        if (startAxis == Axis::Horizontal) {
            // Two children where five fit make 2 columns and CeilDiv(2, 5) = 1 row.
            columns = std::clamp(fitX, 1, std::max(1, n));
            rows = std::max(1, CeilDiv(n, fitX));
        } else {
            rows = std::clamp(fitY, 1, std::max(1, n));
            columns = std::max(1, CeilDiv(n, fitY));
        }
    }
}

void GridLayoutGroup::SetLayout() {
    const int n = ChildCount();
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    // Cells per line along the start axis.
    const int perLine = startAxis == Axis::Horizontal ? columns : rows;
    // Filling horizontally, a line longer than the child count is trimmed, so 3 children in 5
    // fixed columns are aligned as a block of 3.
    const int usedCols = startAxis == Axis::Horizontal ? std::min(columns, n) : columns;
    const int usedRows = startAxis == Axis::Horizontal ? rows : std::min(rows, n);
    const float needX = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    const float needY = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    const float startX = StartOffset(0, needX);
    const float startY = StartOffset(1, needY);
    // The corner's value packs two flips: its remainder by 2 mirrors x and its half mirrors y, so
    // 3 flips both.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int i = 0;
    ForEachChild([&](RectTransform* child) {
        // With 3 per line, i = 5 lands at column 2, row 1 when filling horizontally, and at column
        // 1, row 2 when filling vertically.
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block: of 3 columns, 0 becomes 2.
        if (cornerX == 1) x = usedCols - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
        ++i;
    });
}

void GridLayoutGroup::Serialize(engine::Fields& f) {
    LayoutGroup::Serialize(f);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("startCorner", startCorner);
    f("startAxis", startAxis);
    f("constraint", constraint);
    f("constraintCount", constraintCount);
}

}  // namespace ui
