/*
 * Places root canvases, rebuilds dirty graphics and finds the graphics under a point. UpdateRoot
 * runs in a fixed order (scaler, placement, layout, graphic rebuilds, then draw order and hit
 * grid) because the later stages read what the earlier ones wrote. Graphics ask for work by
 * queueing themselves in dirty_, while layoutDirty_ or a newer transform stamp asks for a new draw
 * order and grid. These are derived from graphics_, the registration list, so GraphicsAt answers
 * as of the last rebuild. The enable and disable steps maintain a static list of canvases from
 * which all roots can be updated on demand.
 */
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/world/camera/Camera.h"

namespace Engine::UI {

namespace {

// The enabled canvases in the order they were enabled; dead entries are dropped when met.
std::vector<Ref<Canvas>>& Canvases() {
    // Built on the first call, so it does not depend on the order in which static objects of
    // different files are initialised.
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

std::uint64_t nextOrder = 0;

// Cells along each side of a canvas' hit grid: 16 by 16 gives 256 cells, whatever the size of the
// canvas.
constexpr std::int32_t kGridCells = 16;

} // namespace

void Canvas::ForceUpdateCanvases() {
    // A separate list, so a canvas enabled or disabled during an update does not disturb this
    // loop. Each reference is tested again because an earlier update may have destroyed its
    // canvas.
    std::vector<Ref<Canvas>> roots = RootCanvasesInDrawOrder();
    for (const Ref<Canvas>& canvas : roots)
        if (canvas) canvas->UpdateRoot();
}

std::vector<Ref<Canvas>> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Ref<Canvas>>& all = Canvases();
    // Dead references must go first: the loop below calls through each one without a test.
    std::erase_if(all, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : all)
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    // Enabling order decides between equal sort orders: A, B, C enabled in that order with 1, 0, 1
    // come out as B, A, C.
    std::stable_sort(roots.begin(), roots.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortingOrder_ < b->sortingOrder_; });
    return roots;
}

RenderMode Canvas::renderMode() const {
    if (isRootCanvas()) return renderMode_;
    const Ref<Canvas> root = rootCanvas();
    return root ? root->renderMode_ : renderMode_;
}

void Canvas::SetRenderMode(RenderMode value) {
    renderMode_ = value;
    // A root that is not in world space is placed again in every update anyway; the flag makes the
    // draw order and hit grid follow too.
    layoutDirty_ = true;
}

void Canvas::SetWorldCamera(const Ref<Camera>& value) {
    worldCamera_ = value;
    layoutDirty_ = true;
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance_ = value;
    layoutDirty_ = true;
}

// Climbs to the nearest usable canvas and asks it in turn, so an overriding canvas in between wins
// over the root: below a root of 5 and an overriding canvas of 20, a plain nested canvas answers
// 20.
std::int32_t Canvas::effectiveSortingOrder() const {
    if (isRootCanvas() || overrideSorting_) return sortingOrder_;
    for (Transform* t = transform()->parent().TryGet(); t != nullptr; t = t->parent().TryGet())
        for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>())
            if (canvas->isUsable()) return canvas->effectiveSortingOrder();
    return sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (isRootCanvas()) return scaleFactor_;
    const Ref<Canvas> root = rootCanvas();
    return root ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
    // Written as a negated comparison so that NaN is rejected too. Zero must not get through,
    // because PlaceOnScreen divides by the factor.
    if (!(value > 0.0f) || !std::isfinite(value)) throw ArgumentOutOfRangeException("value", "A canvas' scale factor must be positive and finite.");
    if (scaleFactor_ == value) return;
    scaleFactor_ = value;
    layoutDirty_ = true;
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so canvases on this same object do not count. A canvas in
    // its disable step is not usable, so those below it already see themselves as roots.
    for (Transform* t = transform()->parent().TryGet(); t != nullptr; t = t->parent().TryGet())
        for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>())
            if (canvas->isUsable()) return false;
    return true;
}

