#pragma once
// Lays its children out in a grid of equal cells (`cellSize`, `spacing` apart). The grid fills from
// `startCorner` along `startAxis` (a row at a time for Horizontal, a column at a time for Vertical).
// The number of columns or rows is fixed by `constraint` (constraintCount of at least 1) or, when
// flexible, is as many as fit in the group's room less padding. The block of cells is placed by
// childAlignment. Children get their size in the horizontal pass and their place in the vertical
// one. The group's own sizes: minimum width one column (or the fixed count), preferred width about
// a square grid; height the rows the width leaves room for.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

/// Children in a grid of equal cells (see the top of this header).
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup)
    static void Reflect(::Engine::TypeBuilder<GridLayoutGroup>& builder);

public:
    /// The corner the first cell is in.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    /// The axis filled first.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    /// What fixes the number of columns or rows.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_StartCorner, value); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_StartAxis, value); }
    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(const Vector2& value) { SetProperty(m_CellSize, value); }
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(const Vector2& value) { SetProperty(m_Spacing, value); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_Constraint, value); }
    /// The fixed number of columns or rows (a value below 1 is taken as 1).
    std::int32_t constraintCount() const { return m_ConstraintCount < 1 ? 1 : m_ConstraintCount; }
    void SetConstraintCount(std::int32_t value) { SetProperty(m_ConstraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    std::int32_t m_ConstraintCount = 2;

private:
    void SetCellsAlongAxis(std::int32_t axis);
    /// How many cells fit along the axis in the group's room less padding (at least 1).
    std::int32_t CellsThatFit(std::int32_t axis, float size) const;
};

} // namespace Engine::UI
