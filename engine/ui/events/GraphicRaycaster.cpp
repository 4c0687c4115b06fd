/*
 * Finds the graphics of one canvas under a pointer and appends them as hits, topmost first.
 * Raycast and RaycastWithoutIndex share RaycastGraphics and differ only in where the candidates
 * come from. That method first settles the event camera, the point on the canvas plane and the
 * distance limit, then puts each candidate through a chain of tests, sorts the survivors by depth
 * and turns them into results. The priorities it reports let the event system place overlay
 * canvases ahead of raycasters that keep the base values.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/math/Ray.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RaycastHit.h"

namespace Engine::UI {

namespace {

// One filter shared by all graphic raycasters; setting it replaces the previous one.
Action<std::vector<RaycastResult>&>& Filter() {
    static Action<std::vector<RaycastResult>&> filter;
    return filter;
}

/// Where a ray meets the plane through `origin` with `normal`; false when parallel or behind.
bool MeetPlane(const Ray& ray, const Vector3& origin, const Vector3& normal, float& distance) {
    const float facing = Vector3::Dot(ray.direction(), normal);
    if (std::fabs(facing) < 1e-6f) return false;
    // Works for either side of the plane: a ray from z 0 along +z to a plane at z 10 gives 10 / 1
    // with normal +z and -10 / -1 with normal -z, both 10.
    distance = Vector3::Dot(origin - ray.origin(), normal) / facing;
    return distance >= 0.0f;
}

/// Every raycast filter on the graphic's object and its parents, up to a canvas overriding sorting.
bool FiltersAccept(const Graphic& graphic, const Vector2& screenPoint, const Ref<Camera>& camera) {
    for (Ref<Transform> at = graphic.transform(); at; at = at->parent()) {
        bool stop = false;
        for (const Ref<Component>& component : at->sceneObject()->GetComponents<Component>()) {
            if (!component) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(component.Get()); canvas != nullptr && canvas->isActiveAndEnabled() && canvas->overrideSorting())
                stop = true;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.Get());
            if (filter == nullptr) continue;
            // A disabled filter has no say, so it cannot reject the point.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.Get()); behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
        if (stop) break;
    }
    return true;
}

/// Whether the point (world, on the graphic's plane) lies in the graphic's rectangle less its padding.
bool InsidePaddedRect(const Graphic& graphic, const Vector3& worldPoint) {
    const Ref<RectTransform> rect = graphic.rectTransform();
    if (!rect) return false;
    const Vector3 local = rect->InverseTransformPoint(worldPoint);
    const Rect r = rect->rect();
    const Vector4 padding = graphic.raycastPadding();
    // Padding x, y, z, w trims left, bottom, right and top. A rectangle from x 0 to 100 with x 10
    // and z 20 accepts 10 to 80, edges included; negative padding widens the area.
    return local.x >= r.xMin() + padding.x && local.y >= r.yMin() + padding.y && local.x <= r.xMax() - padding.z &&
           local.y <= r.yMax() - padding.w;
}

} // namespace

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& builder) {
    builder.Field("m_IgnoreReversedGraphics", &GraphicRaycaster::m_IgnoreReversedGraphics).Stored();
    builder.Field("m_BlockingObjects", &GraphicRaycaster::m_BlockingObjects).Stored();
    builder.Field("m_BlockingMask", &GraphicRaycaster::m_BlockingMask).Stored();
}

void GraphicRaycaster::SetResultFilter(Action<std::vector<RaycastResult>&> filter) { Filter() = std::move(filter); }

const Action<std::vector<RaycastResult>&>& GraphicRaycaster::resultFilter() { return Filter(); }

Ref<Canvas> GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Ref<Camera> GraphicRaycaster::eventCamera() const {
    const Ref<Canvas> own = canvas();
    if (!own) return {};
    const RenderMode mode = own->renderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) return {};
    // A camera canvas without a camera is treated like an overlay, so it must not fall through to
    // the main camera, which serves only the remaining mode.
    if (mode == RenderMode::ScreenSpaceCamera && !own->worldCamera()) return {};
    if (own->worldCamera()) return own->worldCamera();
    return Camera::main();
}

std::int32_t GraphicRaycaster::sortOrderPriority() const {
    const Ref<Canvas> own = canvas();
    // Only overlay canvases answer their sorting order; the others keep the base minimum and so
    // rank behind them when no camera depth decides.
    if (own && own->renderMode() == RenderMode::ScreenSpaceOverlay) return own->effectiveSortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

std::int32_t GraphicRaycaster::renderOrderPriority() const {
    const Ref<Canvas> own = canvas();
    if (own && own->renderMode() == RenderMode::ScreenSpaceOverlay) return own->effectiveSortingOrder();
    return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    RaycastGraphics(eventData, resultAppendList, true);
}

void GraphicRaycaster::RaycastWithoutIndex(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    RaycastGraphics(eventData, resultAppendList, false);
}

void GraphicRaycaster::RaycastGraphics(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList, bool useIndex) {
    const Ref<Canvas> own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    const Vector2 screen = eventData.position;
    const Ref<Camera> camera = eventCamera();

    // The point on the canvas plane, and the ray when a camera looks at the canvas.
    Vector3 worldPoint(screen.x, screen.y, own->transform()->position().z);
    Ray ray;
    // Without a camera there is no ray: distances stay 0 and this limit is not consulted.
    float hitLimit = Mathf::Infinity;
    if (camera) {
        if (screen.x < 0.0f || screen.y < 0.0f || screen.x > static_cast<float>(Screen::width()) ||
            screen.y > static_cast<float>(Screen::height()))
            return;
        ray = camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
        float distance = 0.0f;
        if (!MeetPlane(ray, own->transform()->position(), own->transform()->forward(), distance)) return;
        worldPoint = ray.origin() + ray.direction() * distance;
        hitLimit = camera->farClipPlane - camera->nearClipPlane;
        if (m_BlockingObjects == BlockingObjects::ThreeD || m_BlockingObjects == BlockingObjects::All) {
            RaycastHit hit;
            // A blocker shortens the reach: with clip planes 0.3 and 1000 the limit is 999.7, but
            // a collider hit at 5 lowers it to 5, and a graphic met at 5.2 is then skipped.
            if (Physics::Raycast(ray, hit, hitLimit, m_BlockingMask)) hitLimit = hit.distance;
        }
    }

    struct Candidate {
        Ref<Graphic> graphic;
        Vector3 point;
        float distance;
        std::int32_t depth;
    };
    std::vector<Candidate> hits;
    // The index is asked with the point on the canvas plane; each candidate is still tested in
    // full below.
    const std::vector<Ref<Graphic>> candidates = useIndex ? own->GraphicsAt(worldPoint) : own->graphicsInDrawOrder();
    for (const Ref<Graphic>& graphic : candidates) {
        if (!graphic || !graphic->raycastTarget() || !graphic->IsDrawn()) continue;
        const std::int32_t depth = graphic->depth();
        // A negative depth keeps a graphic out of the hits.
        if (depth < 0) continue;
        const Ref<Transform> at = graphic->transform();
        Vector3 point = worldPoint;
        float distance = 0.0f;
        if (camera) {
            // A graphic may stand off the canvas plane: meet its own plane.
            if (!MeetPlane(ray, at->position(), at->forward(), distance) || distance > hitLimit) continue;
            point = ray.origin() + ray.direction() * distance;
            // A graphic faces the viewer when its forward points the same way as the camera's; 0
            // is edge-on and counts as reversed. Without a camera, world forward takes the
            // camera's place.
            if (m_IgnoreReversedGraphics && Vector3::Dot(camera->transform()->forward(), at->forward()) <= 0.0f) continue;
        } else if (m_IgnoreReversedGraphics && Vector3::Dot(Vector3::forward(), at->forward()) <= 0.0f) {
            continue;
        }
        if (!InsidePaddedRect(*graphic, point)) continue;
        if (const auto* maskable = dynamic_cast<const MaskableGraphic*>(graphic.Get()); maskable != nullptr && maskable->IsClippedAt(point))
            continue;
        if (!CanvasGroup::InheritedBlocksRaycasts(*at)) continue;
        // Asked last, so filters run only for graphics that passed all other tests. They get the
        // screen point, not the world point.
        if (!FiltersAccept(*graphic, screen, camera)) continue;
        hits.push_back(Candidate{graphic, point, distance, depth});
    }
    // Stable, so graphics of equal depth keep their candidate order.
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });

    // The list may already hold hits of other raycasters; counting from here makes this
    // raycaster's index start at 0, so the fifth entry after four foreign hits gets index 0.
    const std::size_t first = resultAppendList.size();
    const std::int32_t order = own->effectiveSortingOrder();
    for (const Candidate& hit : hits) {
        RaycastResult result;
        result.gameObject = hit.graphic->sceneObject();
        result.module = Ref<BaseRaycaster>(this);
        result.distance = hit.distance;
        result.index = static_cast<float>(resultAppendList.size() - first);
        result.depth = hit.depth;
        result.sortingOrder = order;
        result.worldPosition = hit.point;
        // Forward points away from the viewer on a graphic that faces it, so the normal is its
        // opposite.
        result.worldNormal = -hit.graphic->transform()->forward();
        result.screenPosition = screen;
        resultAppendList.push_back(std::move(result));
    }
    // Gets the whole list, including hits that earlier raycasters appended, and runs even when
    // this canvas added none.
    if (Filter()) Filter()(resultAppendList);
}

} // namespace Engine::UI