Ref<Canvas> Canvas::rootCanvas() const {
    // Each usable canvas met on the way up replaces the last, so the topmost wins. With none
    // above, the answer is this canvas, even if it is disabled itself.
    Ref<Canvas> root(const_cast<Canvas*>(this));
    for (Transform* t = transform()->parent().TryGet(); t != nullptr; t = t->parent().TryGet())
        for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>())
            if (canvas->isUsable()) root = canvas;
    return root;
}

Ref<RectTransform> Canvas::rectTransform() const { return Ref<RectTransform>(dynamic_cast<RectTransform*>(transform().TryGet())); }

void Canvas::RegisterGraphic(Graphic& graphic) {
    graphics_.emplace_back(&graphic);
    layoutDirty_ = true;
    // UpdateRoot tests only the root's own flag, so marking a nested canvas alone would not bring
    // about a rebuild.
    if (const Ref<Canvas> root = rootCanvas()) root->layoutDirty_ = true;
}

void Canvas::UnregisterGraphic(Graphic& graphic) {
    const Ref<Graphic> ref(&graphic);
    std::erase(graphics_, ref);
    std::erase(drawOrder_, ref);
    std::erase_if(hits_, [&](const HitEntry& entry) { return entry.graphic == ref; });
    layoutDirty_ = true;
    if (const Ref<Canvas> root = rootCanvas()) root->layoutDirty_ = true;
}

// Duplicates are not filtered here; UpdateRoot skips an entry whose graphic has neither dirty flag
// set when its turn comes.
void Canvas::QueueRebuild(Graphic& graphic) { dirty_.emplace_back(&graphic); }

void Canvas::CreationStep() {
    Behaviour::CreationStep();
    if (!rectTransform()) sceneObject()->AddComponent<RectTransform>();
    order_ = nextOrder++;
}

void Canvas::EnableStep() {
    Behaviour::EnableStep();
    Canvases().emplace_back(this);
    Screen::Changed() += Action<>(this, &Canvas::OnScreenChanged);
    layoutDirty_ = true;
    NotifyHierarchy();
}

void Canvas::DisableStep() {
    // Makes isUsable false for the whole step, so behaviours that look for their canvas during
    // NotifyHierarchy pass over this one. It is cleared again afterwards, or the canvas would stay
    // unusable once enabled again.
    leaving_ = true;
    Screen::Changed() -= Action<>(this, &Canvas::OnScreenChanged);
    std::erase(Canvases(), Ref<Canvas>(this));
    // The graphics move to the canvas above (or to none).
    std::vector<Ref<Graphic>> left = graphics_;
    graphics_.clear();
    drawOrder_.clear();
    hits_.clear();
    cells_.clear();
    for (const Ref<Graphic>& graphic : left)
        if (graphic) {
            // Both fields are reset before NotifyHierarchy, so a graphic that looks for another
            // canvas in its handler starts without the old link or queue mark.
            graphic->canvas_ = Ref<Canvas>();
            graphic->queued_ = false;
        }
    NotifyHierarchy();
    leaving_ = false;
    Behaviour::DisableStep();
}

void Canvas::NotifyHierarchy() {
    for (const Ref<UIBehaviour>& behaviour : GetComponentsInChildren<UIBehaviour>()) behaviour->OnCanvasHierarchyChanged();
}

void Canvas::OnScreenChanged() {
    if (isRootCanvas() && renderMode_ != RenderMode::WorldSpace) PlaceOnScreen();
}

void Canvas::AfterFrameStep() {
    // Nested canvases do nothing here: the root reaches them through CollectTree.
    if (isRootCanvas()) UpdateRoot();
}

