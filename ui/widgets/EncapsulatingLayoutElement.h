#pragma once
// A layout element that wraps its children: its minimum and preferred sizes are the largest of its
// active children's (each child heard through its layout element of highest priority), never less
// than its own authored sizes, capped by `maximumWidth`/`maximumHeight` when those are above the
// float epsilon, and eased over `smoothResizeDuration` seconds of unscaled time when that is above
// the float epsilon. A `KestruneRichText` child is measured at the width just computed, so that a
// paragraph reports the height it wraps to at the element's width.
//
// After every frame it checks its recorded children (still there and active, no new active child,
// the same sizes) and refreshes only on a difference. The eased sizes move once per frame, in that
// step; the layout queries only read them, so a layout pass that asks many times sees one value.

#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Kestrune::Ui {

/// A layout element sized around its children (see the top of this header).
class EncapsulatingLayoutElement : public Engine::UI::LayoutElement {
    ENGINE_COMPONENT(EncapsulatingLayoutElement, Engine::UI::LayoutElement)
    static void Reflect(::Engine::TypeBuilder<EncapsulatingLayoutElement>& builder);

public:
    EncapsulatingLayoutElement() = default;

    /// Caps; a value not above the float epsilon means no cap.
    float maximumWidth = -1.0f;
    float maximumHeight = -1.0f;
    /// Easing duration in seconds; not above the float epsilon means no easing.
    float smoothResizeDuration = 0.0f;

    bool SmoothResize() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override;
    float minHeight() const override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    /// Refreshes now, rebuilding the layout under the element first when asked.
    void ForceRefresh(bool forceLayoutRebuild);

    // The state, for inspection.
    float largestPreferredWidth = 0.0f;
    float largestPreferredHeight = 0.0f;
    float largestMinWidth = 0.0f;
    float largestMinHeight = 0.0f;
    bool dirty() const { return m_Dirty; }
    bool smooth() const { return m_Smooth; }
    float smoothTimer() const { return m_SmoothTimer; }
    /// How many refreshes ran.
    std::uint64_t refreshCount() const { return m_RefreshCount; }

protected:
    void EnableStep() override;
    void AfterFrameStep() override;

private:
    /// A counted child's chosen layout element (the component keeps the pointer honest).
    struct ChildElement {
        Engine::Ref<Engine::Component> component;
        Engine::UI::ILayoutElement* element = nullptr;
    };
    struct Sizes {
        float preferredWidth = 0.0f;
        float preferredHeight = 0.0f;
        float minWidth = 0.0f;
        float minHeight = 0.0f;
    };

    void Refresh();
    float CapWidth(float a, float b) const;
    float CapHeight(float a, float b) const;
    /// Adds one child's sizes to `sizes` by the capping and text rules.
    void Accumulate(Sizes& sizes, const ChildElement& child) const;
    /// Whether the children differ from the last refresh.
    bool ChildrenChanged() const;
    /// The sizes answered without easing.
    Sizes Targets() const;
    /// Moves the eased sizes one frame toward their targets.
    void Ease();
    /// One size's easing step: a new target restarts a finished easing.
    void EaseOne(float value, float& target, float& current);

    std::vector<Engine::Ref<Engine::UI::RectTransform>> ChildSet;
    std::vector<ChildElement> ChildLayoutElementSet;
    std::vector<ChildElement> CachedLayoutElementList;
    // The eased values last answered, and the values being eased toward.
    float currentPreferredWidth = 0.0f;
    float currentPreferredHeight = 0.0f;
    float currentMinWidth = 0.0f;
    float currentMinHeight = 0.0f;
    float targetPreferredWidth = 0.0f;
    float targetPreferredHeight = 0.0f;
    float targetMinWidth = 0.0f;
    float targetMinHeight = 0.0f;
    float m_SmoothTimer = 0.0f;
    bool m_Dirty = false;
    bool forceRebuild = false;
    bool m_Smooth = false;
    std::uint64_t m_RefreshCount = 0;
};

} // namespace Kestrune::Ui
