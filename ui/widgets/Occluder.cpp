/*
 * Decides whether a panel image hides what is behind it, and where. The enable, canvas group and
 * parent callbacks each refill canvasGroupList from scratch. Alpha multiplies the current alphas
 * of the listed groups on each call, and GetOccludedArea tests that product before it looks at the
 * image and its material. A changed alpha value therefore shows up without a rebuild, while a
 * change in the chain of parents needs one.
 */
#include "ui/widgets/Occluder.h"

#include "engine/lang/Registry.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace Kestrune::Ui {

void Occluder::RebuildCanvasGroupList() {
    canvasGroupList.clear();
    for (Engine::Ref<Engine::Transform> at = transform(); at; at = at->parent())
        for (const Engine::Ref<Engine::UI::CanvasGroup>& group : at->GetComponents<Engine::UI::CanvasGroup>()) canvasGroupList.push_back(group);
}

void Occluder::EnableStep() {
    UIBehaviour::EnableStep();
    RebuildCanvasGroupList();
}

void Occluder::OnCanvasGroupChanged() { RebuildCanvasGroupList(); }

void Occluder::OnTransformParentChanged() { RebuildCanvasGroupList(); }

float Occluder::Alpha() const {
    float alpha = 1.0f;
    // A group that has died since the last rebuild is skipped; alphas of 1 and 0.5 give 0.5, which
    // rules out occlusion.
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
        // A missing material or property counts as not opaque, just like a value other than 1.
        if (!material || !material->HasProperty(imageAlphaShaderProperty) || material->GetFloat(imageAlphaShaderProperty) != 1.0f) return false;
    }
    area = RectTransformExtensions::GetScreenRectangle(*shown->rectTransform(), shown->canvas().TryGet());
    return true;
}

void Occluder::Reflect(Engine::TypeBuilder<Occluder>& builder) {
    builder.Field("image", &Occluder::image);
    builder.Field("imageAlphaShaderProperty", &Occluder::imageAlphaShaderProperty);
}

} // namespace Kestrune::Ui
