#pragma once
// A rect transform's offsets, captured once so they can be read back or written to another
// transform: left and top are the lower offset corner, right and bottom the upper one.

#include "engine/lang/Registry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

/// A rect transform's offsets (see the top of this header).
class RectTransformInset {
public:
    RectTransformInset() = default;
    /// Captures the offsets of `rectTransform`.
    explicit RectTransformInset(const Engine::UI::RectTransform& rectTransform) {
        SetOffsetMinimum(rectTransform.offsetMin());
        SetOffsetMaximum(rectTransform.offsetMax());
    }

    /// (left, top).
    Engine::Vector2 OffsetMinimum() const { return Engine::Vector2(left, top); }
    void SetOffsetMinimum(const Engine::Vector2& value) {
        left = value.x;
        top = value.y;
    }
    /// (right, bottom).
    Engine::Vector2 OffsetMaximum() const { return Engine::Vector2(right, bottom); }
    void SetOffsetMaximum(const Engine::Vector2& value) {
        right = value.x;
        bottom = value.y;
    }

    static void Reflect(Engine::TypeBuilder<RectTransformInset>& builder) {
        builder.Field("left", &RectTransformInset::left);
        builder.Field("top", &RectTransformInset::top);
        builder.Field("right", &RectTransformInset::right);
        builder.Field("bottom", &RectTransformInset::bottom);
    }

    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

} // namespace Kestrune::Ui
