#pragma once
// Sizes a bar from one edge of its parent by a progress value (written every frame by the progress
// populator): the bar's length along the edge's axis is the parent's current length there times
// lerp(minimumScale, maximumScale, progress), progress clamped to 0..1 (not a number counts as 0).
// The bar keeps the inset from that edge that its anchors gave it at start.
//
// Start: a bar with a rect-transform parent and a non-zero own size initialises at once; a bar of
// zero size is first given a width of 1; a bar without a rect-transform parent disables itself.
// While enabled it is entered into the every-frame pass of the update registry.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune::Ui {

/// A bar sized by progress (see the top of this header).
class ProgressBarScaler : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(ProgressBarScaler, EngineWrapper::EngineBehaviour)

public:
    /// The parent edge the bar grows from.
    enum class Edge : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Edge edge = Edge::Left;
    float progress = 0.0f;
    float minimumScale = 0.0f;
    float maximumScale = 1.0f;

    /// Recorded at initialisation: the insets from the parent's edges and the bar's own size.
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Engine::Ref<Engine::UI::RectTransform> localTransform;
    Engine::Ref<Engine::UI::RectTransform> parentTransform;

    /// The share of the parent's length the bar takes for `progress`.
    float Scale() const;
    /// Places the bar for the current progress; InvalidOperationException "Unsupported edge mode"
    /// for an edge outside the four.
    void Apply();

    Execution::UpdateState OnUpdate() override;

protected:
    Engine::Routine FirstFrameStep() override;
    void EnableStep() override;
    void DisableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<ProgressBarScaler>& builder);

    void Initialise();
    /// Places `rect` `inset` away from the parent's `edge` with length `size` along that edge's axis.
    static void SetInsetAndSizeFromParentEdge(Engine::UI::RectTransform& rect, Edge edge, float inset, float size);
};

} // namespace Kestrune::Ui
