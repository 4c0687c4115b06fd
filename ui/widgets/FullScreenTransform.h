#pragma once
// Keeps its UI rectangle over the whole root canvas, whatever its parents do: each frame, while
// active and with a root canvas above `canvas`, the rectangle is centred on the root canvas'
// pixel rectangle with anchors and pivot at the centre, sized to that rectangle over the root
// scale factor, unrotated, and given a local scale that cancels its parents' world scale (so it
// carries the root canvas' own scale). A parent scaled to 0 on an axis, or a root scale factor of
// 0, has no such scale: the fit then pauses and the rectangle keeps its last placement.
// It marks what it drives in its tracker; its layout steps do nothing.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/DrivenRectTransformTracker.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Kestrune::Ui {

/// A rectangle covering the root canvas (see the top of this header).
class FullScreenTransform : public Engine::UI::UIBehaviour, public Engine::UI::ILayoutSelfController {
    ENGINE_COMPONENT(FullScreenTransform, Engine::UI::UIBehaviour)
    ENGINE_INTERFACES(Engine::UI::ILayoutSelfController);

public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    /// The properties this component drives.
    Engine::UI::DrivenRectTransformTracker tracker;

    /// Fits the rectangle once (what every frame does); false when it paused or had nothing to fit.
    bool Fit();

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void FrameStep() override;
    void DisableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<FullScreenTransform>& builder);
};

} // namespace Kestrune::Ui
