/*
 * Computes a UI rectangle from its parent's rectangle and keeps the local position in step with
 * it. The setters change a field and end in RefreshTree, which writes the local position, reports
 * a changed rectangle and goes down to the children. The position last written and its anchor
 * reference are remembered, so a local position set directly can be told apart and turned back
 * into an anchored position.
 */
#include "engine/ui/core/RectTransform.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/core/IRectTransformDimensionsListener.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

// Without a rect transform as direct parent the rectangle is zero, so the anchors span nothing and
// the size is just the size delta.
Rect RectTransform::ParentRect() const {
    const Ref<Transform> up = parent();
    if (const auto* rectParent = dynamic_cast<const RectTransform*>(up.TryGet())) return rectParent->rect();
    return Rect();
}

// With a parent 200 wide, anchors from 0 to 1 and a size delta of -20, the width is 200 * 1 - 20 =
// 180.
Vector2 RectTransform::Size(const Rect& parentRect) const {
    return Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// The point at the pivot's fraction of the anchors' span, in the parent's space. For a parent from
// x = -100 with width 200, anchors 0.25 and 0.75 and pivot 0.5, the fraction is 0.5 and the point
// is x = 0.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

// Nothing is cached: each call works up through the rect transforms above. A width of 100 with
// pivot 0.25 runs from x = -25 to 75.
Rect RectTransform::rect() const {
    const Vector2 size = Size(ParentRect());
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = localPosition();
    // A position written directly counts until the next recomputation adopts it.
    if (hasWritten_ && !(local.x == written_.x && local.y == written_.y)) return Vector2(local) - writtenReference_;
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (anchorMin_.x == value.x && anchorMin_.y == value.y) return;
    anchoredPosition_ = anchoredPosition();
    anchorMin_ = value;
    Changed(true);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (anchorMax_.x == value.x && anchorMax_.y == value.y) return;
    anchoredPosition_ = anchoredPosition();
    anchorMax_ = value;
    Changed(true);
}

void RectTransform::SetPivot(const Vector2& value) {
    if (pivot_.x == value.x && pivot_.y == value.y) return;
    // The anchored position stays, so the rectangle moves around the new pivot point; a data file's
    // fields then give the same rectangle in any order.
    anchoredPosition_ = anchoredPosition();
    pivot_ = value;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    const Vector2 now = anchoredPosition();
    if (now.x == value.x && now.y == value.y) return;
    anchoredPosition_ = value;
    // Forgets the last written position; otherwise RefreshTree would take a directly set local
    // position as the current one and discard this value.
    hasWritten_ = false;
    Changed(false);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (sizeDelta_.x == value.x && sizeDelta_.y == value.y) return;
    anchoredPosition_ = anchoredPosition();
    sizeDelta_ = value;
    Changed(true);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }

// Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5, position 0 and
// size delta 100, going from -50 to -40 gives size delta 90 and position 5, so offsetMax stays 5 +
// 45 = 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 position = anchoredPosition();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = position + Vector2::Scale(offset, Vector2::one() - pivot_);
    hasWritten_ = false;
    Changed(true);
}

// The mirror case, with offsetMin fixed: from the same start, going from 50 to 70 gives size delta
// 120 and position 10, and 10 - 60 is still -50.
void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 position = anchoredPosition();
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = position + Vector2::Scale(offset, pivot_);
    hasWritten_ = false;
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    // For size 150 in a parent of 200 with anchors 0 and 0.5, the delta is 150 - 100 = 50. The
    // other axis keeps its value.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    for (Vector3& corner : corners) corner = TransformPoint(corner);
}

// Only records the driver; the setters here do not consult it.
void RectTransform::SetDriven(const Ref<Object>& driver, DrivenTransformProperties properties) {
    drivenByObject_ = driver;
    drivenProperties_ = properties;
}

void RectTransform::Refresh() { RefreshTree(false); }

void RectTransform::ParentChanged() {
    // SetParent has placed the local position for the new parent (or kept it): measure it there.
    if (hasWritten_) anchoredPosition_ = Vector2(localPosition()) - AnchorReference(ParentRect());
    // The remembered reference belongs to the old parent, so RefreshTree must not measure against
    // it.
    hasWritten_ = false;
    RefreshTree(true);
    const Ref<Transform> previous = previousParent_;
    previousParent_ = parent();
    LayoutRebuilder::TransformParentChanged(*this, previous);
    const Ref<SceneObject> object = sceneObject();
    if (!object) return;
    for (const Ref<UIBehaviour>& behaviour : object->GetComponentsInChildren<UIBehaviour>(true)) behaviour->OnTransformParentChanged();
}

void RectTransform::Changed(bool resized) { RefreshTree(resized); }

// `parentResized` makes the direct children refresh even when this rectangle comes out the same.
// They are then told only whether this one changed, so the descent ends where rectangles stop
// changing.
void RectTransform::RefreshTree(bool parentResized) {
    const Rect parentRect = ParentRect();
    const Vector2 position = anchoredPosition();
    anchoredPosition_ = position;
    const Vector2 reference = AnchorReference(parentRect);
    const Vector3 local = localPosition();
    // Anchors govern x and y only; z keeps its value.
    written_ = Vector3(reference.x + position.x, reference.y + position.y, local.z);
    writtenReference_ = reference;
    hasWritten_ = true;
    if (local.x != written_.x || local.y != written_.y) SetLocalPosition(written_);
    const Rect own = rect();
    const bool resized = own != lastRect_;
    // Stored before the notifications, since a handler that changes this transform enters
    // RefreshTree again and must compare with the new rectangle.
    lastRect_ = own;
    if (resized) {
        if (const Ref<SceneObject> object = sceneObject()) {
            for (const Ref<UIBehaviour>& behaviour : object->GetComponents<UIBehaviour>()) behaviour->OnRectTransformDimensionsChange();
            for (const Ref<IRectTransformDimensionsListener>& listener : object->GetComponents<IRectTransformDimensionsListener>())
                listener->OnRectTransformDimensionsChange();
        }
        LayoutRebuilder::RectTransformResized(*this);
    }
    // Children depend on this rectangle, not on its position, so a plain move stops here.
    if (!resized && !parentResized) return;
    // A child that is not a rect transform is skipped together with everything below it.
    for (std::int32_t i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i).TryGet())) child->RefreshTree(resized);
}

} // namespace Engine::UI
