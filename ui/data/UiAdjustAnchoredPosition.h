/*
 * Plugs a rectangle's anchored position into the base's restore-then-adjust pass, which works on
 * 3-vectors, by padding z on reading and dropping it on writing.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiAdjustVector3.h"

namespace Kestrune::Ui {

/// Adjusts its rectangle transform's anchored position, read as (x, y, 0); a delta's x and y are added.
class UiAdjustAnchoredPosition : public UiAdjustVector3 {
    ENGINE_COMPONENT(UiAdjustAnchoredPosition, UiAdjustVector3)

public:
    void CacheUiComponent() override { rectTransform = GetComponent<Engine::UI::RectTransform>(); }
    Engine::Vector3 CurrentUiValue() const override {
        // Without a rectangle transform the value reads as zero and both writers return early, so
        // the adjustment has no effect.
        if (!rectTransform) return {};
        const Engine::Vector2 position = rectTransform->anchoredPosition();
        return {position.x, position.y, 0.0f};
    }
    void SetUiValue(const Engine::Vector3& value) override {
        if (rectTransform) rectTransform->SetAnchoredPosition({value.x, value.y});
    }
    // An authored (10, 20) with a delta of (0, -44, 5) gives (10, -24): the delta's z is not used.
    void ApplyAdjustDelta(const Engine::Vector3& delta) override {
        if (!rectTransform) return;
        const Engine::Vector2 position = rectTransform->anchoredPosition();
        rectTransform->SetAnchoredPosition({position.x + delta.x, position.y + delta.y});
    }

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

} // namespace Kestrune::Ui
