/*
 * Treats the four edge offsets of a rectangle transform as one value, so that the base can
 * remember, restore and adjust them together. Reading and writing must use the same mapping
 * between edges and corners, since a restore writes back what was read at caching.
 */
#pragma once

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/AnchorInfo.h"
#include "ui/data/UiAdjustGeneric.h"

namespace Kestrune::Ui {

/// Adjusts its rectangle transform's edge offsets: left = offset-min x, right = offset-max x,
/// top = offset-max y, bottom = offset-min y; each of a delta's four is added to its counterpart.
class UiAdjustUiAnchor : public UiAdjustGeneric<AnchorInfo> {
    ENGINE_COMPONENT(UiAdjustUiAnchor, UiAdjustGeneric<AnchorInfo>)
    static void Reflect(Engine::TypeBuilder<UiAdjustUiAnchor>& builder) { builder.Field("adjustInfos", &UiAdjustUiAnchor::adjustInfos); }

public:
    /// One authored anchor adjustment.
    struct AdjustInfoAnchor : AdjustInfo {
        static void Reflect(Engine::TypeBuilder<AdjustInfoAnchor>& builder) { ReflectInfo(builder); }
    };

    std::vector<AdjustInfoAnchor> adjustInfos;

    std::vector<AdjustInfo> AdjustInfos() const override { return AdjustInfoList<AnchorInfo>(adjustInfos); }
    void CacheUiComponent() override { rectTransform = GetComponent<Engine::UI::RectTransform>(); }
    AnchorInfo CurrentUiValue() const override {
        if (!rectTransform) return {};
        const Engine::Vector2 min = rectTransform->offsetMin();
        const Engine::Vector2 max = rectTransform->offsetMax();
        // The order is left, right, top, bottom, so the two corners are interleaved;
        // ApplyAdjustDelta builds its value in the same order.
        return {min.x, max.x, max.y, min.y};
    }
    void SetUiValue(const AnchorInfo& value) override {
        if (!rectTransform) return;
        rectTransform->SetOffsetMin({value.left, value.bottom});
        rectTransform->SetOffsetMax({value.right, value.top});
    }
    // Reads the four offsets before writing either corner. Offsets of min (10, 20) and max (-10,
    // -30) with a delta of left 44 and right -44 become min (54, 20) and max (-54, -30): moving
    // the right edge inwards takes a negative delta.
    void ApplyAdjustDelta(const AnchorInfo& delta) override {
        const AnchorInfo now = CurrentUiValue();
        SetUiValue({now.left + delta.left, now.right + delta.right, now.top + delta.top, now.bottom + delta.bottom});
    }

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

} // namespace Kestrune::Ui
