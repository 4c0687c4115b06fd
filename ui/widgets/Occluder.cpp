#include "ui/widgets/Occluder.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/camera/Camera.h"

namespace Kestrune::Ui {

namespace {

/// The axis-aligned screen rectangle around a rect transform's corners, as its canvas shows it.
Engine::Rect ScreenRectangle(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas& canvas) {
    Engine::Vector3 corners[4];
    rectTransform.GetWorldCorners(corners);
    const Engine::Ref<Engine::UI::Canvas> root = canvas.rootCanvas();
    const Engine::UI::Canvas& top = root ? *root : canvas;
    const Engine::Ref<Engine::Camera> camera = top.renderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay ? Engine::Ref<Engine::Camera>() : top.worldCamera();
    float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
    for (int index = 0; index < 4; ++index) {
        // An overlay canvas (or a camera canvas without a camera) has screen pixels as world units.
        const Engine::Vector3 point = camera ? camera->WorldToScreenPoint(corners[index]) : corners[index];
        if (index == 0 || point.x < xMin) xMin = point.x;
        if (index == 0 || point.y < yMin) yMin = point.y;
        if (index == 0 || point.x > xMax) xMax = point.x;
        if (index == 0 || point.y > yMax) yMax = point.y;
    }
    return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace

void Occluder::RebuildCanvasGroupList() {
    canvasGroupList.clear();
    for (Engine::Ref<Engine::Transform> at = transform(); at; at = at->parent())
        for (const Engine::Ref<Engine::UI::CanvasGroup>& group : at->GetComponents<Engine::UI::CanvasGroup>()) canvasGroupList.push_back(group);
}

float Occluder::Alpha() {
    RebuildCanvasGroupList();
    float alpha = 1.0f;
    for (const Engine::Ref<Engine::UI::CanvasGroup>& group : canvasGroupList)
        if (group) alpha *= group->alpha();
    return alpha;
}

bool Occluder::GetOccludedArea(Engine::Rect& area) {
    area = Engine::Rect();
    Engine::UI::Image* shown = image.TryGet();
    if (Alpha() != 1.0f || shown == nullptr || !shown->canvas() || !shown->isActiveAndEnabled()) return false;
    if (!imageAlphaShaderProperty.empty()) {
        const Engine::Ref<Engine::Material> material = shown->material();
        if (!material || !material->HasProperty(imageAlphaShaderProperty) || material->GetFloat(imageAlphaShaderProperty) != 1.0f) return false;
    }
    area = ScreenRectangle(*shown->rectTransform(), *shown->canvas());
    return true;
}

void Occluder::Reflect(Engine::TypeBuilder<Occluder>& builder) {
    builder.Field("image", &Occluder::image);
    builder.Field("imageAlphaShaderProperty", &Occluder::imageAlphaShaderProperty);
}

} // namespace Kestrune::Ui
