#pragma once
// Arranges the active children as spokes around the group's centre: each hangs from the centre up
// to the top edge (anchors x 0.5 -/+ segmentRatio / 4, y 0.5 to 1; pivot at its bottom centre) and
// is rotated clockwise by an equal share of `angle`, the first by `angleOffset`. A full circle
// spreads n children 360 / n apart; a partial arc puts the first and last on its two ends. The
// placement runs on enable and at both layout-input steps; the set-layout steps do nothing.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Kestrune::Ui {

/// Children as spokes of a wheel (see the top of this header).
class RadialLayoutGroup : public Engine::UI::LayoutGroup {
    ENGINE_COMPONENT(RadialLayoutGroup, Engine::UI::LayoutGroup)

public:
    /// The total sweep in degrees.
    float angle = 360.0f;
    /// The rotation of the first child in degrees.
    float angleOffset = 0.0f;
    /// Each child's width as a share of half the group's width.
    float segmentRatio = 1.0f;

    /// All children.
    std::int32_t ChildCount() const;
    /// Children whose own active flag is set.
    std::int32_t ActiveChildCount() const;
    /// The sweep is a full circle (within the float epsilon).
    bool Complete() const;
    /// The gaps between children: one per child on a circle, one fewer on an arc, at least 1.
    std::int32_t SegmentCount() const;
    /// The child rect transform at `index`; empty for a child without one.
    Engine::Ref<Engine::UI::RectTransform> GetChild(std::int32_t index) const;

    void CalculateLayoutInputHorizontal() override { Calculate(); }
    void CalculateLayoutInputVertical() override { Calculate(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    /// Places every active child (see the top of this header).
    void Calculate();

protected:
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<RadialLayoutGroup>& builder);
};

} // namespace Kestrune::Ui
