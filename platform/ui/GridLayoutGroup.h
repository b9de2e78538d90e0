#pragma once
// Children in a grid of equal cells, filled from a start corner along a start axis. The
// column (or row) count is fixed, or as many as fit in the group's rectangle.
#include "platform/engine/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float GetMinSize(int axis) const override;
    float GetPreferredSize(int axis) const override;
    float GetFlexibleSize(int) const override { return 0; }
    void SetLayout() override;
    void Serialize(engine::Fields& f) override;

protected:
    void AddLayoutSettings(LayoutKey& key) const override {
        key << cellSize.x << cellSize.y << spacing.x << spacing.y << static_cast<float>(startCorner)
            << static_cast<float>(startAxis) << static_cast<float>(constraint)
            << static_cast<float>(constraintCount);
    }

private:
    // Columns and rows the children take at the group's current size.
    void CellCounts(int n, int& columns, int& rows) const;
};

const char* ToString(GridLayoutGroup::Corner c);
const char* ToString(GridLayoutGroup::Axis a);
const char* ToString(GridLayoutGroup::Constraint c);

}  // namespace ui
