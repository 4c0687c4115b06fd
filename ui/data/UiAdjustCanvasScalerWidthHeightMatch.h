#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "ui/data/UiAdjustFloat.h"

namespace Kestrune::Ui {

/// Adjusts its canvas scaler's width-or-height match; an entry's delta is the new match itself.
class UiAdjustCanvasScalerWidthHeightMatch : public UiAdjustFloat {
    ENGINE_COMPONENT(UiAdjustCanvasScalerWidthHeightMatch, UiAdjustFloat)

public:
    void CacheUiComponent() override { canvasScaler = GetComponent<Engine::UI::CanvasScaler>(); }
    float CurrentUiValue() const override { return canvasScaler ? canvasScaler->m_MatchWidthOrHeight : 0.0f; }
    void SetUiValue(const float& value) override {
        if (canvasScaler) canvasScaler->m_MatchWidthOrHeight = value;
    }
    void ApplyAdjustDelta(const float& delta) override { SetUiValue(delta); }

private:
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;
};

} // namespace Kestrune::Ui
