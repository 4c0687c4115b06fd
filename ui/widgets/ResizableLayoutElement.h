#pragma once
// A reference-scaled layout element that animates open and closed: its minimum and preferred sizes
// are the scaled sizes times an expansion factor that moves between 0 and 1 (a size below 0 stays
// -1, "no opinion"); its flexible sizes are the stored ones times the factor. Expand() always grows
// from collapsed; Contract() shrinks from where it is. While Active, each frame moves the factor
// toward its target by moveSpeed x the time source (never past it), raises ElementIsResizing with
// the factor, or, once there, ElementHasResized with the target and stops; then it marks the layout
// for rebuild. A new element is Active at 0, so its first frame reports ElementHasResized(0).
// The time source is the engine's scaled frame time unless one is set; a step that is not a number
// counts as none, so the factor is never corrupted.

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/widgets/ScaledLayoutElement.h"

namespace Kestrune::Ui {

/// A layout element that expands and contracts (see the top of this header).
class ResizableLayoutElement : public ScaledLayoutElement {
    ENGINE_COMPONENT(ResizableLayoutElement, ScaledLayoutElement)

public:
    using TimeFunction = Engine::Func<float>;

    /// The expansion reached its target (the target).
    Engine::Event<float> ElementHasResized;
    /// The expansion moved this frame (the new factor).
    Engine::Event<float> ElementIsResizing;
    /// The current factor, 0..1.
    float expansion = 0.0f;
    /// The factor moved toward.
    float targetExpansion = 0.0f;
    /// Factor units per second.
    float moveSpeed = 3.0f;

    /// Whether the per-frame step runs.
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

    float minWidth() const override { return Expanded(ScaledLayoutElement::minWidth()); }
    float minHeight() const override { return Expanded(ScaledLayoutElement::minHeight()); }
    float preferredWidth() const override { return Expanded(ScaledLayoutElement::preferredWidth()); }
    float preferredHeight() const override { return Expanded(ScaledLayoutElement::preferredHeight()); }
    float flexibleWidth() const override { return Expanded(m_FlexibleWidth); }
    float flexibleHeight() const override { return Expanded(m_FlexibleHeight); }

    /// The time source; none selects the engine's scaled frame time.
    void SetDeltaTimeFunction(const TimeFunction& function);
    /// The target is exactly 1.
    bool Expanded() const { return targetExpansion == 1.0f; }
    /// Grows to 1, from collapsed unless already there.
    void Expand();
    /// Shrinks to 0 from where it is.
    void Contract();

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    static void Reflect(Engine::TypeBuilder<ResizableLayoutElement>& builder);
    float Expanded(float size) const { return size < 0.0f ? -1.0f : size * expansion; }

    TimeFunction deltaTimeFunction;
    bool active = true;
};

} // namespace Kestrune::Ui
