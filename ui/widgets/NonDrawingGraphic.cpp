/*
 * Answers whether a touch at a screen point lands on this graphic. AddHole and RemoveHole edit
 * holeList, and IsRaycastLocationValid goes through it in order. One hole that contains the point
 * and passes the depth test is enough to refuse it.
 */
#include "ui/widgets/NonDrawingGraphic.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/ui/controls/PointerGeometry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/world/camera/Camera.h"

namespace Kestrune::Ui {

void NonDrawingGraphic::AddHole(const Engine::Ref<Engine::UI::RectTransform>& hole) { holeList.push_back(hole); }

void NonDrawingGraphic::RemoveHole(const Engine::Ref<Engine::UI::RectTransform>& hole) {
    const Engine::UI::RectTransform* target = hole.TryGet();
    // Compares the objects pointed to, so passing an empty reference removes the entries whose
    // TryGet gives null.
    std::erase_if(holeList, [target](const Engine::Ref<Engine::UI::RectTransform>& entry) { return entry.TryGet() == target; });
}

bool NonDrawingGraphic::IsRaycastLocationValid(const Engine::Vector2& screenPoint, const Engine::Ref<Engine::Camera>& eventCamera) const {
    for (const Engine::Ref<Engine::UI::RectTransform>& entry : holeList) {
        const Engine::UI::RectTransform* hole = entry.TryGet();
        if (hole == nullptr || !Engine::UI::PointerGeometry::RectangleContainsScreenPoint(*hole, screenPoint, eventCamera)) continue;
        // Without a camera the depth test is skipped; with a far plane of 100, a hole at depth 120
        // is passed over and the next is tried.
        if (const Engine::Camera* camera = eventCamera.TryGet()) {
            const float depth = camera->WorldToScreenPoint(hole->position()).z;
            if (depth > camera->farClipPlane) continue;
        }
        return false;
    }
    return true;
}

void NonDrawingGraphic::Reflect(Engine::TypeBuilder<NonDrawingGraphic>& builder) { builder.Field("holeList", &NonDrawingGraphic::holeList); }

} // namespace Kestrune::Ui