// Gives the rectangle the screen size divided by the scale factor and lets the local scale make up
// the difference. As an overlay on a 1920 by 1080 screen with factor 2, the size is 960 by 540,
// the position (960, 540, 0) and the scale 2, which covers 1920 by 1080 world units.
void Canvas::PlaceOnScreen() {
    const Ref<RectTransform> rt = rectTransform();
    if (!rt) return;
    const float scale = scaleFactor_;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(screen / scale);
    const Camera* camera = worldCamera_.TryGet();
    // Only real changes are written, so an unchanged screen leaves the transforms (and the hit index) alone.
    auto place = [&](const Vector3& position, const Quaternion& rotation, float unit) {
        if (rt->localRotation() != rotation) rt->SetLocalRotation(rotation);
        const Vector3 scaleNow = rt->localScale();
        if (scaleNow.x != unit || scaleNow.y != unit || scaleNow.z != unit) rt->SetLocalScale(Vector3(unit, unit, unit));
        const Vector3 now = rt->localPosition();
        if (now.x != position.x || now.y != position.y || now.z != position.z) rt->SetLocalPosition(position);
    };
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera != nullptr) {
        const Transform& eye = *camera->transform();
        // The height the camera sees at the plane. In perspective, distance 100 and a 60 degree
        // field of view give 2 * 100 * tan(30°), about 115.5; on a 1080 pixel high screen with
        // factor 1, one canvas unit is then about 0.107 world units.
        const float worldHeight = camera->orthographic ? 2.0f * camera->orthographicSize
                                                       : 2.0f * planeDistance_ * Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        const float unit = screen.y > 0.0f ? worldHeight / (screen.y / scale) : 1.0f;
        // The camera's position and rotation are world values but are written as local ones, which
        // agree only without a parent. The canvas object is therefore detached from any parent it
        // had.
        rt->SetParent(Ref<Transform>(), false);
        place(eye.position() + eye.forward() * planeDistance_, eye.rotation(), unit);
    } else {
        place(Vector3(screen.x * 0.5f, screen.y * 0.5f, 0.0f), Quaternion::identity(), scale);
    }
    rt->Refresh();
}

