#pragma once
// The four edge offsets of a rectangle transform, as the anchor adjustment reads and moves them.

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

/// Left, right, top and bottom edge offsets.
struct AnchorInfo {
    AnchorInfo() = default;
    AnchorInfo(float left, float right, float top, float bottom) : left(left), right(right), top(top), bottom(bottom) {}

    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const AnchorInfo&) const = default;
    static void Reflect(Engine::TypeBuilder<AnchorInfo>& builder) {
        builder.Field("left", &AnchorInfo::left);
        builder.Field("right", &AnchorInfo::right);
        builder.Field("top", &AnchorInfo::top);
        builder.Field("bottom", &AnchorInfo::bottom);
    }
};

} // namespace Kestrune::Ui
