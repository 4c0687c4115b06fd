#pragma once
// Reports the screen rectangle that an opaque panel image covers, for the UI manager's test of
// whether UI covers the screen. The image counts only while it is active on a canvas and fully
// opaque: every canvas group on its object and its parents at alpha 1 and, when a material float
// is named, that float at 1. The list of canvas groups is built when the occluder is enabled and
// again whenever a canvas group above it or its parent changes, so it never reads as empty (and so
// opaque) while groups exist.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Rect.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace Kestrune::Ui {

/// The occluder of a panel (see the top of this header).
class Occluder : public Engine::UI::UIBehaviour {
    ENGINE_COMPONENT(Occluder, Engine::UI::UIBehaviour)

public:
    /// The image that hides the screen.
    Engine::Ref<Engine::UI::Image> image;
    /// A material float that must be 1 for the image to count; empty: not checked.
    std::string imageAlphaShaderProperty;

    /// The product of the alphas of the canvas groups on the object and its parents (1 for none).
    float Alpha() const;
    /// True with the image's screen rectangle while it counts (see the top of this header);
    /// otherwise false and an empty rectangle.
    bool GetOccludedArea(Engine::Rect& area);

    /// The canvas groups whose alphas make `Alpha`, nearest first.
    const std::vector<Engine::Ref<Engine::UI::CanvasGroup>>& CanvasGroupList() const { return canvasGroupList; }

    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;

protected:
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<Occluder>& builder);
    /// Every canvas group on the object and on each parent up to the root, nearest first.
    void RebuildCanvasGroupList();

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> canvasGroupList;
};

} // namespace Kestrune::Ui