void Canvas::UpdateRoot() {
    if (const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    if (renderMode_ != RenderMode::WorldSpace) PlaceOnScreen();
    // Layout first: it sizes the rectangles the graphics are built in (the first canvas of a frame
    // does it for all; the rest find nothing dirty unless their screen placement resized something).
    LayoutRebuilder::RebuildDirtyLayouts();
    // Graphics dirtied while rebuilding wait for the next update.
    std::vector<Ref<Graphic>> rebuilding;
    // The swap leaves dirty_ empty, so a Rebuild that queues another graphic cannot grow the
    // vector being walked.
    rebuilding.swap(dirty_);
    lastRebuildCount_ = 0;
    for (const Ref<Graphic>& graphic : rebuilding) {
        Graphic* live = graphic.TryGet();
        if (live == nullptr || (!live->vertsDirty_ && !live->materialDirty_)) {
            if (live != nullptr) live->queued_ = false;
            continue;
        }
        live->Rebuild();
        ++lastRebuildCount_;
        // Needed here as well as in BuildDrawOrder, which does not run when only graphics were
        // dirty.
        if (auto* maskable = dynamic_cast<MaskableGraphic*>(live)) maskable->UpdateClipping();
    }
    rebuilding.clear();
    // Hands the emptied vector back so its memory is reused, unless new entries have arrived
    // meanwhile; those must stay queued.
    if (dirty_.empty()) dirty_.swap(rebuilding);
    // The hit bounds are in the root's own space, so moving the root alone (a world-space canvas
    // riding on its object, a screen canvas placed on the screen) leaves them as they are.
    if (layoutDirty_ || SubtreeChangedSince(*transform(), seenTransformChanges_)) RebuildLayout();
}

bool Canvas::SubtreeChangedSince(const Transform& at, std::uint64_t seen) {
    if (at.ChildrenStamp() > seen) return true;
    for (std::int32_t i = 0; i < at.childCount(); ++i) {
        const Transform& child = *at.GetChild(i);
        // An inactive branch adds nothing to the draw order or the grid, so changes inside it do
        // not count.
        if (!child.sceneObject()->activeInHierarchy()) continue;
        if (child.ChangeStamp() > seen || SubtreeChangedSince(child, seen)) return true;
    }
    return false;
}

// Collects the enabled canvases from `at` downwards, parents before children. The raw pointers are
// meant only for the duration of RebuildLayout.
void Canvas::CollectTree(Transform& at, std::vector<Canvas*>& canvases) {
    for (const Ref<Canvas>& canvas : at.GetComponents<Canvas>())
        if (canvas->isActiveAndEnabled()) canvases.push_back(canvas.Get());
    for (std::int32_t i = 0; i < at.childCount(); ++i) {
        Transform& child = *at.GetChild(i);
        if (child.sceneObject()->activeInHierarchy()) CollectTree(child, canvases);
    }
}

void Canvas::RebuildLayout() {
    std::vector<Canvas*> canvases;
    CollectTree(*transform(), canvases);
    for (Canvas* canvas : canvases) canvas->BuildDrawOrder(*this);
    layoutDirty_ = false;
    // Read after the build, so every transform change up to here, including those from placement
    // and layout, counts as seen.
    seenTransformChanges_ = Transform::ChangeCount();
}

void Canvas::BuildDrawOrder(Canvas& root) {
    std::erase_if(graphics_, [](const Ref<Graphic>& graphic) { return !graphic; });
    // Depth-first hierarchy order is draw order; the registration list says which belong here.
    std::vector<std::pair<std::int32_t, Graphic*>> placed;
    placed.reserve(graphics_.size());
    std::int32_t position = 0;
    auto walk = [&](auto& self, Transform& at) -> void {
        // The walk also enters nested canvases, and the canvas_ test leaves their graphics to
        // them. Positions count per canvas: with A, a nested canvas holding B, then C, this canvas
        // numbers A 0 and C 1, and the nested one numbers B 0.
        for (const Ref<Graphic>& graphic : at.GetComponents<Graphic>())
            // A disabled graphic has left its canvas (no canvas to read).
            if (graphic->canvas_.TryGet() == this && graphic->isActiveAndEnabled()) placed.emplace_back(position++, graphic.Get());
        for (std::int32_t i = 0; i < at.childCount(); ++i) {
            Transform& child = *at.GetChild(i);
            if (child.sceneObject()->activeInHierarchy()) self(self, child);
        }
    };
    walk(walk, *transform());
    drawOrder_.clear();
    hits_.clear();
    const Transform& rootTransform = *root.transform();
    Rect all;
    bool first = true;
    for (const auto& [depth, graphic] : placed) {
        drawOrder_.emplace_back(graphic);
        graphic->canvasRenderer()->SetAbsoluteDepth(depth);
        if (auto* maskable = dynamic_cast<MaskableGraphic*>(graphic)) maskable->UpdateClipping();
        const Ref<RectTransform> rt = graphic->rectTransform();
        // Such a graphic keeps its place in the draw order but gets no hit entry, so indices into
        // hits_ and drawOrder_ need not match.
        if (!rt) continue;
        Vector3 corners[4];
        const Rect r = rt->rect();
        const Vector4 pad = graphic->raycastPadding();
        // Padding is left, bottom, right, top, and positive values shrink the area: 0..100 by
        // 0..50 with (10, 5, 10, 5) becomes 10..90 by 5..45.
        const Rect padded = Rect::MinMaxRect(r.xMin() + pad.x, r.yMin() + pad.y, r.xMax() - pad.z, r.yMax() - pad.w);
        corners[0] = Vector3(padded.xMin(), padded.yMin(), 0.0f);
        corners[1] = Vector3(padded.xMin(), padded.yMax(), 0.0f);
        corners[2] = Vector3(padded.xMax(), padded.yMax(), 0.0f);
        corners[3] = Vector3(padded.xMax(), padded.yMin(), 0.0f);
        Vector2 low(Mathf::Infinity, Mathf::Infinity), high(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
        for (const Vector3& corner : corners) {
            // From the graphic's space through world space into the root's. A rotated graphic gets
            // the upright box around its corners, so a 100 unit square turned by 45 degrees has
            // bounds about 141 units wide.
            const Vector2 p = Vector2(rootTransform.InverseTransformPoint(rt->TransformPoint(corner)));
            low = Vector2::Min(low, p);
            high = Vector2::Max(high, p);
        }
        const Rect bounds = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
        hits_.push_back(HitEntry{Ref<Graphic>(graphic), bounds});
        // The first bounds replace the default rectangle instead of being joined with it, so the
        // grid spans just the graphics.
        all = first ? bounds : Rect::MinMaxRect(std::min(all.xMin(), low.x), std::min(all.yMin(), low.y), std::max(all.xMax(), high.x),
                                                std::max(all.yMax(), high.y));
        first = false;
    }
    gridBounds_ = all;
    gridColumns_ = hits_.empty() ? 0 : kGridCells;
    gridRows_ = hits_.empty() ? 0 : kGridCells;
    cells_.assign(static_cast<std::size_t>(gridColumns_ * gridRows_), Cell{});
    if (hits_.empty()) return;
    // The lower limit prevents a division by zero when all bounds lie on one line or point.
    const float cellWidth = std::max(all.width() / static_cast<float>(gridColumns_), 1e-6f);
    const float cellHeight = std::max(all.height() / static_cast<float>(gridRows_), 1e-6f);
    // A coordinate on the far edge falls one past the end and is clamped back: with a width of
    // 160, cells are 10 wide and x = 160 gives 16, held to 15.
    auto column = [&](float x) { return std::clamp(static_cast<std::int32_t>((x - all.xMin()) / cellWidth), 0, gridColumns_ - 1); };
    auto row = [&](float y) { return std::clamp(static_cast<std::int32_t>((y - all.yMin()) / cellHeight), 0, gridRows_ - 1); };
    // An entry goes into every cell its bounds touch: with those 10 unit cells, 25..47 covers
    // columns 2 to 4. Indices are added in ascending order, so each cell stays in draw order.
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        const Rect& b = hits_[i].bounds;
        for (std::int32_t y = row(b.yMin()); y <= row(b.yMax()); ++y)
            for (std::int32_t x = column(b.xMin()); x <= column(b.xMax()); ++x)
                cells_[static_cast<std::size_t>(y * gridColumns_ + x)].entries.push_back(static_cast<std::int32_t>(i));
    }
}

std::vector<Ref<Graphic>> Canvas::GraphicsAt(const Vector3& worldPoint) const {
    std::vector<Ref<Graphic>> found;
    if (hits_.empty()) return found;
    const Ref<Canvas> root = rootCanvas();
    // The bounds were stored in the root's space, so the point must be taken there too, even for a
    // nested canvas.
    const Vector2 p = Vector2(root->transform()->InverseTransformPoint(worldPoint));
    if (p.x < gridBounds_.xMin() || p.y < gridBounds_.yMin() || p.x > gridBounds_.xMax() || p.y > gridBounds_.yMax()) return found;
    // This cell arithmetic must stay the same as in BuildDrawOrder, or points would be looked up
    // in the wrong cell.
    const float cellWidth = std::max(gridBounds_.width() / static_cast<float>(gridColumns_), 1e-6f);
    const float cellHeight = std::max(gridBounds_.height() / static_cast<float>(gridRows_), 1e-6f);
    const std::int32_t x = std::clamp(static_cast<std::int32_t>((p.x - gridBounds_.xMin()) / cellWidth), 0, gridColumns_ - 1);
    const std::int32_t y = std::clamp(static_cast<std::int32_t>((p.y - gridBounds_.yMin()) / cellHeight), 0, gridRows_ - 1);
    for (std::int32_t index : cells_[static_cast<std::size_t>(y * gridColumns_ + x)].entries) {
        const HitEntry& entry = hits_[static_cast<std::size_t>(index)];
        const Rect& b = entry.bounds;
        // Sharing a cell does not mean containing the point, so the bounds are tested too, edges
        // included. The graphic may also have been destroyed since the last rebuild.
        if (entry.graphic && p.x >= b.xMin() && p.x <= b.xMax() && p.y >= b.yMin() && p.y <= b.yMax()) found.push_back(entry.graphic);
    }
    return found;
}

} // namespace Engine::UI
