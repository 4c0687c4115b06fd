/*
 * Works out how many columns and rows a set of equal cells needs, reports the resulting sizes,
 * then gives each child its size and its cell. The input methods turn a cell count into a width or
 * height; both layout passes go through SetCellsAlongAxis. Order matters: the flexible row count
 * reads the group's current width, and placing reads its width and height, so these must be set by
 * then.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace Engine::UI {

namespace {

// Holds the position flags too, although the horizontal pass that adds these marks writes only
// anchors and size; the vertical pass adds none of its own here.
constexpr DrivenTransformProperties kCellDriven =
    DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxX |
    DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchoredPositionY |
    DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY;

/// ceil(count / per) for whole numbers (per >= 1), without a float's rounding.
std::int32_t CeilDivide(std::int32_t count, std::int32_t per) { return count / per + (count % per > 0 ? 1 : 0); }

} // namespace

std::int32_t GridLayoutGroup::CellsThatFit(std::int32_t axis, float size) const {
    // n cells take n steps less one spacing, so one spacing is added to the room before dividing.
    // With cells of 100, spacing 10 and room 320, 330 / 110 gives 3. The extra 0.001 keeps
    // rounding from losing a cell that fits exactly.
    const float step = m_CellSize[axis] + m_Spacing[axis];
    // Cells that do not advance would all fit, and dividing by the step would be meaningless.
    if (step <= 0.0f) return std::numeric_limits<std::int32_t>::max();
    const float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const float fit = std::floor((size - padding + m_Spacing[axis] + 0.001f) / step);
    // Written as a negation so that NaN also ends up as 1.
    if (!(fit >= 1.0f)) return 1;
    // Converting a float beyond the integer range is undefined, so large results are capped before
    // the cast.
    return fit >= static_cast<float>(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(fit);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const auto count = static_cast<std::int32_t>(m_RectChildren.size());
    std::int32_t minColumns = 0;
    std::int32_t preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount();
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, constraintCount());
    } else {
        minColumns = 1;
        // The smallest square that holds all children: 10 children give a root of about 3.16, so 4
        // columns.
        preferredColumns = static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(m_Padding.horizontal());
    const float step = m_CellSize.x + m_Spacing.x;
    // Each column counts a full step, and the spacing after the last one is taken off: 4 columns
    // of 100 with spacing 10 give 430 plus padding. The -1 reports no flexible size.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - m_Spacing.x, padding + step * static_cast<float>(preferredColumns) - m_Spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const auto count = static_cast<std::int32_t>(m_RectChildren.size());
    std::int32_t minRows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = CeilDivide(count, constraintCount());
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = constraintCount();
    } else {
        // Uses the width already set: 10 children at 3 per row need 4 rows. If CellsThatFit
        // returns the integer maximum, the division still gives one row.
        minRows = CeilDivide(count, CellsThatFit(0, rectTransform()->rect().width()));
    }
    const float minSpace = static_cast<float>(m_Padding.vertical()) + (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(std::int32_t axis) {
    const auto count = static_cast<std::int32_t>(m_RectChildren.size());
    if (axis == 0) {
        // Sizes only in the horizontal pass; places once both sizes are known.
        for (const Ref<RectTransform>& ref : m_RectChildren) {
            RectTransform* child = ref.TryGet();
            if (child == nullptr) continue;
            m_Tracker.Add(*this, *child, kCellDriven);
            // With both anchors on one point, the size delta is the child's actual size, whatever
            // the group's size.
            child->SetAnchorMin(Vector2::up());
            child->SetAnchorMax(Vector2::up());
            child->SetSizeDelta(m_CellSize);
        }
        return;
    }
    // The clamps below use ranges that end at the child count or a count derived from it, so they
    // need at least one child.
    if (count == 0) return;
    const Vector2 size = rectTransform()->rect().size();
    std::int32_t cellCountX = 1;
    std::int32_t cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount();
        if (count > cellCountX) cellCountY = CeilDivide(count, cellCountX);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount();
        if (count > cellCountY) cellCountX = CeilDivide(count, cellCountY);
    } else {
        cellCountX = CellsThatFit(0, size.x);
        cellCountY = CellsThatFit(1, size.y);
    }

    // The corner's value packs two flags: the remainder is 1 for the right side, the quotient 1
    // for the lower side. LowerRight, 3, gives 1 and 1.
    const std::int32_t cornerX = static_cast<std::int32_t>(m_StartCorner) % 2;
    const std::int32_t cornerY = static_cast<std::int32_t>(m_StartCorner) / 2;
    std::int32_t cellsPerMainAxis = 0;
    std::int32_t actualCellCountX = 0;
    std::int32_t actualCellCountY = 0;
    // The actual counts describe the block to align, not the room available: 2 children in a row
    // with room for 5 make a block 2 columns wide.
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualCellCountX = Mathf::Clamp(cellCountX, 1, count);
        actualCellCountY = Mathf::Clamp(cellCountY, 1, CeilDivide(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = Mathf::Clamp(cellCountY, 1, count);
        actualCellCountX = Mathf::Clamp(cellCountX, 1, CeilDivide(count, cellsPerMainAxis));
    }

    const Vector2 requiredSpace(static_cast<float>(actualCellCountX) * m_CellSize.x + static_cast<float>(actualCellCountX - 1) * m_Spacing.x,
                                static_cast<float>(actualCellCountY) * m_CellSize.y + static_cast<float>(actualCellCountY - 1) * m_Spacing.y);
    const Vector2 startOffset(GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y));

    for (std::int32_t i = 0; i < count; ++i) {
        RectTransform* child = m_RectChildren[static_cast<std::size_t>(i)].TryGet();
        if (child == nullptr) continue;
        std::int32_t positionX = 0;
        std::int32_t positionY = 0;
        // With 3 cells per line, child 7 is in column 1, row 2 when filling by rows, and in column
        // 2, row 1 when filling by columns. A dead reference is skipped but keeps its index, so
        // its cell stays empty.
        if (m_StartAxis == Axis::Horizontal) {
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // Mirrors the index inside the block: with 3 columns, column 0 becomes column 2.
        if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
        SetChildAlongAxis(*child, 0, startOffset.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(positionX), m_CellSize.x);
        SetChildAlongAxis(*child, 1, startOffset.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(positionY), m_CellSize.y);
    }
}

} // namespace Engine::UI
