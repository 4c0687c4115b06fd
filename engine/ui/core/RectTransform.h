#pragma once
// The transform of a UI object: a rectangle placed relative to the parent's rectangle by anchors
// (fractions of the parent's rectangle, min and max), a pivot (fraction of its own rectangle), the
// anchored position (the pivot relative to the anchor reference point) and the size delta (own
// size minus the anchors' span). A rect transform takes the place of the object's plain transform
// when it is added (Transform explains the replacement), so scene files author it as a component.
//
// The local position follows the anchors: every change of anchors, pivot, position or size, of the
// parent (SetParent) and of the parent's rectangle recomputes the local positions of this
// transform and of the rect transforms below it at once. A local position set directly through the
// Transform is adopted as the new anchored position at the next recomputation. The root of a
// screen-space canvas is sized by its canvas from the screen. UI components on an object whose
// rectangle changed size hear of it (UIBehaviour::OnRectTransformDimensionsChange), and so does the
// layout system (a resized group, or a resized child of a group, needs its layout again), as it does
// of a move to another parent (both the old and the new parent's layout change).

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"

namespace Engine::UI {

/// The properties of a rect transform that a layout component drives (flags).
enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchorMinX = 1 << 3,
    AnchorMinY = 1 << 4,
    AnchorMaxX = 1 << 5,
    AnchorMaxY = 1 << 6,
    SizeDeltaX = 1 << 7,
    SizeDeltaY = 1 << 8,
    PivotX = 1 << 9,
    PivotY = 1 << 10,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

/// The axes of SetSizeWithCurrentAnchors.
enum class Axis { Horizontal = 0, Vertical = 1 };

/// A UI rectangle in the hierarchy (see the top of this header).
class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform, Transform)
    static void Reflect(::Engine::TypeBuilder<RectTransform>& builder);

public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const { return pivot_; }
    /// Moves the pivot and keeps the rectangle where it is (the anchored position follows).
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    /// The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to
    /// the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    /// The rectangle in local space (origin at the pivot).
    Rect rect() const;
    /// Sets the size along one axis, keeping the anchors (sizeDelta = size - parent span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// The rectangle's corners in local and world space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    /// The layout component driving this rectangle (empty when none) and what it drives.
    Ref<Object> drivenByObject() const { return drivenByObject_; }
    DrivenTransformProperties drivenProperties() const { return drivenProperties_; }
    void SetDriven(const Ref<Object>& driver, DrivenTransformProperties properties);
    void ClearDriven() { SetDriven(Ref<Object>(), DrivenTransformProperties::None); }

    /// Recomputes the local positions of this transform and of the rect transforms below it.
    void Refresh();

protected:
    void ParentChanged() override;

private:
    /// The parent's rectangle (zero for a root or a plain parent).
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 Size(const Rect& parentRect) const;
    void RefreshTree(bool parentResized);
    void Changed(bool resized);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    /// The rectangle of the last recomputation, to tell whether it changed.
    Rect lastRect_;
    /// The local position the last recomputation wrote, to notice one written directly.
    Vector3 written_;
    Vector2 writtenReference_;
    bool hasWritten_ = false;
    /// The parent at the last parent change, whose layout loses this child at the next one.
    Ref<Transform> previousParent_;
    Ref<Object> drivenByObject_;
    DrivenTransformProperties drivenProperties_ = DrivenTransformProperties::None;
};

} // namespace Engine::UI
