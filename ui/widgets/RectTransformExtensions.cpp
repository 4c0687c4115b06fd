#include "ui/widgets/RectTransformExtensions.h"

#include <string>

#include "engine/lang/Exception.h"
#include "engine/math/Mathf.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/PointerGeometry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/world/camera/Camera.h"

namespace Kestrune::Ui {

namespace {

/// The screen point in the transform's local space; the plain offset from its position when the
/// camera's ray misses its plane.
Engine::Vector2 ToLocal(const Engine::UI::RectTransform& rectTransform, const Engine::Vector2& screenPoint, const Engine::Ref<Engine::Camera>& camera) {
    Engine::Vector2 local;
    if (Engine::UI::PointerGeometry::ScreenPointToLocalPointInRectangle(rectTransform, screenPoint, camera, local)) return local;
    const Engine::Vector3 position = rectTransform.position();
    return Engine::Vector2(screenPoint.x - position.x, screenPoint.y - position.y);
}

void CentreAnchors(Engine::UI::RectTransform& rectTransform) {
    const Engine::Vector2 centre(0.5f, 0.5f);
    rectTransform.SetAnchorMin(centre);
    rectTransform.SetAnchorMax(centre);
}

void MoveLocal(Engine::UI::RectTransform& rectTransform, const Engine::Vector2& offset) {
    const Engine::Vector3 now = rectTransform.localPosition();
    rectTransform.SetLocalPosition(Engine::Vector3(now.x + offset.x, now.y + offset.y, now.z));
}

} // namespace

Engine::Ref<Engine::Camera> RectTransformExtensions::GetWorldCamera(const Engine::UI::Canvas* canvas) {
    if (canvas == nullptr) return {};
    // A nested canvas renders as its root does.
    const Engine::Ref<Engine::UI::Canvas> root = canvas->rootCanvas();
    const Engine::UI::Canvas& top = root ? *root : *canvas;
    if (top.renderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay) return {};
    return top.worldCamera();
}

std::array<Engine::Vector3, 4> RectTransformExtensions::GetScreenCorners(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas) {
    Engine::Vector3 corners[4];
    rectTransform.GetWorldCorners(corners);
    const Engine::Ref<Engine::Camera> camera = GetWorldCamera(canvas);
    std::array<Engine::Vector3, 4> screen;
    for (std::size_t index = 0; index < 4; ++index) screen[index] = camera ? camera->WorldToScreenPoint(corners[index]) : corners[index];
    return screen;
}

Engine::Rect RectTransformExtensions::GetScreenRectangle(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas) {
    const std::array<Engine::Vector3, 4> corners = GetScreenCorners(rectTransform, canvas);
    float xMin = corners[0].x, yMin = corners[0].y, xMax = corners[0].x, yMax = corners[0].y;
    for (const Engine::Vector3& point : corners) {
        xMin = Engine::Mathf::Min(xMin, point.x);
        yMin = Engine::Mathf::Min(yMin, point.y);
        xMax = Engine::Mathf::Max(xMax, point.x);
        yMax = Engine::Mathf::Max(yMax, point.y);
    }
    return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Engine::Vector2 RectTransformExtensions::GetScreenPosition(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas) {
    return GetScreenPosition(rectTransform, canvas, rectTransform.pivot());
}

Engine::Vector2 RectTransformExtensions::GetScreenPosition(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas,
                                                           const Engine::Vector2& pivot) {
    const Engine::Rect rectangle = GetScreenRectangle(rectTransform, canvas);
    return Engine::Vector2(Engine::Mathf::Lerp(rectangle.xMin(), rectangle.xMax(), pivot.x), Engine::Mathf::Lerp(rectangle.yMin(), rectangle.yMax(), pivot.y));
}

void RectTransformExtensions::SetScreenRectangle(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Rect& rectangle) {
    CentreAnchors(rectTransform);
    rectTransform.SetPivot(Engine::Vector2(0.5f, 0.5f));
    const Engine::Ref<Engine::Camera> camera = GetWorldCamera(canvas);
    const Engine::Vector2 minimum = ToLocal(rectTransform, rectangle.min(), camera);
    const Engine::Vector2 maximum = ToLocal(rectTransform, rectangle.max(), camera);
    MoveLocal(rectTransform, (minimum + maximum) * 0.5f);
    rectTransform.SetSizeDelta(maximum - minimum);
}

void RectTransformExtensions::SetScreenPosition(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Vector2& position) {
    SetScreenPosition(rectTransform, canvas, position, rectTransform.pivot());
}

void RectTransformExtensions::SetScreenPosition(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Vector2& position,
                                                const Engine::Vector2& pivot) {
    CentreAnchors(rectTransform);
    rectTransform.SetPivot(pivot);
    MoveLocal(rectTransform, ToLocal(rectTransform, position, GetWorldCamera(canvas)));
}

void RectTransformExtensions::SetScreenPosition(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Vector2& position,
                                                Alignment alignment) {
    SetScreenPosition(rectTransform, canvas, position, AlignmentPivot(alignment));
}

Engine::Vector2 RectTransformExtensions::AlignmentPivot(Alignment alignment) {
    switch (alignment) {
    case Alignment::BottomLeft: return Engine::Vector2(0.0f, 0.0f);
    case Alignment::TopLeft: return Engine::Vector2(0.0f, 1.0f);
    case Alignment::TopRight: return Engine::Vector2(1.0f, 1.0f);
    case Alignment::BottomRight: return Engine::Vector2(1.0f, 0.0f);
    case Alignment::Centre: return Engine::Vector2(0.5f, 0.5f);
    }
    throw Engine::NotImplementedException("Alignment " + std::to_string(static_cast<int>(alignment)) + " is not implemented");
}

} // namespace Kestrune::Ui
