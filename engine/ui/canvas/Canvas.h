#pragma once
// A canvas: the root of a UI hierarchy and the unit of rebuilding and hit lookup.
//
// Render modes: a screen-space overlay canvas sizes its rect transform to the screen divided by the
// scale factor and sits at the screen's centre scaled by it, so world units are screen pixels; a
// screen-space camera canvas does the same on a plane `planeDistance` in front of `worldCamera`
// (as an overlay without a camera); a world-space canvas is placed by its transform. The root
// canvas' scaler (CanvasScaler, on the same object) sets the scale factor first. A canvas below
// another is nested: it takes the root's scale and mode, and keeps its own sort order only with
// `overrideSorting`.
//
// Update: every enabled root canvas updates in its after-frame step (ForceUpdateCanvases updates
// them all at once): screen sizing, then the layout rebuild of every dirty layout root
// (LayoutRebuilder), then the rebuild of the graphics that marked themselves dirty
// (and only those), then, when any transform, graphic or mask changed since the last update, the
// draw order of every canvas in the tree, the clipping by masks and the hit index. The hit index is
// a grid over each canvas' graphics in the root canvas' space: GraphicsAt answers the graphics
// whose rectangle (less its raycast padding) may contain a point without visiting the others.

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Graphic;

/// How a canvas is placed (see the top of this header).
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// A UI root or nested canvas (see the top of this header).
class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas, Behaviour)
    static void Reflect(::Engine::TypeBuilder<Canvas>& builder);

public:
    Canvas() = default;

    /// Updates every enabled root canvas now.
    static void ForceUpdateCanvases();
    /// The enabled root canvases by sort order (stable for equal orders).
    static std::vector<Ref<Canvas>> RootCanvasesInDrawOrder();

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode value);
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void SetWorldCamera(const Ref<Camera>& value);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float value);
    /// The sort order among root canvases (or nested ones overriding sorting).
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t value) { sortingOrder_ = value; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    /// The sort order that applies: own for a root or an overriding nested canvas, else the parent's.
    std::int32_t effectiveSortingOrder() const;
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    /// The scale factor (a root's own, set by its scaler; a nested canvas answers the root's).
    float scaleFactor() const;
    /// ArgumentOutOfRangeException for a value that is not positive and finite.
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    /// Enabled, active and not on its way out (in its disable step it no longer counts).
    bool isUsable() const { return isActiveAndEnabled() && !leaving_; }
    /// The topmost enabled canvas above or at this one.
    Ref<Canvas> rootCanvas() const;
    /// The canvas' rect transform (added when the object had a plain one).
    Ref<RectTransform> rectTransform() const;

    /// The graphics of this canvas (not of nested ones) in draw order, as of the last update.
    const std::vector<Ref<Graphic>>& graphicsInDrawOrder() const { return drawOrder_; }
    /// The graphics of this canvas whose padded rectangle contains a world point on the canvas
    /// plane, in draw order (as of the last update).
    std::vector<Ref<Graphic>> GraphicsAt(const Vector3& worldPoint) const;
    /// The number of graphics rebuilt by the last update.
    std::int32_t lastRebuildCount() const { return lastRebuildCount_; }

    /// For graphics: enter or leave this canvas, ask for a rebuild, report a layout change.
    void RegisterGraphic(Graphic& graphic);
    void UnregisterGraphic(Graphic& graphic);
    void QueueRebuild(Graphic& graphic);
    /// Something that clipping, the draw order or the hit index depend on changed.
    void MarkLayoutDirty() { layoutDirty_ = true; }

protected:
    void CreationStep() override;
    void EnableStep() override;
    void DisableStep() override;
    void AfterFrameStep() override;

private:
    struct Cell {
        std::vector<std::int32_t> entries;
    };
    struct HitEntry {
        Ref<Graphic> graphic;
        Rect bounds;
    };

    void OnScreenChanged();
    void UpdateRoot();
    void PlaceOnScreen();
    void RebuildLayout();
    void CollectTree(Transform& at, std::vector<Canvas*>& canvases);
    /// The child list of `at`, or an active transform below it, changed after `seen` (`at`'s own values do not count).
    static bool SubtreeChangedSince(const Transform& at, std::uint64_t seen);
    void BuildDrawOrder(Canvas& root);
    void NotifyHierarchy();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    std::int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float referencePixelsPerUnit_ = 100.0f;
    float scaleFactor_ = 1.0f;

    std::vector<Ref<Graphic>> graphics_;
    std::vector<Ref<Graphic>> drawOrder_;
    std::vector<Ref<Graphic>> dirty_;
    std::vector<HitEntry> hits_;
    std::vector<Cell> cells_;
    Rect gridBounds_;
    std::int32_t gridColumns_ = 0;
    std::int32_t gridRows_ = 0;
    bool layoutDirty_ = true;
    bool leaving_ = false;
    std::uint64_t seenTransformChanges_ = 0;
    std::int32_t lastRebuildCount_ = 0;
    std::uint64_t order_ = 0;
};

} // namespace Engine::UI
