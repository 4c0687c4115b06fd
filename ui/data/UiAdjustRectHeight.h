#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiAdjustFloat.h"

namespace Kestrune::Ui {

/// Adjusts the height of its rectangle transform's size delta (the width is kept); a delta is added.
class UiAdjustRectHeight : public UiAdjustFloat {
    ENGINE_COMPONENT(UiAdjustRectHeight, UiAdjustFloat)

public:
    void CacheUiComponent() override { rectTransform = GetComponent<Engine::UI::RectTransform>(); }
    float CurrentUiValue() const override { return rectTransform ? rectTransform->sizeDelta().y : 0.0f; }
    void SetUiValue(const float& value) override {
        if (!rectTransform) return;
        const Engine::Vector2 size = rectTransform->sizeDelta();
        rectTransform->SetSizeDelta({size.x, value});
    }
    void ApplyAdjustDelta(const float& delta) override { SetUiValue(CurrentUiValue() + delta); }

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

} // namespace Kestrune::Ui
