#pragma once
// An invisible graphic that catches touches: it never builds a mesh or draws, and its rectangle
// takes every touch except those inside one of its holes (rect transforms, tested in the event
// camera's view; with a camera a hole beyond the far clip plane lets nothing through). The holes
// act as the engine's raycast filter on the graphic's object, so they apply to the graphics below
// that object as well.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {
class RectTransform;
}

namespace Kestrune::Ui {

/// An invisible touch catcher with holes (see the top of this header).
class NonDrawingGraphic : public Engine::UI::Graphic, public Engine::UI::ICanvasRaycastFilter {
    ENGINE_COMPONENT(NonDrawingGraphic, Engine::UI::Graphic)

public:
    /// The holes, in order.
    std::vector<Engine::Ref<Engine::UI::RectTransform>> holeList;

    /// Appends a hole.
    void AddHole(const Engine::Ref<Engine::UI::RectTransform>& hole);
    /// Removes every occurrence of the hole.
    void RemoveHole(const Engine::Ref<Engine::UI::RectTransform>& hole);

    /// False inside a hole (see the top of this header).
    bool IsRaycastLocationValid(const Engine::Vector2& screenPoint, const Engine::Ref<Engine::Camera>& eventCamera) const override;

protected:
    /// Nothing to build: the graphic is never drawn.
    void UpdateGeometry() override {}
    void UpdateMaterial() override {}

private:
    static void Reflect(Engine::TypeBuilder<NonDrawingGraphic>& builder);
};

} // namespace Kestrune::Ui
